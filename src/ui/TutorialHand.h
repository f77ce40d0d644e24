#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Zephyrtiles {

// The pointing hand and its caption, shared by the level-one tutorial and the tip. The hand
// comes to its target from the side where it and the caption cover least, its fingertip just
// off the target's edge so that the letter stays in sight; both hide while a panel is over the
// game.
class TutorialHand : public Engine::Component {
public:
    // A rectangle in canvas units (origin at the centre, y up).
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    // Where the fingertip goes, the hand's turn (0: hanging below the tip, as drawn) and the
    // caption's rectangle.
    struct Placement {
        glm::vec2 tip{0.0f};
        float degrees = 0.0f;
        Rect caption;
    };

    Engine::SceneObject* view = nullptr;    // the hand and the caption together
    Engine::RectTransform* hand = nullptr;  // the fingertip is its anchored position
    Engine::RectTransform* captionBox = nullptr;
    Engine::Text* caption = nullptr;

    // The hand's reach from its fingertip and its breadth; the caption's letter height.
    static constexpr float kHandLength = 165.0f;
    static constexpr float kHandBreadth = 110.0f;
    static constexpr float kGap = 6.0f;

    // Places the hand beside the object and shows the text beyond it (none when empty); false
    // when the object has no place on the screen.
    bool PointAt(const Engine::SceneObject* target, const std::string& text);
    // The caption shown, or empty: none, or the hand hidden under a panel.
    std::string ShownCaption() const;

    // The side that covers least of `obstacles` and stays within `screen`: below the target
    // first, then above, right and left.
    static Placement Place(const Rect& target, glm::vec2 captionSize,
                           const std::vector<Rect>& obstacles, const Rect& screen);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void HideUnderPanels();
    static std::vector<Rect> Obstacles(const Engine::SceneObject* target);
};

}  // namespace Zephyrtiles
