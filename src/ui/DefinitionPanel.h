#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Zephyrtiles {
class WordDefinitions;
}

// A found word's meaning, over a backdrop that takes every press behind it: the word, what it
// means (or that there is no meaning to show) and a close button; Escape closes it too.
class DefinitionPanel : public Engine::Component {
public:
    static inline DefinitionPanel* instance = nullptr;

    // The backdrop with the box: shown while a word is shown. The component sits on an object
    // that stays active, so that it is reachable before the first word.
    Engine::SceneObject* panel = nullptr;
    Engine::Text* wordText = nullptr;
    Engine::Text* meaningText = nullptr;
    // Where the meanings come from; none read before the first word is shown.
    std::shared_ptr<Zephyrtiles::WordDefinitions> definitions;

    void Show(const std::string& word);
    void Close();
    bool IsOpen() const;
    static bool Shown() { return instance != nullptr && instance->IsOpen(); }
    std::string Word() const;
    // What the panel says of the word: its meaning, or kNoDefinition.
    std::string Text() const;

    static constexpr const char* kNoDefinition = "No definition for this word.";
    static constexpr const char* kCloseButton = "DefinitionCloseButton";
    // The object the component sits on.
    static constexpr const char* kHolder = "Definition";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _word;
};
