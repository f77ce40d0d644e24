/*
 * Creates canvas elements in layers: Element makes the positioned object, the plain builders add
 * an image or text with a fixed colour, and the palette builders call those and then attach a
 * ThemeStyle naming the role the colour came from. Button combines the palette image and text.
 * Objects go into the current world, so one must exist before any builder is called.
 */
#include "scenes/UiFactory.h"

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ThemeStyle.h"

namespace Zephyrtiles {

Engine::SceneObject* UiFactory::Element(const std::string& name, Engine::Transform* parent,
                                        glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject* object = Engine::World::Current()->CreateObject(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

Engine::Image* UiFactory::Image(const std::string& name, Engine::Transform* parent,
                                glm::vec2 position, glm::vec2 size, Engine::Color color) {
    auto* image = Element(name, parent, position, size)->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

Engine::Text* UiFactory::Text(const std::string& name, Engine::Transform* parent,
                              glm::vec2 position, glm::vec2 size, const std::string& text,
                              float fontSize, Engine::Color color) {
    auto* label = Element(name, parent, position, size)->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Without roles the style leaves the colour to the caller, but the text still takes part in
    // the text scale setting.
    ThemeStyle::Attach(label->gameObject(), nullptr, nullptr);
    return label;
}

Engine::Image* UiFactory::Image(const std::string& name, Engine::Transform* parent,
                                glm::vec2 position, glm::vec2 size, const Palette& palette,
                                PaletteRole fill) {
    // The role is a pointer to a Palette member and is read through here, so it must not be null,
    // unlike the roles given to Attach.
    Engine::Image* image = Image(name, parent, position, size, palette.*fill);
    ThemeStyle::Attach(image->gameObject(), fill, nullptr);
    return image;
}

Engine::Text* UiFactory::Text(const std::string& name, Engine::Transform* parent,
                              glm::vec2 position, glm::vec2 size, const std::string& text,
                              float fontSize, const Palette& palette, PaletteRole color) {
    Engine::Text* label = Text(name, parent, position, size, text, fontSize, palette.*color);
    // The plain builder has already attached a style without roles to this object; this second
    // call adds the text colour's role.
    ThemeStyle::Attach(label->gameObject(), nullptr, color);
    return label;
}

Engine::Button* UiFactory::Button(const std::string& name, Engine::Transform* parent,
                                  glm::vec2 position, glm::vec2 size, const Palette& palette,
                                  PaletteRole fill, const std::string& label, float fontSize,
                                  PaletteRole labelColor) {
    Engine::Image* body = Image(name, parent, position, size, palette, fill);
    auto* button = body->gameObject()->AddComponent<Engine::Button>();
    // An empty label creates no text object at all. Otherwise the label is a child centred on the
    // body and as large as it, named after the button: "Close" gets "CloseLabel".
    if (!label.empty())
        Text(name + "Label", body->transform(), glm::vec2(0.0f), size, label, fontSize, palette,
             labelColor);
    return button;
}

}  // namespace Zephyrtiles
