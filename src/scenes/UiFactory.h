#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "ui/Palette.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// Small builders for canvas elements: an object with a RectTransform at an anchored position
// (reference units, centre origin) under a parent. Every text keeps its size at 100% for the
// text scale setting; the builders given a palette role also take the theme's colour changes.
class UiFactory {
public:
    static Engine::SceneObject* Element(const std::string& name, Engine::Transform* parent,
                                        glm::vec2 position, glm::vec2 size);
    static Engine::Image* Image(const std::string& name, Engine::Transform* parent,
                                glm::vec2 position, glm::vec2 size, Engine::Color color);
    static Engine::Text* Text(const std::string& name, Engine::Transform* parent,
                              glm::vec2 position, glm::vec2 size, const std::string& text,
                              float fontSize, Engine::Color color);

    static Engine::Image* Image(const std::string& name, Engine::Transform* parent,
                                glm::vec2 position, glm::vec2 size, const Palette& palette,
                                PaletteRole fill);
    static Engine::Text* Text(const std::string& name, Engine::Transform* parent,
                              glm::vec2 position, glm::vec2 size, const std::string& text,
                              float fontSize, const Palette& palette, PaletteRole color);
    static Engine::Button* Button(const std::string& name, Engine::Transform* parent,
                                  glm::vec2 position, glm::vec2 size, const Palette& palette,
                                  PaletteRole fill, const std::string& label, float fontSize,
                                  PaletteRole labelColor);
};

}  // namespace Zephyrtiles
