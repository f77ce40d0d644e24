#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

// A grid of the level's found words as buttons, filled each time it is shown and laid out with
// its rows centred, so that a few words stand in the middle (or from the top); a press shows the
// word's meaning. Words past the last button are left out, the latest found first to go.
class FoundWordsView : public Engine::Component {
public:
    struct Slot {
        Engine::SceneObject* button = nullptr;
        Engine::Text* label = nullptr;
    };
    std::vector<Slot> slots;  // reading order
    int columns = 1;
    glm::vec2 pitch{0.0f};  // from one button's centre to the next one's, across and down
    // Rows from the grid's top rather than centred: a long list grows downwards.
    bool fromTop = false;
    // Shown in place of the buttons while no word is found; may be null.
    Engine::SceneObject* emptyText = nullptr;

    void Refresh();
    // The words on the shown buttons, in reading order.
    std::vector<std::string> Words() const;
    // The button of the shown word at `index`; null past the last.
    Engine::SceneObject* WordButton(std::size_t index) const;
    void Press(std::size_t index);

protected:
    void OnEnable() override;

private:
    std::vector<std::string> _words;
};
