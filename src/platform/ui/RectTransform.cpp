/*
 * Derives an element's size and screen rectangle from its transform and tests points against it.
 * rectSize works in reference units, and ScreenSize applies the accumulated scale for the hit
 * test. Nothing is cached, so a resized parent shows at the next call.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/ui/Canvas.h"

namespace Engine {

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform()->localPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    transform()->SetLocalPosition({position, transform()->localPosition().z});
}

glm::vec2 RectTransform::ScreenCenter() const {
    return glm::vec2(transform()->position());
}

glm::vec2 RectTransform::rectSize() const {
    // Recurses through stretched parents: under a 400x300 parent, a sizeDelta of (-20, -20) gives
    // 380x280. Without a parent RectTransform, sizeDelta alone is the size.
    if (stretch) {
        if (const Transform* parent = transform()->parent()) {
            if (const auto* parentRect = parent->gameObject()->GetComponent<RectTransform>())
                return parentRect->rectSize() + sizeDelta;
        }
    }
    return sizeDelta;
}

glm::vec2 RectTransform::ScreenSize() const {
    const glm::vec2 size = rectSize();
    glm::vec3 scale = transform()->lossyScale();
    // A mirrored element has a negative scale; fabs keeps its half extents positive for the hit
    // test.
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) const {
    glm::vec2 c = ScreenCenter();
    glm::vec2 half = ScreenSize() / 2.0f;
    return p.x >= c.x - half.x && p.x <= c.x + half.x && p.y >= c.y - half.y && p.y <= c.y + half.y;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        // No break on a match: a later ancestor overwrites it, leaving the outermost canvas.
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            found = c;
    }
    return found;
}

}  // namespace Engine
