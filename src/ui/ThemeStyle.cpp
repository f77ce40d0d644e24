/*
 * Ties a scene object to palette roles and remembers its unscaled size, so that its look can be
 * worked out again for another palette or text factor. Attach records the roles and sizes and,
 * when a theme manager exists, calls Apply at once; later changes reach Apply through the manager.
 */
#include "ui/ThemeStyle.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ThemeManager.h"

ThemeStyle* ThemeStyle::Attach(Engine::SceneObject* object, PaletteRole fill, PaletteRole text,
                               PaletteRole outline, TextSize size) {
    auto* style = object->GetComponent<ThemeStyle>();
    // Noted before the component is added, since afterwards the pointer no longer tells a new
    // style from an old one.
    const bool added = style == nullptr;
    if (added)
        style = object->AddComponent<ThemeStyle>();
    // Roles are replaced on a repeated attach, while a recorded size is kept. A 40-unit text at
    // factor 1.5 shows at 60; reading that as its base would make the next Apply give 90.
    style->fill = fill;
    style->text = text;
    style->outline = outline;
    // A style attached again keeps the size it read first: the text may be scaled by now.
    if (size == TextSize::Backing) {
        auto* shape = object->GetComponent<Engine::MeshRenderer>();
        if (shape != nullptr && (added || style->baseShapeSize == glm::vec2(0.0f)))
            style->baseShapeSize = shape->size();
    } else if (size == TextSize::Fixed)
        style->baseTextSize = 0.0f;
    else if (added || style->baseTextSize == 0.0f) {
        // A Text is preferred to a TextMesh. With neither, the base stays 0 and Apply leaves text
        // sizes alone.
        if (auto* label = object->GetComponent<Engine::Text>())
            style->baseTextSize = label->fontSize;
        else if (auto* mesh = object->GetComponent<Engine::TextMesh>())
            style->baseTextSize = mesh->characterSize;
    }
    if (ThemeManager::instance != nullptr)
        style->Apply(ThemeManager::instance->palette(), ThemeManager::instance->textFactor());
    return style;
}

// Sizes are computed from the stored base and not from the current size, so repeated calls don't
// accumulate and a factor of 1 restores the base.
void ThemeStyle::Apply(const Palette& palette, float textFactor) {
    Engine::SceneObject* object = gameObject();
    // A role is a pointer to a Palette member; null means the element keeps its own colour, and it
    // must not be dereferenced.
    if (fill != nullptr) {
        const Engine::Color color = palette.*fill;
        if (auto* image = object->GetComponent<Engine::Image>())
            image->color = color;
        if (auto* mesh = object->GetComponent<Engine::MeshRenderer>())
            mesh->material.color = color;
        if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>())
            sprite->color = color;
    }
    // Looked up outside the colour block because the sizing below needs them even when the text
    // role is null.
    auto* label = object->GetComponent<Engine::Text>();
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    if (text != nullptr) {
        if (label != nullptr)
            label->color = palette.*text;
        if (mesh != nullptr)
            mesh->color = palette.*text;
    }
    if (outline != nullptr) {
        if (auto* ring = object->GetComponent<Engine::Outline>())
            ring->color = palette.*outline;
    }
    if (baseTextSize > 0.0f) {
        if (label != nullptr)
            label->fontSize = baseTextSize * textFactor;
        if (mesh != nullptr)
            mesh->characterSize = baseTextSize * textFactor;
    }
    // Zero marks a shape with no recorded size. A 2 by 1 backing at factor 1.5 becomes 3 by 1.5.
    if (baseShapeSize != glm::vec2(0.0f)) {
        if (auto* shape = object->GetComponent<Engine::MeshRenderer>())
            shape->SetSize(baseShapeSize * textFactor);
    }
}
