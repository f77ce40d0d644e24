/*
 * Holds one pending callback between a question and its answer. Ask stores it, fills whichever
 * texts are wired and shows the panel; Confirm takes it out and runs it, while Cancel drops it
 * unrun. A second Ask before an answer replaces the first callback.
 */
#include "ui/ConfirmPanel.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

void ConfirmPanel::Awake() {
    instance = this;
}

void ConfirmPanel::OnDestroy() {
    // Another panel may have taken over instance in its own Awake; only the current holder clears
    // it.
    if (instance == this)
        instance = nullptr;
}

void ConfirmPanel::Ask(const std::string& text, const std::string& confirmText,
                       std::function<void()> confirmed) {
    _confirmed = std::move(confirmed);
    if (question != nullptr)
        question->text = text;
    if (confirmLabel != nullptr)
        confirmLabel->text = confirmText;
    if (panel != nullptr)
        panel->SetActive(true);
}

// Hidden first: what is confirmed may open a panel of its own, or reload the scene.
void ConfirmPanel::Confirm() {
    if (!IsOpen())
        return;
    // Emptied before the call, so that a callback which asks a new question does not have its new
    // callback wiped afterwards.
    std::function<void()> confirmed = std::exchange(_confirmed, nullptr);
    panel->SetActive(false);
    if (confirmed)
        confirmed();
}

void ConfirmPanel::Cancel() {
    _confirmed = nullptr;
    if (panel != nullptr)
        panel->SetActive(false);
}

bool ConfirmPanel::IsOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

std::string ConfirmPanel::Question() const {
    return question != nullptr ? question->text : "";
}

std::vector<std::string> ConfirmPanel::Choices() const {
    std::vector<std::string> choices;
    for (const Engine::Text* label : {cancelLabel, confirmLabel}) {
        if (label != nullptr)
            choices.push_back(label->text);
    }
    return choices;
}

Engine::SceneObject* ConfirmPanel::ChoiceButton(std::size_t index) const {
    if (index == 0)
        return cancelButton;
    return index == 1 ? confirmButton : nullptr;
}
