/*
 * Records what a suspended routine waits for and manages ownership of its coroutine frame. Each
 * co_await stores its condition in the shared state and suspends; state must be set before the
 * body first runs.
 */
#include "platform/time/Routine.h"

#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return _state != nullptr && !_state->finished;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    state->wait = RoutineState::Wait::Seconds;
    state->resumeAt = Time::time + static_cast<double>(wait.seconds);
    // The frame is kept because a wait of 0 is already due by time, yet must last until the next
    // frame.
    state->suspendedFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->wait = RoutineState::Wait::NextFrame;
    state->suspendedFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->wait = RoutineState::Wait::EndOfFrame;
    state->suspendedFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    state->wait = RoutineState::Wait::Routine;
    state->waitingOn = other.state();
    state->suspendedFrame = Time::frameCount;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Frees the frame held so far, then empties the source so that one frame is not destroyed
        // twice.
        if (_handle)
            _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

}  // namespace Engine
