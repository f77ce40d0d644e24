/*
 * Finds the shown panels and tells whether they take the pointer or the keys. Shown walks the
 * canvases in drawing order, and the other queries read its result. Nothing is stored, so each
 * call sees the current hierarchy.
 */
#include "platform/ui/ModalLayer.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ModalPanel.h"

namespace Engine {

namespace {
void CollectShown(Transform* t, std::vector<ModalPanel*>& out) {
    if (!t->gameObject()->activeInHierarchy())
        return;
    if (auto* panel = t->gameObject()->GetComponent<ModalPanel>();
        panel != nullptr && panel->Shown())
        out.push_back(panel);
    // Children come after their parent, which makes the last panel collected the topmost.
    for (Transform* child : t->children()) CollectShown(child, out);
}
}  // namespace

std::vector<ModalPanel*> ModalLayer::Shown() {
    std::vector<ModalPanel*> shown;
    for (Canvas* canvas : Canvas::InDrawingOrder()) CollectShown(canvas->transform(), shown);
    return shown;
}

ModalPanel* ModalLayer::Top() {
    const std::vector<ModalPanel*> shown = Shown();
    return shown.empty() ? nullptr : shown.back();
}

bool ModalLayer::TakesPointer() {
    const std::vector<ModalPanel*> shown = Shown();
    // A lower panel counts too, even when the top one leaves the pointer alone.
    return std::any_of(shown.begin(), shown.end(),
                       [](const ModalPanel* panel) { return panel->takesPointer; });
}

ModalPanel* ModalLayer::TakingKeys() {
    ModalPanel* top = Top();
    // A top panel without an optionButton gives null, even if one below it has one.
    return top != nullptr && top->optionButton ? top : nullptr;
}

}  // namespace Engine
