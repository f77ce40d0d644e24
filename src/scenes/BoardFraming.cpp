#include "scenes/BoardFraming.h"

#include <algorithm>
#include <array>
#include <limits>

#include "board/Extensions.h"
#include "board/Grid.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "scenes/ControlsLayout.h"

namespace Zephyrtiles {

namespace {

// A stack this deep still fits: its top card stands this many steps up the screen.
constexpr int kStackStepsAllowed = 3;

}  // namespace

BoardFraming::Bounds BoardFraming::BoardBounds(const GridData& grid,
                                               const Engine::Transform& container,
                                               const SceneConfig::Board& board) {
    const int sizeX = grid.dealingGrid.Row;
    const int sizeZ = grid.dealingGrid.Column;
    const float c = grid.CellSize;
    const glm::vec3 origin = Extensions::CalculateHexGridOrigin(sizeX, sizeZ, c);
    // The grid's local rectangle, half a cell around the outermost centres (odd rows reach half a
    // cell further along X).
    const float half = c / 2.0f;
    const float minX = -origin.x - half;
    const float maxX = static_cast<float>(std::max(sizeX - 1, 0)) * c + (sizeZ > 1 ? half : 0.0f) -
                       origin.x + half;
    const float minZ = -origin.z - half;
    const float maxZ =
        static_cast<float>(std::max(sizeZ - 1, 0)) * c * Grid::HEX_VERTICAL_OFFSET_MULTPLIER -
        origin.z + half;
    const glm::mat4 toWorld = container.localToWorldMatrix();
    Bounds bounds{glm::vec2(std::numeric_limits<float>::max()),
                  glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner :
         std::array<glm::vec2, 4>{{{minX, minZ}, {minX, maxZ}, {maxX, minZ}, {maxX, maxZ}}}) {
        const glm::vec4 world = toWorld * glm::vec4(corner.x, 0.0f, corner.y, 1.0f);
        bounds.min = glm::min(bounds.min, glm::vec2(world.x, world.z));
        bounds.max = glm::max(bounds.max, glm::vec2(world.x, world.z));
    }
    bounds.max.y += static_cast<float>(kStackStepsAllowed) * board.LetterZFactor;
    return bounds;
}

float BoardFraming::BandBottom(const SceneConfig& config) {
    return config.wordArea.containerPosition.z + ControlsLayout::kStockAreaHeight / 2.0f +
           kBandMargin;
}

BoardFraming::View BoardFraming::Frame(const Bounds& board, float bandTop, float bandBottom) {
    const glm::vec2 size = board.max - board.min;
    View view;
    if (size.x <= 0.0f || size.y <= 0.0f || bandTop <= bandBottom)
        return view;
    // As wide as the share allows, unless the board would then reach out of its band.
    view.zoom = std::min(
        {2.0f * kFrameHalfWidth * kWidthShare / size.x, (bandTop - bandBottom) / size.y, kMaxZoom});
    const glm::vec2 boardCentre = (board.min + board.max) / 2.0f;
    // The board's centre shows at the band's centre, across the middle of the frame.
    view.centre = boardCentre - glm::vec2(0.0f, (bandTop + bandBottom) / 2.0f) / view.zoom;
    view.orthographicSize = kFrameHalfHeight / view.zoom;
    return view;
}

void BoardFraming::Apply(const View& view, Engine::Camera& camera, Engine::Transform& screenLayer) {
    Engine::Transform& eye = *camera.transform();
    eye.SetLocalPosition(glm::vec3(view.centre.x, eye.localPosition().y, view.centre.y));
    camera.orthographicSize = view.orthographicSize;
    // A point at reference place p shows where the unframed view showed it.
    screenLayer.SetLocalPosition(glm::vec3(view.centre.x, 0.0f, view.centre.y));
    screenLayer.SetLocalScale(glm::vec3(1.0f / view.zoom));
}

}  // namespace Zephyrtiles
