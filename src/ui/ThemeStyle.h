#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "ui/Palette.h"

namespace Engine {
class SceneObject;
}

// What of the theme an element takes: the palette roles of its fill (an image, a shape or a
// sprite's tint), its text and its outline, and its text's size at 100%. The theme manager
// restyles every element that carries one when the palette or the text scale changes.
class ThemeStyle : public Engine::Component {
public:
    // Texts to read follow the text scale; glyph icons and the small labels sized to their
    // shapes on the board and the buttons keep their size. A backing (the shape behind a text)
    // grows with the text scale, so that its text stays on it.
    enum class TextSize { Scaled, Fixed, Backing };

    PaletteRole fill = nullptr;
    PaletteRole text = nullptr;
    PaletteRole outline = nullptr;
    float baseTextSize = 0.0f;      // 0: the text keeps its size
    glm::vec2 baseShapeSize{0.0f};  // a backing's shape at 100%; 0: the shape keeps its size

    // Adds the style to an object (the text size is taken from its text, when it has one) and,
    // once the scene's theme manager is there (objects made while a level is built or played),
    // styles it at once.
    static ThemeStyle* Attach(Engine::SceneObject* object, PaletteRole fill, PaletteRole text,
                              PaletteRole outline = nullptr, TextSize size = TextSize::Scaled);
    // Colours and sizes the element for a palette and a text factor.
    void Apply(const Palette& palette, float textFactor);
};
