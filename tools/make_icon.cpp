// Draws the game's icon with the game's own renderer: a letter card lying on a board cell, in the
// shipped theme's colours, written as a square PNG. The build runs it and the install ships it.
//
//   make_icon FONT.ttf OUT.png [SIZE]
#include <iostream>
#include <string>

#include "platform/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

constexpr Engine::Color kBackground{0.14f, 0.19f, 0.27f, 1.0f};
constexpr Engine::Color kCell{0.45f, 0.74f, 0.50f, 1.0f};
constexpr Engine::Color kCardUnder{0.80f, 0.76f, 0.68f, 1.0f};
constexpr Engine::Color kCard{0.98f, 0.95f, 0.88f, 1.0f};
constexpr Engine::Color kLetter{0.18f, 0.20f, 0.27f, 1.0f};

void Shape(Engine::World& world, Engine::MeshShape shape, glm::vec3 at, glm::vec2 size,
           Engine::Color color) {
    Engine::SceneObject* object = world.CreateObject("IconShape");
    object->transform().localPosition = at;
    auto* mesh = object->AddComponent<Engine::MeshRenderer>();
    mesh->shape = shape;
    mesh->size = size;
    mesh->material.color = color;
}

}  // namespace

int main(int argc, char** argv) {
    long size = 256;
    if ((argc != 3 && argc != 4) ||
        (argc == 4 &&
         (!Engine::HeadlessDriver::ParseInt(argv[3], size) || size < 16 || size > 1024))) {
        std::cerr << "usage: make_icon FONT.ttf OUT.png [SIZE from 16 to 1024]\n";
        return 2;
    }
    Engine::World world;
    Engine::SceneObject* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0.0f, 10.0f, 0.0f};
    auto* lens = camera->AddComponent<Engine::Camera>();
    lens->orthographicSize = 1.15f;
    lens->backgroundColor = kBackground;

    // A stack of two: the card under it shows a little below the top one.
    Shape(world, Engine::MeshShape::Hexagon, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, kCell);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.3f, -0.12f}, {1.15f, 1.3f}, kCardUnder);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.5f, 0.0f}, {1.15f, 1.3f}, kCard);
    Engine::SceneObject* letter = world.CreateObject("IconLetter");
    letter->transform().localPosition = {0.0f, 0.6f, 0.0f};
    auto* text = letter->AddComponent<Engine::TextMesh>();
    text->text = "Z";
    text->characterSize = 1.0f;
    text->color = kLetter;
    world.Frame(1.0f / 60.0f);

    Engine::OffscreenRenderer renderer(argv[1]);
    const int side = static_cast<int>(size);
    const std::string error = renderer.SaveScreenshot(argv[2], side, side);
    if (!error.empty()) {
        std::cerr << "make_icon: " << error << "\n";
        return 1;
    }
    return 0;
}
