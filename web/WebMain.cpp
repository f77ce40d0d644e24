// Zephyrtiles in a browser page: the window mode's loop driven by the page, the assets packed
// into the page's files at /assets, the data folder at /data (the page keeps it in IndexedDB and
// has read it before main runs: web/pre.js).
#include <emscripten.h>

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlApp.h"
#include "platform/services/Debug.h"
#include "scenes/GameCommands.h"
#include "scenes/GameSession.h"
#include "scenes/GameStateReport.h"

namespace {

// The session lives as long as the page: main returns while the page's loop goes on.
Zephyrtiles::GameSession& Session() {
    static Zephyrtiles::GameSession session;
    return session;
}

// A screen point as fractions of the canvas from its top left, as a page's touch is placed.
std::string CanvasFraction(glm::vec2 screen) {
    const float w = static_cast<float>(Engine::Screen::width);
    const float h = static_cast<float>(Engine::Screen::height);
    return "{\"x\":" + std::to_string(screen.x / w) +
           ",\"y\":" + std::to_string(1.0f - screen.y / h) + "}";
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

// Where to touch an object, or null when it cannot be touched.
const char* PointOf(Engine::SceneObject* object) {
    glm::vec2 point;
    Answer() = object != nullptr && Zephyrtiles::GameCommands::TapPoint(object, point)
                   ? CanvasFraction(point)
                   : "null";
    return Answer().c_str();
}

}  // namespace

// What the browser tests read (the page offers them only when its address asks for the test
// hook): the state line, and where on the canvas to touch an object or a canvas point.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* zephyrtiles_test_state() {
    Answer() = Zephyrtiles::GameStateReport::Build().dump();
    return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zephyrtiles_test_object_point(const char* name) {
    Engine::World* world = Engine::World::Current();
    return PointOf(world != nullptr ? world->Find(name) : nullptr);
}

// The touchable top card showing the letter; a word-area slot by its index.
EMSCRIPTEN_KEEPALIVE const char* zephyrtiles_test_card_point(const char* letter) {
    return PointOf(Zephyrtiles::GameCommands::FindCard(letter));
}

EMSCRIPTEN_KEEPALIVE const char* zephyrtiles_test_slot_point(int index) {
    return PointOf(Zephyrtiles::GameCommands::FindSlot(index));
}

EMSCRIPTEN_KEEPALIVE const char* zephyrtiles_test_canvas_point(float x, float y) {
    Answer() = CanvasFraction(Engine::Screen::CanvasToScreen(glm::vec2(x, y)));
    return Answer().c_str();
}
}

int main() {
    Zephyrtiles::GameSession::Options options;
    options.assetDir = "/assets";
    options.dataDir = "/data";
    // No font check: the packed assets were checked, font and all, when the page was built
    // (scripts/web-build.sh), and the check would hold the first frame back a fifth of a second.
    std::string error;
    if (!Session().Open(options, error)) {
        Engine::Debug::Diagnostic(error);
        return 2;
    }
    Engine::SdlAppOptions app;
    app.fontPath = Session().assets().fontPath;
    return Engine::SdlApp::Run(Session().world(), app);
}
