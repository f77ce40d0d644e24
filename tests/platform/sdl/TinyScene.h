#pragma once

#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#if defined(__SANITIZE_ADDRESS__)
#define ZEPHYRTILES_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHYRTILES_TEST_ASAN 1
#endif
#endif
#if defined(ZEPHYRTILES_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine::Testing {

inline const std::string kFontPath = ZEPHYRTILES_ASSET_DIR "/fonts/DejaVuSans-Bold.ttf";

// A hand-built world with one thing of each kind the renderer draws, placed apart so that each
// can be found by its colour.
struct TinyScene {
    static constexpr Color kBackground{0.9f, 0.9f, 0.85f, 1.0f};
    static constexpr Color kHexagon{0.2f, 0.6f, 0.3f, 1.0f};
    static constexpr Color kCard{0.95f, 0.95f, 1.0f, 1.0f};
    static constexpr Color kImage{0.8f, 0.2f, 0.2f, 1.0f};
    static constexpr glm::vec2 kImageAt{300.0f, -600.0f};  // canvas units

    SceneObject* hexagon = nullptr;
    SceneObject* card = nullptr;
    TextMesh* cardText = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;

    explicit TinyScene(World& world) {
        SceneObject* camera = world.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
        auto* c = camera->AddComponent<Camera>();
        c->orthographicSize = 9.6f;
        c->backgroundColor = kBackground;

        hexagon = world.CreateObject("Cell");
        hexagon->transform().SetLocalPosition({-2.0f, 0.0f, 3.0f});
        auto* hex = hexagon->AddComponent<MeshRenderer>();
        hex->shape = MeshShape::Hexagon;
        hex->SetSize({1.5f, 1.5f});
        hex->material.color = kHexagon;

        card = world.CreateObject("Card");
        card->transform().SetLocalPosition({2.0f, 0.5f, -2.0f});
        auto* mesh = card->AddComponent<MeshRenderer>();
        mesh->shape = MeshShape::Card;
        mesh->SetSize({1.0f, 1.2f});
        mesh->material.color = kCard;
        card->AddComponent<BoxCollider>()->size = {1.0f, 0.2f, 1.2f};
        cardText = card->AddComponent<TextMesh>();
        cardText->text = "A";
        cardText->characterSize = 0.8f;

        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* panel = world.CreateObject("Panel", &canvas->transform());
        panel->transform().SetLocalPosition(glm::vec3(kImageAt, 0.0f));
        panel->AddComponent<RectTransform>()->sizeDelta = {200.0f, 120.0f};
        image = panel->AddComponent<Image>();
        image->color = kImage;
        SceneObject* title = world.CreateObject("Title", &canvas->transform());
        title->transform().SetLocalPosition({0.0f, 700.0f, 0.0f});
        title->AddComponent<RectTransform>()->sizeDelta = {600.0f, 100.0f};
        text = title->AddComponent<Text>();
        text->text = "Hello";
        text->fontSize = 64.0f;
        text->color = {0.1f, 0.1f, 0.2f, 1.0f};
    }
};

// The pixel at screen coordinates (origin bottom left, y up) of a surface of that screen size.
inline SDL_Color PixelAtScreenPoint(SDL_Surface* surface, glm::vec2 screen) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    int x = static_cast<int>(screen.x);
    int y = static_cast<int>(static_cast<float>(surface->h) - screen.y);
    SDL_Color c{0, 0, 0, 0};
    if (rgba != nullptr && x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        c = SDL_Color{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
    SDL_FreeSurface(rgba);
    return c;
}

// While it lives, LeakSanitizer overlooks what this thread allocates. X11, D-Bus and Mesa keep
// memory that SDL's start-up had them allocate, and SDL unloads them before the leak check, so
// their leaks cannot be told from ours by name. Only the tests on a real display or a GL driver
// use it; the dummy driver's tests check the same loop for leaks.
struct SystemLibraryLeaksIgnored {
#if defined(ZEPHYRTILES_TEST_ASAN)
    static constexpr bool kUnderAddressSanitizer = true;
    SystemLibraryLeaksIgnored() {
        __lsan_disable();
    }
    ~SystemLibraryLeaksIgnored() {
        __lsan_enable();
    }
#else
    static constexpr bool kUnderAddressSanitizer = false;
    SystemLibraryLeaksIgnored() {}
    ~SystemLibraryLeaksIgnored() {}
#endif
    SystemLibraryLeaksIgnored(const SystemLibraryLeaksIgnored&) = delete;
    SystemLibraryLeaksIgnored& operator=(const SystemLibraryLeaksIgnored&) = delete;
};

// The window SdlApp opened, while it runs: the only one there is.
inline SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    }
    return nullptr;
}

inline bool SameColour(SDL_Color pixel, Color expected) {
    auto near = [](Uint8 got, float want) {
        return std::abs(static_cast<int>(got) - static_cast<int>(want * 255.0f + 0.5f)) <= 1;
    };
    return near(pixel.r, expected.x) && near(pixel.g, expected.y) && near(pixel.b, expected.z);
}

}  // namespace Engine::Testing
