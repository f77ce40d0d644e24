#pragma once

#include <glm/glm.hpp>

#include "data/GridData.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// Frames the camera on the board so that the board fills the width of the game frame, between
// the HUD at the top and the word area below it. The cells keep their world places; only the view
// moves. What is laid out for the unframed view (the word area, the stock strip and the controls)
// lives under a screen layer that undoes the framing, so it keeps its place and size on screen.
//
// "Reference units" are the unframed view's world units: the game frame is 10.8 x 19.2 of them,
// centred on the origin, a hundred canvas units each.
class BoardFraming {
public:
    static constexpr float kFrameHalfWidth = 5.4f;
    static constexpr float kFrameHalfHeight = 9.6f;
    // The band the board may fill, in reference units: under the HUD's top bar, tip and gear,
    // and above the stock strip that holds the slots.
    static constexpr float kBandTop = 6.15f;
    static constexpr float kBandMargin = 0.2f;
    // The share of the frame's width the board spans.
    static constexpr float kWidthShare = 0.94f;
    // A small board is not blown up past this: its cards would grow larger than the slots'
    // cards by far, and cover their neighbours as they fly.
    static constexpr float kMaxZoom = 1.8f;

    struct Bounds {
        glm::vec2 min{0.0f};  // world x and z
        glm::vec2 max{0.0f};
    };
    struct View {
        glm::vec2 centre{0.0f};  // the camera's world x and z
        float orthographicSize = kFrameHalfHeight;
        float zoom = 1.0f;  // screen size of a world unit over its unframed size
    };

    // The world rectangle the board's cells, with stacks a few cards deep, cover: the whole grid,
    // inactive cells included, so the view does not change from level to level.
    static Bounds BoardBounds(const GridData& grid, const Engine::Transform& container,
                              const SceneConfig::Board& board);
    // The band's bottom edge, in reference units: just above the stock strip.
    static float BandBottom(const SceneConfig& config);
    static View Frame(const Bounds& board, float bandTop, float bandBottom);

    // Points the camera and places the screen layer for the view.
    static void Apply(const View& view, Engine::Camera& camera, Engine::Transform& screenLayer);
};

}  // namespace Zephyrtiles
