/*
 * Looks a word up and shows it with its meaning. Show fills the texts before it activates the
 * panel; Close only hides it, so Word and Text go on answering for the last word shown.
 */
#include "ui/DefinitionPanel.h"

#include <optional>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "words/WordDefinitions.h"

void DefinitionPanel::Awake() {
    instance = this;
}

void DefinitionPanel::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void DefinitionPanel::Show(const std::string& word) {
    _word = word;
    // No dictionary and no entry give the same empty result, so both end in kNoDefinition.
    const std::optional<std::string> meaning =
        definitions != nullptr ? definitions->Find(word) : std::nullopt;
    if (wordText != nullptr)
        wordText->text = word;
    if (meaningText != nullptr)
        meaningText->text = meaning.value_or(kNoDefinition);
    if (panel != nullptr)
        panel->SetActive(true);
}

void DefinitionPanel::Close() {
    if (panel != nullptr)
        panel->SetActive(false);
}

bool DefinitionPanel::IsOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

std::string DefinitionPanel::Word() const {
    return _word;
}

std::string DefinitionPanel::Text() const {
    return meaningText != nullptr ? meaningText->text : "";
}
