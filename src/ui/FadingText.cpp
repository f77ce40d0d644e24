/*
 * Moves a text and raises its opacity together in a coroutine. Awake records the resting position
 * and both colours, which every later run and reset relies on. isAnimationRunning stays true after
 * a run reaches its end, so a later stop or disable still puts the text back.
 */
#include "ui/FadingText.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void FadingText::Awake() {
    rectTransform = GetComponent<Engine::RectTransform>();
    text = GetComponent<Engine::Text>();
    // Without both there is nothing to move or fade; the component then does nothing.
    if (rectTransform == nullptr || text == nullptr)
        return;
    startPos = rectTransform->anchoredPosition();
    const Engine::Color color = text->color;
    startCol = Engine::Color(color.x, color.y, color.z, colorStartAlpha);
    endCol = Engine::Color(color.x, color.y, color.z, 1.0f);
    text->color = startCol;
}

void FadingText::OnEnable() {
    if (startOnEnable)
        StartButtonAnimation();
}

void FadingText::OnDisable() {
    StopButtonAnimation();
}

void FadingText::StartButtonAnimation() {
    isAnimationRunning = true;
    StartCoroutine(FloatText());
}

void FadingText::StopButtonAnimation() {
    if (!isAnimationRunning)
        return;
    isAnimationRunning = false;
    StopAllCoroutines();
    if (rectTransform == nullptr || text == nullptr)
        return;
    rectTransform->SetAnchoredPosition(startPos);
    text->color = startCol;
}

Engine::Routine FadingText::FloatText() {
    co_await StartCoroutine(MoveText(startPos + changeAmount, seconds));
}

// Steps once a frame, after the frame is drawn; a duration of 0 or less lands on the first step.
Engine::Routine FadingText::MoveText(glm::vec2 end, float duration) {
    if (rectTransform == nullptr || text == nullptr)
        co_return;
    // The move starts from wherever the text is now, while the colour starts from startCol.
    const glm::vec2 from = rectTransform->anchoredPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With duration 1 and elapsed 0.25, f is 0.25: a quarter of the way, and an opacity that
        // began at 0.5 stands at 0.625.
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        rectTransform->SetAnchoredPosition(from + (end - from) * f);
        text->color = startCol + (endCol - startCol) * f;
        elapsed += Engine::Time::deltaTime;
        co_await Engine::EndOfFrame{};
    }
    // The last step in the loop falls short of the end, so the exact end values are set here.
    rectTransform->SetAnchoredPosition(end);
    text->color = endCol;
}

void FadingText::SetBaseColor(Engine::Color color) {
    // A running fade reads both colours afresh at each step, so it carries on in the new one.
    startCol = Engine::Color(glm::vec3(color), colorStartAlpha);
    endCol = Engine::Color(glm::vec3(color), 1.0f);
    if (text != nullptr)
        text->color = Engine::Color(glm::vec3(color), text->color.w);
}
