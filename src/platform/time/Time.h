#pragma once

namespace Engine {

// The game clock, read once per frame. The world writes it at the start of every frame.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline double time = 0.0;  // seconds of game time since the first frame
    static inline int frameCount = 0;
};

// Game time is summed from frame steps; a wait, delay or timed destroy that should end exactly on
// a frame must not miss it by a rounding error.
inline constexpr double kTimeEpsilon = 1e-7;

}  // namespace Engine
