/*
 * Each command that taps checks its arguments, turns them into a scene object and passes that to
 * the shared Tap helper. A lookup that finds nothing gives null, which Tap turns into the
 * command's own error text. Success means that the tap was handed to the driver, not that the game
 * reacted to it. The state command skips this path and writes a report to the driver's output.
 */
#include "scenes/GameCommands.h"

#include <ostream>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "data/LetterText.h"
#include "input/KeyboardController.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/TouchPoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameStateReport.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

bool GameCommands::TapPoint(Engine::SceneObject* object, glm::vec2& point) {
    return Engine::TouchPoint::Of(object, point);
}

Engine::SceneObject* GameCommands::FindCard(const std::string& letter) {
    return KeyboardController::NextCard(UpperCase(letter), nullptr);
}

Engine::SceneObject* GameCommands::FindSlot(long index) {
    const WordAreaManager* words = WordAreaManager::Instance;
    // The sign is tested before the index is cast to an unsigned type below. With 7 slots, 0 to 6
    // pass, while -1 and 7 give null, as does a scene without a word area.
    if (words == nullptr || index < 0 || index >= static_cast<long>(words->WordHandlers.size()))
        return nullptr;
    return words->WordHandlers[static_cast<std::size_t>(index)]->gameObject();
}

namespace {

// Taps the object as a finger would, or says why it cannot.
bool Tap(Engine::HeadlessDriver& driver, Engine::SceneObject* object, std::string& error,
         const std::string& missing) {
    glm::vec2 point;
    // The null test comes first, so TapPoint is not called without an object. The point holds no
    // usable value until TapPoint succeeds.
    if (object == nullptr || !GameCommands::TapPoint(object, point)) {
        error = missing;
        return false;
    }
    driver.TapScreen(point);
    return true;
}

}  // namespace

// The handlers keep a reference to the driver, so it must outlive them. They look up the world
// when they run, not here.
void GameCommands::Register(Engine::HeadlessDriver& driver) {
    driver.AddCommand("state", [&driver](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "state: takes no arguments";
            return false;
        }
        // Without an indent the dump stays on one line, and endl flushes it at once for whoever
        // reads the output.
        driver.out() << GameStateReport::Build().dump() << std::endl;
        return true;
    });
    driver.AddCommand("tap-object", [&driver](const std::vector<std::string>& args,
                                              std::string& error) {
        if (args.size() != 1) {
            error = "tap-object: expected one object name";
            return false;
        }
        return Tap(driver, Engine::World::Current()->Find(args[0]), error,
                   "tap-object: no active object named '" + Engine::HeadlessDriver::Shown(args[0]) +
                       "' with a collider or a rectangle");
    });
    driver.AddCommand("tap-card",
                      [&driver](const std::vector<std::string>& args, std::string& error) {
                          if (args.size() != 1 || args[0].empty()) {
                              error = "tap-card: expected one letter";
                              return false;
                          }
                          return Tap(driver, FindCard(args[0]), error,
                                     "tap-card: no touchable card shows '" +
                                         Engine::HeadlessDriver::Shown(args[0]) + "'");
                      });
    driver.AddCommand(
        "tap-slot", [&driver](const std::vector<std::string>& args, std::string& error) {
            long index = 0;
            // A well-formed index beyond the last slot passes here and fails in Tap as a missing
            // slot.
            if (args.size() != 1 || !Engine::HeadlessDriver::ParseInt(args[0], index)) {
                error = "tap-slot: expected one slot index";
                return false;
            }
            return Tap(driver, FindSlot(index), error, "tap-slot: no slot " + args[0]);
        });
    driver.AddCommand("press", [&driver](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "press: expected one button name";
            return false;
        }
        Engine::SceneObject* object = Engine::World::Current()->Find(args[0]);
        // An object without a Button counts as not found, so press refuses a name that tap-object
        // may accept.
        if (object != nullptr && object->GetComponent<Engine::Button>() == nullptr)
            object = nullptr;
        return Tap(driver, object, error,
                   "press: no active canvas button named '" +
                       Engine::HeadlessDriver::Shown(args[0]) + "'");
    });
}

}  // namespace Zephyrtiles
