#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {
// What can take a press, in drawing order: buttons, and images that catch presses. A button's
// own image counts as the button.
struct PressTarget {
    RectTransform* rect = nullptr;
    Button* button = nullptr;  // null for a catching image
};

void CollectTargets(Transform* t, std::vector<PressTarget>& out) {
    if (!t->gameObject()->activeInHierarchy())
        return;
    auto* rect = t->gameObject()->GetComponent<RectTransform>();
    if (auto* b = t->gameObject()->GetComponent<Button>()) {
        if (b->enabled() && b->interactable && rect != nullptr)
            out.push_back({rect, b});
    } else if (auto* image = t->gameObject()->GetComponent<Image>()) {
        if (image->enabled() && image->raycastTarget && rect != nullptr)
            out.push_back({rect, nullptr});
    }
    for (Transform* child : t->children()) CollectTargets(child, out);
}
}  // namespace

Button* EventSystem::ButtonAt(glm::vec2 p) {
    // The last target under the point is drawn on top; a catching image there means no button.
    Button* top = nullptr;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        std::vector<PressTarget> targets;
        CollectTargets(canvas->transform(), targets);
        for (const PressTarget& target : targets) {
            if (target.rect->ContainsScreenPoint(p))
                top = target.button;
        }
    }
    return top;
}

bool EventSystem::IsPointerOverUI(glm::vec2 p) {
    return ModalLayer::TakesPointer() || ButtonAt(p) != nullptr;
}

void EventSystem::Process() {
    glm::vec2 p(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        if (_pressed != nullptr)
            _pressed->_pressed = false;
        _pressed = ButtonAt(p);
        if (_pressed != nullptr)
            _pressed->_pressed = true;
    }
    if (Input::GetMouseButtonUp(0)) {
        Button* released = ButtonAt(p);
        Button* pressed = _pressed;
        _pressed = nullptr;
        if (pressed != nullptr)
            pressed->_pressed = false;
        if (pressed != nullptr && pressed == released && pressed->onClick)
            pressed->onClick();
    }
}

}  // namespace Engine
