#pragma once

#include <string>
#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

// Holds the game's colour presets and, on its first frame, colours the HUD backgrounds and the
// camera background with the first one. The gradients and the base-shape colours and sprites are
// scene data kept for the shapes that will use them; nothing reads them yet.
class ThemeManager : public Engine::Component {
public:
    struct ThemePreset {
        Engine::Gradient trail;
        Engine::Gradient glow;
    };

    struct ColorPreset {
        Engine::Color lightBaseShapeColor{1.0f};
        Engine::Color darkBaseShapeColor{1.0f};
        Engine::Color backgroundColor{1.0f};
        Engine::Color UIColor{1.0f};
    };

    static inline ThemeManager* instance = nullptr;

    std::vector<ThemePreset> themePresets;
    std::vector<ColorPreset> colorPresets;  // entry 0 is applied
    std::vector<std::string> baseCornerSprites;
    std::vector<std::string> baseShadows;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
