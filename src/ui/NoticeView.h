#pragma once

#include <optional>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Zephyrtiles {

// The HUD's one short message line: a text that fades in, stays a moment and fades out. A new
// message replaces the one shown, so that the player reads the answer to the latest move. It
// sits on an object that stays active (its routine would stop with it); the text, on an object
// of its own, is hidden between messages.
class NoticeView : public Engine::Component {
public:
    static inline NoticeView* instance = nullptr;

    Engine::Text* text = nullptr;
    float fadeSeconds = 0.15f;  // each way

    static constexpr float kShortSeconds = 1.4f;  // long enough to read a few words
    static constexpr float kHintSeconds = 5.0f;   // a sentence of advice

    void Show(const std::string& message, float seconds = kShortSeconds);
    // The message shown now; none between messages.
    std::optional<std::string> Shown() const;
    // Shows the message through the notice of the scene, when it has one.
    static void Tell(const std::string& message, float seconds = kShortSeconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Play(float seconds);
    void SetOpacity(float alpha);

    Engine::RoutineHandle _playing;
    bool _shown = false;
};

}  // namespace Zephyrtiles
