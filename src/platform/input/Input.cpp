/*
 * Turns the backend's queued pointer events into state that stays fixed for a frame. The Queue
 * methods append, BeginFrame drains events up to one press or release, and GetTouch and the
 * header's accessors then read the flags, position and count it left. Keys skip BeginFrame: they
 * go from QueueKey to TakeKey through their own queue.
 */
#include "platform/input/Input.h"

namespace Engine {

Touch Input::GetTouch(int /*index*/) {
    Touch touch;
    touch.position = _position;
    if (_pressedThisFrame) {
        touch.phase = TouchPhase::Began;
    } else if (_releasedThisFrame) {
        touch.phase = TouchPhase::Ended;
    } else {
        touch.phase = _movedThisFrame ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return touch;
}

void Input::QueuePress(glm::vec2 p) {
    _queue.push_back({Kind::Press, p});
}
void Input::QueueMove(glm::vec2 p) {
    _queue.push_back({Kind::Move, p});
}
void Input::QueueRelease(glm::vec2 p) {
    _queue.push_back({Kind::Release, p});
}

// A held key or a stalled reader must not pile up presses to be played long after.
constexpr std::size_t kMostQueuedKeys = 16;

void Input::QueueKey(KeyPress press) {
    // When the queue is full the new press is dropped, and the older ones keep their order.
    if (_keys.size() < kMostQueuedKeys)
        _keys.push_back(press);
}

std::optional<KeyPress> Input::TakeKey() {
    if (_keys.empty())
        return std::nullopt;
    const KeyPress key = _keys.front();
    _keys.pop_front();
    return key;
}

void Input::BeginFrame() {
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    _movedThisFrame = false;
    while (!_queue.empty()) {
        Event e = _queue.front();
        if (e.kind == Kind::Move) {
            _queue.pop_front();
            _movedThisFrame = _movedThisFrame || e.position != _position;
            _position = e.position;
            continue;
        }
        // Events up to the next accepted press or release are folded into this frame, so this one
        // does not end the loop.
        if (e.kind == Kind::Press && _down) {  // a press without its release: treat as a move
            _queue.pop_front();
            _position = e.position;
            continue;
        }
        // A release with nothing held is dropped and leaves the position alone.
        if (e.kind == Kind::Release && !_down) {
            _queue.pop_front();
            continue;
        }
        _queue.pop_front();
        _position = e.position;
        if (e.kind == Kind::Press) {
            _down = true;
            _pressedThisFrame = true;
        } else {
            _down = false;
            _releasedThisFrame = true;
        }
        // Later events wait for the next frame. With a press and a release queued, this frame
        // reports Began and the next one Ended.
        break;
    }
    // The frame of the release still counts one touch although _down is already false; otherwise a
    // reader that checks touchCount first would miss Ended.
    _touchCount = (_down || _releasedThisFrame) ? 1 : 0;
}

void Input::Reset() {
    _queue.clear();
    _keys.clear();
    _position = glm::vec2(0.0f);
    _down = _pressedThisFrame = _releasedThisFrame = _movedThisFrame = false;
    _touchCount = 0;
}

}  // namespace Engine
