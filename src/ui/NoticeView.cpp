/*
 * Fades a single text in and out with a coroutine. Tell forwards to the live instance, Show swaps
 * the message and starts Play afresh, and Play sets the alpha through SetOpacity frame by frame.
 * _shown holds from Show until Play runs out, and Shown reports the text only in that span.
 */
#include "ui/NoticeView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace Zephyrtiles {

void NoticeView::Awake() {
    instance = this;
    SetOpacity(0.0f);
}

void NoticeView::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void NoticeView::Tell(const std::string& message, float seconds) {
    if (instance != nullptr)
        instance->Show(message, seconds);
}

void NoticeView::Show(const std::string& message, float seconds) {
    if (text == nullptr)
        return;
    // Left running, the older routine would keep writing its own alpha and would clear _shown
    // while the new message is still up.
    if (_playing)
        StopCoroutine(_playing);
    text->text = message;
    _shown = true;
    _playing = StartCoroutine(Play(seconds));
}

std::optional<std::string> NoticeView::Shown() const {
    if (!_shown || text == nullptr)
        return std::nullopt;
    return text->text;
}

// The whole message, fades included, lasts `seconds`.
Engine::Routine NoticeView::Play(float seconds) {
    // A message too short for two full fades splits its time between them: 0.2 seconds gives fades
    // of 0.1 each.
    const float fade = std::min(fadeSeconds, seconds / 2.0f);
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        const float in = fade > 0.0f ? elapsed / fade : 1.0f;
        const float out = fade > 0.0f ? (seconds - elapsed) / fade : 1.0f;
        SetOpacity(std::clamp(std::min(in, out), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime;
    }
    SetOpacity(0.0f);
    _shown = false;
}

void NoticeView::SetOpacity(float alpha) {
    if (text == nullptr)
        return;
    text->color.w = alpha;
    text->gameObject()->SetActive(alpha > 0.0f);
}

}  // namespace Zephyrtiles
