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
    if (!shown)
        return;
    // Where the top card rests, so the badge does not follow a card still jumping in.
    badge->transform().SetPosition(cell->StackPosition(depth - 1) + cornerOffset);
    const std::string text = std::to_string(depth);
    if (count->text != text)
        count->text = text;
}

}  // namespace Zephyrtiles
