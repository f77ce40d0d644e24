#pragma once

#include <deque>
#include <optional>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left, y up
    TouchPhase phase = TouchPhase::Began;
};

// Touches and the pointer as the backend reports them. The mouse's left button and the first
// finger both drive one pointer, which is also touch 0. Input is read once per frame: each frame
// takes at most one press or release from the queue, so a press and release queued together
// still show as two frames. Key presses wait in a queue of their own until a reader takes them,
// one at a time, when it is ready for the next.
class Input {
public:
    static inline bool multiTouchEnabled = true;

    static int touchCount() { return _touchCount; }
    static Touch GetTouch(int index);
    static glm::vec3 mousePosition() { return glm::vec3(_position, 0.0f); }
    static bool GetMouseButtonDown(int button) { return button == 0 && _pressedThisFrame; }
    static bool GetMouseButton(int button) { return button == 0 && _down; }
    static bool GetMouseButtonUp(int button) { return button == 0 && _releasedThisFrame; }

    // Backend side
    static void QueuePress(glm::vec2 screenPosition);
    static void QueueMove(glm::vec2 screenPosition);
    static void QueueRelease(glm::vec2 screenPosition);
    static bool HasQueuedEvents() { return !_queue.empty(); }
    static void QueueKey(KeyPress press);

    // Reader side of the keys: the oldest key pressed and not yet taken.
    static std::optional<KeyPress> TakeKey();
    static bool HasQueuedKeys() { return !_keys.empty(); }
    static void DropKeys() { _keys.clear(); }
    static void BeginFrame();
    static void Reset();

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        glm::vec2 position;
    };
    static inline std::deque<Event> _queue;
    static inline std::deque<KeyPress> _keys;
    static inline glm::vec2 _position{0.0f};
    static inline bool _down = false;
    static inline bool _pressedThisFrame = false;
    static inline bool _releasedThisFrame = false;
    static inline bool _movedThisFrame = false;
    static inline int _touchCount = 0;
};

}  // namespace Engine
