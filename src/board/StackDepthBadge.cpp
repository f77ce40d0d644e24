#include "board/StackDepthBadge.h"

#include <string>

#include "board/GridElementHandler.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"

namespace Zephyrtiles {

void StackDepthBadge::Update() {
    if (cell == nullptr || badge == nullptr || count == nullptr)
        return;
    const int depth = static_cast<int>(cell->WordCards.size());
    const bool shown = cell->IsActive && !cell->IsLock && depth >= kShownFrom;
    if (badge->activeSelf() != shown)
        badge->SetActive(shown);
    if (!shown) {
        _placedDepth = 0;  // placed afresh when it shows again
        return;
    }
    // Where the top card rests, so the badge does not follow a card still jumping in. It moves
    // and takes a new count only when its stack changes, which most frames it does not.
    const glm::vec3 place = cell->StackPosition(depth - 1) + cornerOffset;
    if (depth != _placedDepth || place != _placedAt) {
        badge->transform().SetPosition(place);
        _placedAt = place;
    }
    if (depth != _placedDepth) {
        count->text = std::to_string(depth);
        _placedDepth = depth;
    }
}

}  // namespace Zephyrtiles
