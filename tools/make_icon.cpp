// Draws the game's icon with the game's own renderer: a letter card lying on a board cell, in the
// colours the asset folder's scene values give the game, written as a square PNG on a transparent
// background. The build runs it, the install ships it and the window shows it.
//
//   make_icon ASSETS OUT.png [SIZE]
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "platform/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PngWriter.h"
#include "platform/storage/AtomicFile.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "ui/Palette.h"

namespace {

void Shape(Engine::World& world, Engine::MeshShape shape, glm::vec3 at, glm::vec2 size,
           Engine::Color color) {
    Engine::SceneObject* object = world.CreateObject("IconShape");
    object->transform().SetLocalPosition(at);
    auto* mesh = object->AddComponent<Engine::MeshRenderer>();
    mesh->shape = shape;
    mesh->SetSize(size);
    mesh->material.color = color;
}

// The renderer draws every frame on an opaque background. Drawn once on black and once on white,
// a pixel of coverage a and colour c reads c * a and c * a + (1 - a): the difference gives the
// coverage, and the black one the colour, so edges keep their smoothing without a fringe.
// Returns the white picture, made transparent where nothing was drawn.
SDL_Surface* DrawTransparent(Engine::OffscreenRenderer& renderer, Engine::Camera& lens, int side,
                             std::string& error) {
    lens.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    SDL_Surface* drawn = renderer.Render(side, side, error);
    if (drawn == nullptr)
        return nullptr;
    SDL_Surface* onBlack = SDL_DuplicateSurface(drawn);
    lens.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    SDL_Surface* onWhite = renderer.Render(side, side, error);
    if (onBlack == nullptr || onWhite == nullptr) {
        SDL_FreeSurface(onBlack);
        if (error.empty())
            error = SDL_GetError();
        return nullptr;
    }
    for (int y = 0; y < side; ++y) {
        const auto* black = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(onBlack->pixels) + y * onBlack->pitch);
        auto* white =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(onWhite->pixels) + y * onWhite->pitch);
        for (int x = 0; x < side; ++x) {
            Uint8 br, bg, bb, ba, wr, wg, wb, wa;
            SDL_GetRGBA(black[x], onBlack->format, &br, &bg, &bb, &ba);
            SDL_GetRGBA(white[x], onWhite->format, &wr, &wg, &wb, &wa);
            // The most a channel rose from black to white is the background showing through.
            const int through = std::max({wr - br, wg - bg, wb - bb, 0});
            const int alpha = 255 - through;
            auto colour = [alpha](Uint8 onBlackChannel) {
                return static_cast<Uint8>(
                    alpha == 0 ? 0 : std::min(255L, std::lround(onBlackChannel * 255.0 / alpha)));
            };
            white[x] = SDL_MapRGBA(onWhite->format, colour(br), colour(bg), colour(bb),
                                   static_cast<Uint8>(alpha));
        }
    }
    SDL_FreeSurface(onBlack);
    return onWhite;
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
    camera->transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    auto* lens = camera->AddComponent<Engine::Camera>();
    lens->orthographicSize = 1.15f;

    // A stack of two: the card under it shows a little below the top one.
    Shape(world, Engine::MeshShape::Hexagon, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f},
          palette.cellOpenable);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.3f, -0.12f}, {1.15f, 1.3f}, cardUnder);
    Shape(world, Engine::MeshShape::Card, {0.0f, 0.5f, 0.0f}, {1.15f, 1.3f}, palette.card);
    Engine::SceneObject* letter = world.CreateObject("IconLetter");
    letter->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto* text = letter->AddComponent<Engine::TextMesh>();
    text->text = "Z";
    text->characterSize = 1.0f;
    text->color = palette.cardText;
    world.Frame(1.0f / 60.0f);

    Engine::OffscreenRenderer renderer(assets.fontPath);
    SDL_Surface* icon = DrawTransparent(renderer, *lens, static_cast<int>(size), error);
    std::string bytes;
    Engine::PngWriter png;
    if (icon != nullptr)
        error = png.Encode(icon, bytes, Engine::PngWriter::Alpha::Keep);
    if (!error.empty()) {
        std::cerr << "make_icon: cannot draw " << argv[2] << ": " << error << "\n";
        return 1;
    }
    const Engine::FileResult written = Engine::AtomicFile::Write(argv[2], bytes);
    if (!written) {
        std::cerr << "make_icon: " << written.error << "\n";  // the error names the file
        return 1;
    }
    return 0;
}
