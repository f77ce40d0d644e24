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
        if (e.kind == Kind::Press && _down) {  // a press without its release: treat as a move
            _queue.pop_front();
            _position = e.position;
            continue;
        }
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
        break;
    }
    _touchCount = (_down || _releasedThisFrame) ? 1 : 0;
}

void Input::Reset() {
    _queue.clear();
    _position = glm::vec2(0.0f);
    _down = _pressedThisFrame = _releasedThisFrame = _movedThisFrame = false;
    _touchCount = 0;
}

}  // namespace Engine
