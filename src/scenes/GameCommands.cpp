#include "scenes/GameCommands.h"

#include <ostream>

#include "platform/headless/HeadlessDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameStateReport.h"

namespace Zephyrtiles {

bool GameCommands::TapPoint(Engine::SceneObject* object, glm::vec2& point) {
    if (auto* collider = object->GetComponent<Engine::BoxCollider>()) {
        Engine::Camera* camera = Engine::Camera::main();
        if (camera == nullptr)
            return false;
        glm::vec3 min;
        glm::vec3 max;
        collider->WorldBounds(min, max);
        point = glm::vec2(camera->WorldToScreenPoint((min + max) * 0.5f));
        return true;
    }
    if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
        point = rect->ScreenCenter();
        return true;
    }
    return false;
}

void GameCommands::Register(Engine::HeadlessDriver& driver) {
    driver.AddCommand("state", [&driver](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "state: takes no arguments";
            return false;
        }
        driver.out() << GameStateReport::Build().dump() << std::endl;
        return true;
    });
    driver.AddCommand("tap-object",
                      [&driver](const std::vector<std::string>& args, std::string& error) {
                          if (args.size() != 1) {
                              error = "tap-object: expected one object name";
                              return false;
                          }
                          Engine::SceneObject* object = Engine::World::Current()->Find(args[0]);
                          glm::vec2 point;
                          if (object == nullptr || !GameCommands::TapPoint(object, point)) {
                              error = "tap-object: no active object named '" + args[0] +
                                      "' with a collider or a rectangle";
                              return false;
                          }
                          driver.TapScreen(point);
                          return true;
                      });
    driver.AddCommand("press", [&driver](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "press: expected one button name";
            return false;
        }
        Engine::SceneObject* object = Engine::World::Current()->Find(args[0]);
        glm::vec2 point;
        if (object == nullptr || object->GetComponent<Engine::Button>() == nullptr ||
            !GameCommands::TapPoint(object, point)) {
            error = "press: no active canvas button named '" + args[0] + "'";
            return false;
        }
        driver.TapScreen(point);
        return true;
    });
}

}  // namespace Zephyrtiles
