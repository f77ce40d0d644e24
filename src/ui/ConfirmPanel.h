#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

// A question put to the player before something that cannot be undone: over a backdrop that
// takes every press behind it, the question, a cancel button and a confirm button. Only the
// confirm button carries the thing out; the cancel button and Escape leave everything as it was.
class ConfirmPanel : public Engine::Component {
public:
    static inline ConfirmPanel* instance = nullptr;

    // The backdrop with the box: shown while asking. The component sits on an object that stays
    // active, so that it is reachable before the first question.
    Engine::SceneObject* panel = nullptr;
    Engine::Text* question = nullptr;
    Engine::SceneObject* cancelButton = nullptr;
    Engine::Text* cancelLabel = nullptr;
    Engine::SceneObject* confirmButton = nullptr;
    Engine::Text* confirmLabel = nullptr;

    // Shows the question; `confirmed` runs once, if and when the player confirms.
    void Ask(const std::string& text, const std::string& confirmText,
             std::function<void()> confirmed);
    void Confirm();
    void Cancel();
    bool IsOpen() const;
    // Whether a confirmation panel is in the scene and open.
    static bool Shown() { return instance != nullptr && instance->IsOpen(); }
    std::string Question() const;
    // The answers' labels in reading order, cancel first.
    std::vector<std::string> Choices() const;
    // The answers' buttons in reading order, for the digit keys; null past the last one.
    Engine::SceneObject* ChoiceButton(std::size_t index) const;

    static constexpr const char* kCancelButton = "ConfirmCancelButton";
    static constexpr const char* kConfirmButton = "ConfirmButton";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _confirmed;
};
