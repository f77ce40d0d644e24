#pragma once

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

// Floats a canvas text from its place by changeAmount over `seconds` while its opacity rises from
// colorStartAlpha to full, each time its object is enabled (or when asked). Disabling puts it back
// where and how it started. It sits on an object with a RectTransform and a Text.
class FadingText : public Engine::Component {
public:
    bool isAnimationRunning = false;
    glm::vec2 changeAmount{0.0f};  // anchored-position units
    float seconds = 1.0f;
    float colorStartAlpha = 0.5f;
    Engine::Text* text = nullptr;
    glm::vec2 startPos{0.0f};
    Engine::RectTransform* rectTransform = nullptr;
    bool startOnEnable = true;
    Engine::Color startCol{1.0f};
    Engine::Color endCol{1.0f};

    // A second start while one runs starts another beside it; the later one writes last.
    void StartButtonAnimation();
    void StopButtonAnimation();
    // A new colour for the text (the theme changed): both ends of the fade take its red, green
    // and blue, and the text keeps its present opacity.
    void SetBaseColor(Engine::Color color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine FloatText();
    Engine::Routine MoveText(glm::vec2 end, float duration);
};
