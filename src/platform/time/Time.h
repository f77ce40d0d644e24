#pragma once

namespace Engine {

// The game clock, read once per frame. The world writes it at the start of every frame.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline double time = 0.0;  // seconds of game time since the first frame
    static inline int frameCount = 0;
};

}  // namespace Engine
