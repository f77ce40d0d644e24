#pragma once

#include <cstddef>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
}

class FoundWordsView;

// The list of the level's found words, opened in play from the HUD's words button: over a
// backdrop that takes every press behind it, the words (a press shows one's meaning) and a
// close button. The digits pick the words in reading order, then the close button.
class WordsFoundPanel : public Engine::Component {
public:
    static inline WordsFoundPanel* instance = nullptr;

    // The backdrop with the box; the component sits on an object that stays active.
    Engine::SceneObject* panel = nullptr;
    FoundWordsView* view = nullptr;
    Engine::SceneObject* closeButton = nullptr;

    void Open();
    void Close();
    bool IsOpen() const;
    static bool Shown() { return instance != nullptr && instance->IsOpen(); }
    Engine::SceneObject* OptionButton(std::size_t index) const;

    static constexpr const char* kWordsButton = "WordsButton";
    static constexpr const char* kCloseButton = "WordsFoundCloseButton";

protected:
    void Awake() override;
    void OnDestroy() override;
};
