#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// Small builders for canvas elements: an object with a RectTransform at an anchored position
// (reference units, centre origin) under a parent.
class UiFactory {
public:
    static Engine::SceneObject* Element(const std::string& name, Engine::Transform* parent,
                                        glm::vec2 position, glm::vec2 size);
    static Engine::Image* Image(const std::string& name, Engine::Transform* parent,
                                glm::vec2 position, glm::vec2 size, Engine::Color color);
    static Engine::Text* Text(const std::string& name, Engine::Transform* parent,
                              glm::vec2 position, glm::vec2 size, const std::string& text,
                              float fontSize, Engine::Color color);
    static Engine::Button* Button(const std::string& name, Engine::Transform* parent,
                                  glm::vec2 position, glm::vec2 size, Engine::Color color,
                                  const std::string& label, float fontSize,
                                  Engine::Color labelColor);
};

}  // namespace Zephyrtiles
