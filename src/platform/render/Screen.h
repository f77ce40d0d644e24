#pragma once

#include <glm/glm.hpp>

namespace Engine {

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The drawable area in pixels, as the backend reports it. The game is laid out on a portrait
// frame of 1080x1920 reference units, scaled uniformly and centred in it.
class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;

    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    struct Frame {
        glm::vec2 origin;  // bottom left, pixels
        glm::vec2 size;
        float scale;  // pixels per reference unit
    };
    // The largest centred 9:16 rectangle of the screen.
    static Frame GameFrame();
    // Reference (canvas) coordinates, origin at the centre, to screen pixels and back.
    static glm::vec2 CanvasToScreen(glm::vec2 canvas);
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
};

}  // namespace Engine
