// Draws the game's icon with the game's own renderer: a letter card lying on a board cell, in the
// colours the asset folder's scene values give the game, written as a square PNG. The build runs
// it and the install ships it.
//
//   make_icon ASSETS OUT.png [SIZE]
#include <iostream>
#include <string>

#include "platform/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "ui/Palette.h"

namespace {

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
        std::cerr << "usage: make_icon ASSETS OUT.png [SIZE from 16 to 1024]\n";
        return 2;
    }
    const std::filesystem::path assetDir = argv[1];
    Zephyrtiles::GameAssets assets;
    Zephyrtiles::SceneConfig config;
    std::string error;
    if (!Zephyrtiles::GameAssetLoader::Load(assetDir, assets, error) ||
        !Zephyrtiles::GameSession::ReadConfig(assets, (assetDir / "scene.json").string(), config,
                                              error)) {
        std::cerr << "make_icon: " << error << "\n";
        return 2;
    }
    const Palette palette = config.StandardPalette();
    // The card under the top one, a darker and warmer shade of it.
    const Engine::Color cardUnder{palette.card.x * 0.82f, palette.card.y * 0.80f,
                                  palette.card.z * 0.77f, palette.card.w};

    Engine::World world;
    Engine::SceneObject* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0.0f, 10.0f, 0.0f};
    auto* lens = camera->AddComponent<Engine::Camera>();
    lens->orthographicSize = 1.15f;
    lens->backgroundColor = palette.background;

    // A stack of two: the card under it shows a little below the top one.
    Shape(world, Engine::MeshShape::Hexagon, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, palette.cellOpenable);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.3f, -0.12f}, {1.15f, 1.3f}, cardUnder);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.5f, 0.0f}, {1.15f, 1.3f}, palette.card);
    Engine::SceneObject* letter = world.CreateObject("IconLetter");
    letter->transform().localPosition = {0.0f, 0.6f, 0.0f};
    auto* text = letter->AddComponent<Engine::TextMesh>();
    text->text = "Z";
    text->characterSize = 1.0f;
    text->color = palette.cardText;
    world.Frame(1.0f / 60.0f);

    Engine::OffscreenRenderer renderer(assets.fontPath);
    const int side = static_cast<int>(size);
    error = renderer.SaveScreenshot(argv[2], side, side);
    if (!error.empty()) {
        std::cerr << "make_icon: " << error << "\n";
        return 1;
    }
    return 0;
}
