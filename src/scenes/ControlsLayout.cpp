#include "scenes/ControlsLayout.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"

namespace Zephyrtiles {

namespace {

constexpr float kButtonSize = 1.5f;

Engine::SceneObject* RoundButton(const std::string& tag, float x, glm::vec4 color) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* button = world->CreateObject(tag);
    button->tag = tag;
    button->transform().localPosition = glm::vec3(x, 0.0f, ControlsLayout::kRowZ);
    auto* mesh = button->AddComponent<Engine::MeshRenderer>();
    mesh->shape = Engine::MeshShape::Button;
    mesh->size = glm::vec2(kButtonSize);
    mesh->material.color = color;
    auto* collider = button->AddComponent<Engine::BoxCollider>();
    collider->size = glm::vec3(kButtonSize, 0.3f, kButtonSize);
    return button;
}

void Label(Engine::SceneObject* parent, const std::string& text, float size, glm::vec4 color,
           float z = 0.0f) {
    Engine::SceneObject* label =
        Engine::World::Current()->CreateObject("Label", &parent->transform());
    label->transform().localPosition = glm::vec3(0.0f, 0.05f, z);
    auto* mesh = label->AddComponent<Engine::TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->color = color;
}

void Icon(Engine::SceneObject* parent, const std::string& sprite, float size, float z = 0.0f) {
    Engine::SceneObject* icon =
        Engine::World::Current()->CreateObject("Icon", &parent->transform());
    icon->transform().localPosition = glm::vec3(0.0f, 0.04f, z);
    auto* picture = icon->AddComponent<Engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = glm::vec2(size);
}

}  // namespace

void ControlsLayout::Build(const SceneConfig& config) {
    const SceneConfig::Theme& theme = config.theme;
    // The stock area: a strip just under the word area's slots, on the row where their container
    // puts them; x centres it on the shipped seven slots.
    const glm::vec3 slots = config.wordArea.containerPosition;
    Engine::SceneObject* strip = Engine::World::Current()->CreateObject("StockArea");
    strip->transform().localPosition = glm::vec3(0.05f, slots.y - 0.2f, slots.z);
    auto* stripMesh = strip->AddComponent<Engine::MeshRenderer>();
    stripMesh->shape = Engine::MeshShape::Card;
    stripMesh->size = glm::vec2(7.6f, 1.45f);
    stripMesh->material.color = theme.stockArea;

    Engine::SceneObject* deal = RoundButton("DealButton", kDealX, theme.dealButton);
    Label(deal, "+", 0.9f, theme.buttonText, 0.1f);
    Label(deal, "DEAL", 0.26f, theme.buttonText, -0.45f);

    Engine::SceneObject* hammer = RoundButton("HammerButton", kHammerX, theme.hammerButton);
    Icon(hammer, "hammer", 0.8f, 0.1f);

    Engine::SceneObject* bin = RoundButton("Bin", kBinX, theme.bin);
    Icon(bin, "bin", 0.8f);

    Engine::SceneObject* check = RoundButton("CheckButton", kCheckX, theme.checkButton);
    Label(check, "CHECK", 0.3f, theme.buttonText);
}

}  // namespace Zephyrtiles
