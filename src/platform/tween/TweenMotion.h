#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include <glm/glm.hpp>

#include "platform/time/Time.h"
#include "platform/tween/Ease.h"

namespace Engine {

class Transform;

// What one tween does each frame: its clock, its ease, and the value it drives (a property of a
// transform, or a float handed to a callback). The manager keeps these side by side in its pool,
// one to a cache line, so that a frame reads one line for each running tween and nothing else.
class alignas(64) TweenMotion {
public:
    // A jump in world space: straight to the target while rising and falling `jumps` times.
    static TweenMotion Jump(Transform& transform, glm::vec3 target, float power, int jumps);
    static TweenMotion Move(Transform& transform, glm::vec3 target);
    static TweenMotion LocalMove(Transform& transform, glm::vec3 target);
    static TweenMotion Scale(Transform& transform, glm::vec3 target);
    static TweenMotion ScaleY(Transform& transform, float target);
    static inline TweenMotion Float(float from, float to, std::function<void(float)> onUpdate);

    // Starting a tween moves one of these into its slot: the moves are inline, as cheap as the
    // copy of a cache line and of the callback's few words.
    inline TweenMotion();
    inline TweenMotion(TweenMotion&& other) noexcept;
    inline TweenMotion& operator=(TweenMotion&& other) noexcept;
    inline ~TweenMotion();

    // Sets the clock going at `now`, with no delay and the default ease.
    inline void Start(double now, float duration);
    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds) { _delay = seconds; }
    void Kill() { _phase = Phase::Killed; }
    bool Ended() const { return _phase >= Phase::Completed; }

    // Brings the tween to the time `now`: once its delay has passed it takes its start value,
    // then writes the eased value, the target exactly at its end. True on the step that ends it.
    [[gnu::always_inline]] inline bool Step(double now);
    // Lets go of the callback and whatever it captured.
    void Reset();
    // Asks for the transform it will write, ahead of its step: a frame of many tweens otherwise
    // waits for each target in turn.
    void PrefetchTarget() const {
        if (_kind != Kind::None && _kind != Kind::Float && _transform.transform != nullptr)
            __builtin_prefetch(_transform.transform, 1);
    }

private:
    enum class Kind : std::uint8_t { None, Jump, Move, LocalMove, Scale, ScaleY, Float };
    // Waiting for its delay to pass, then running until it completes or is killed.
    enum class Phase : std::uint8_t { Waiting, Running, Completed, Killed };

    struct FloatValue {
        std::function<void(float)> onUpdate;
        float from;
        float to;
    };
    struct TransformValue {
        Transform* transform;
        glm::vec3 from;  // scalars (ScaleY) use x only
        glm::vec3 to;
        float power;  // jumps only
        float jumps;
    };

    TweenMotion(Kind kind, Transform& transform, glm::vec3 to);
    inline void CopyClock(const TweenMotion& other);
    inline void TakeValue(TweenMotion& other);
    inline void DropValue();
    void Begin();
    inline void Write(float eased);
    void WriteTransform(float eased);

    double _createdAt = 0.0;
    float _delay = 0.0f;
    float _duration = 0.0f;
    Ease _ease = Ease::Unset;
    Kind _kind = Kind::None;
    Phase _phase = Phase::Waiting;
    // Which one is live follows _kind: Float holds the callback, the rest a transform.
    union {
        FloatValue _float;
        TransformValue _transform;
    };
};

static_assert(sizeof(TweenMotion) == 64, "a tween's per-frame state fills one cache line");

TweenMotion::TweenMotion() {
    new (&_transform) TransformValue{};
}

TweenMotion::TweenMotion(TweenMotion&& other) noexcept {
    CopyClock(other);
    TakeValue(other);
}

TweenMotion& TweenMotion::operator=(TweenMotion&& other) noexcept {
    if (this != &other) {
        DropValue();
        CopyClock(other);
        TakeValue(other);
    }
    return *this;
}

TweenMotion::~TweenMotion() {
    DropValue();
}

void TweenMotion::CopyClock(const TweenMotion& other) {
    _createdAt = other._createdAt;
    _delay = other._delay;
    _duration = other._duration;
    _ease = other._ease;
    _kind = other._kind;
    _phase = other._phase;
}

// Builds this one's value from the other's, for the kind already copied into _kind.
void TweenMotion::TakeValue(TweenMotion& other) {
    if (_kind == Kind::Float)
        new (&_float) FloatValue(std::move(other._float));
    else
        new (&_transform) TransformValue(other._transform);
}

void TweenMotion::DropValue() {
    if (_kind == Kind::Float)
        _float.~FloatValue();
}

TweenMotion TweenMotion::Float(float from, float to, std::function<void(float)> onUpdate) {
    TweenMotion motion;
    // Without a callback there is nothing to drive.
    if (onUpdate) {
        motion._kind = Kind::Float;
        new (&motion._float) FloatValue{std::move(onUpdate), from, to};
    }
    return motion;
}

void TweenMotion::Start(double now, float duration) {
    _createdAt = now;
    _delay = 0.0f;
    _duration = duration;
    _ease = Ease::Unset;
    _phase = Phase::Waiting;
}

// Stepping runs for every tween every frame, so it is inline.
bool TweenMotion::Step(double now) {
    const double elapsed = now - _createdAt - static_cast<double>(_delay);
    if (_phase != Phase::Running) {
        if (Ended() || elapsed + kTimeEpsilon < 0.0)
            return false;
        _phase = Phase::Running;
        Begin();
    } else if (elapsed + kTimeEpsilon < 0.0) {
        return false;  // a delay lengthened after the start
    }
    const double duration = static_cast<double>(_duration);
    // Written as "not done", so that a tween with a NaN duration never completes, as before.
    if (!(_duration <= 0.0f) && !(elapsed + kTimeEpsilon >= duration)) {
        Write(Evaluate(_ease, static_cast<float>(elapsed / duration)));
        return false;
    }
    Write(1.0f);
    _phase = Phase::Completed;
    return true;
}

void TweenMotion::Write(float e) {
    if (_kind != Kind::Float) {
        WriteTransform(e);
        return;
    }
    _float.onUpdate(e >= 1.0f ? _float.to : _float.from + (_float.to - _float.from) * e);
}

}  // namespace Engine
