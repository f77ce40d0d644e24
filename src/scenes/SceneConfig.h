#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "scenes/SceneValues.h"

namespace Zephyrtiles {

// The scene values of the game's components, read from scene.json once at start-up and checked,
// so a broken value stops the start instead of surfacing mid-game.
struct SceneConfig {
    struct Hud {
        int maxLevel = 10;
        int loopStartLevel = 10;
        bool isFixedLevel = false;
        int fixedLevel = 0;
        bool hasLevelInfo = true;
        bool hasLevelSlider = true;
        bool hasCurrency = true;
    } hud;

    struct Data {
        std::string saveBaseName = "DataManager";
        std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        glm::vec4 letterColor{0.98f, 0.96f, 0.90f, 1.0f};
    } data;

    struct Theme {
        glm::vec4 background{0.16f, 0.22f, 0.30f, 1.0f};
        glm::vec4 panel{0.10f, 0.14f, 0.20f, 0.92f};
        glm::vec4 hudText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 accent{0.98f, 0.76f, 0.26f, 1.0f};
        glm::vec4 sliderBack{0.08f, 0.11f, 0.16f, 1.0f};
        glm::vec4 sliderFill{0.40f, 0.80f, 0.55f, 1.0f};
    } theme;

    // Reads every value; false with the messages (file, component, field) when any is broken.
    static bool Read(SceneValues& values, SceneConfig& config, std::vector<std::string>& errors);
};

}  // namespace Zephyrtiles
