#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {
void CollectButtons(Transform* t, std::vector<Button*>& out) {
    if (!t->gameObject()->activeInHierarchy())
        return;
    if (auto* b = t->gameObject()->GetComponent<Button>())
        out.push_back(b);
    for (Transform* child : t->children()) CollectButtons(child, out);
}
}  // namespace

Button* EventSystem::ButtonAt(glm::vec2 p) {
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    std::vector<Canvas*> canvases;
    for (Canvas* c : world->FindObjectsOfType<Canvas>()) {
        if (c->transform()->parent() == nullptr)
            canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Button* top = nullptr;
    for (Canvas* canvas : canvases) {
        std::vector<Button*> buttons;
        CollectButtons(canvas->transform(), buttons);
        for (Button* b : buttons) {
            auto* rect = b->GetComponent<RectTransform>();
            if (b->enabled() && b->interactable && rect != nullptr && rect->ContainsScreenPoint(p))
                top = b;
        }
    }
    return top;
}

bool EventSystem::IsPointerOverUI(glm::vec2 p) {
    return ButtonAt(p) != nullptr;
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
