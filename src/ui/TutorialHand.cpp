#include "ui/TutorialHand.h"

#include <algorithm>
#include <limits>

#include "platform/input/TouchPoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zephyrtiles {

namespace {

using Rect = TutorialHand::Rect;

Rect Around(glm::vec2 centre, glm::vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

float Overlap(const Rect& a, const Rect& b) {
    const glm::vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return std::max(0.0f, size.x) * std::max(0.0f, size.y);
}

float Area(const Rect& r) {
    return (r.max.x - r.min.x) * (r.max.y - r.min.y);
}

// Shifted sideways into the screen when it is wider than the room left beside the hand.
Rect KeptAcross(Rect r, const Rect& screen) {
    const float shift =
        std::max(0.0f, screen.min.x - r.min.x) - std::max(0.0f, r.max.x - screen.max.x);
    r.min.x += shift;
    r.max.x += shift;
    return r;
}

bool CanvasBounds(const Engine::SceneObject* object, Rect& rect) {
    glm::vec2 min;
    glm::vec2 max;
    if (!Engine::TouchPoint::Bounds(object, min, max))
        return false;
    rect = {Engine::Screen::ScreenToCanvas(min), Engine::Screen::ScreenToCanvas(max)};
    return true;
}

constexpr float kScreenMargin = 20.0f;

// Covering something is bad; leaving the screen is worse, as the hand or its words are lost.
constexpr float kOffScreenWeight = 4.0f;

}  // namespace

TutorialHand::Placement TutorialHand::Place(const Rect& target, glm::vec2 captionSize,
                                            const std::vector<Rect>& obstacles,
                                            const Rect& screen) {
    const glm::vec2 centre = (target.min + target.max) * 0.5f;
    const glm::vec2 half = (target.max - target.min) * 0.5f;
    // The side the hand comes from, and the turn that makes it hang that way from its tip.
    struct Side {
        glm::vec2 dir;
        float degrees;
    };
    constexpr Side kSides[] = {
        {{0, -1}, 0.0f}, {{0, 1}, 180.0f}, {{1, 0}, 90.0f}, {{-1, 0}, -90.0f}};
    Placement best;
    float bestScore = std::numeric_limits<float>::max();
    for (const Side& side : kSides) {
        const bool across = side.dir.x != 0.0f;
        const glm::vec2 tip = centre + side.dir * ((across ? half.x : half.y) + kGap);
        const glm::vec2 handSize =
            across ? glm::vec2(kHandLength, kHandBreadth) : glm::vec2(kHandBreadth, kHandLength);
        const Rect hand = Around(tip + side.dir * (kHandLength * 0.5f), handSize);
        // Beyond the hand's wrist when it hangs up or down; under the hand when it lies across.
        const glm::vec2 captionCentre =
            across ? tip + side.dir * (kHandLength * 0.5f) -
                         glm::vec2(0.0f, kHandBreadth * 0.5f + kGap + captionSize.y * 0.5f)
                   : tip + side.dir * (kHandLength + kGap + captionSize.y * 0.5f);
        const Rect caption = KeptAcross(Around(captionCentre, captionSize), screen);
        float score = 0.0f;
        for (const Rect& obstacle : obstacles)
            score += Overlap(hand, obstacle) + Overlap(caption, obstacle);
        score += kOffScreenWeight *
                 (Area(hand) - Overlap(hand, screen) + Area(caption) - Overlap(caption, screen));
        if (score < bestScore) {
            bestScore = score;
            best = {tip, side.degrees, caption};
        }
    }
    return best;
}

std::vector<Rect> TutorialHand::Obstacles(const Engine::SceneObject* target) {
    std::vector<Rect> found;
    Engine::World* world = Engine::World::Current();
    if (world == nullptr)
        return found;
    auto add = [&](const Engine::SceneObject* object) {
        Rect rect;
        if (object != target && CanvasBounds(object, rect))
            found.push_back(rect);
    };
    for (const Engine::BoxCollider* collider : world->Tracked<Engine::BoxCollider>()) {
        if (collider->isActiveAndEnabled())
            add(collider->gameObject());
    }
    for (const Engine::Button* button : world->FindObjectsOfType<Engine::Button>())
        add(button->gameObject());
    return found;
}

bool TutorialHand::PointAt(const Engine::SceneObject* target, const std::string& text) {
    Rect rect;
    if (hand == nullptr || !CanvasBounds(target, rect))
        return false;
    glm::vec2 captionSize(0.0f);
    if (caption != nullptr && !text.empty()) {
        // About the width the bold font gives these letters, with room at the ends.
        captionSize = {
            std::min(1040.0f, static_cast<float>(text.size()) * caption->fontSize * 0.62f + 48.0f),
            caption->fontSize * 1.8f};
    }
    // The reference frame less a margin, so that the caption never meets the screen's edge.
    const glm::vec2 half =
        glm::vec2(Engine::Screen::kReferenceWidth, Engine::Screen::kReferenceHeight) * 0.5f -
        kScreenMargin;
    const Rect screen{-half, half};
    const Placement placed = Place(rect, captionSize, Obstacles(target), screen);
    hand->SetAnchoredPosition(placed.tip);
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, placed.degrees});
    if (caption != nullptr && captionBox != nullptr) {
        caption->text = text;
        captionBox->SetAnchoredPosition((placed.caption.min + placed.caption.max) * 0.5f);
        captionBox->sizeDelta = placed.caption.max - placed.caption.min;
        captionBox->gameObject()->SetActive(!text.empty());
    }
    return true;
}

std::string TutorialHand::ShownCaption() const {
    if (caption == nullptr || captionBox == nullptr ||
        !captionBox->gameObject()->activeInHierarchy())
        return "";
    return caption->text;
}

// Nothing points through a panel: the win panel, a purchase, the settings, a message. Checked
// when the hint is shown too, as a step's pause may end under a panel opened meanwhile.
void TutorialHand::HideUnderPanels() {
    const bool covered = Engine::ModalLayer::Top() != nullptr;
    if (view != nullptr && view->activeSelf() == covered)
        view->SetActive(!covered);
}

void TutorialHand::OnEnable() {
    HideUnderPanels();
}

void TutorialHand::Update() {
    HideUnderPanels();
}

}  // namespace Zephyrtiles
