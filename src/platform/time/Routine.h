#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

class Component;
struct RoutineState;

// Awaitables of a routine.
struct WaitForSeconds {
    float seconds;  // game time; a wait of 0 still lasts until the next frame
};
struct NextFrame {};
struct EndOfFrame {};

// Refers to a started routine. Copies refer to the same routine; an empty handle refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return _state != nullptr; }
    void Reset() { _state.reset(); }
    const std::shared_ptr<RoutineState>& state() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

// What a coroutine member function returns: `Routine Fade() { co_await WaitForSeconds{1}; }`.
// It does nothing until handed to Component::StartCoroutine, which runs it at once up to its
// first wait. Parameters are copied into the coroutine: pass them by value.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(RoutineHandle other);
    };

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

}  // namespace Engine
