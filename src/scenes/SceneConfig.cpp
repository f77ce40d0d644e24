#include "scenes/SceneConfig.h"

namespace Zephyrtiles {

bool SceneConfig::Read(SceneValues& v, SceneConfig& c, std::vector<std::string>& errors) {
    const std::string hud = "CanvasController";
    c.hud.maxLevel = v.Int(hud, "maxLevel", c.hud.maxLevel);
    c.hud.loopStartLevel = v.Int(hud, "loopStartLevel", c.hud.loopStartLevel);
    c.hud.isFixedLevel = v.Bool(hud, "isFixedLevel", c.hud.isFixedLevel);
    c.hud.fixedLevel = v.Int(hud, "fixedLevel", c.hud.fixedLevel);
    c.hud.hasLevelInfo = v.Bool(hud, "hasLevelInfo", c.hud.hasLevelInfo);
    c.hud.hasLevelSlider = v.Bool(hud, "hasLevelSlider", c.hud.hasLevelSlider);
    c.hud.hasCurrency = v.Bool(hud, "hasCurrency", c.hud.hasCurrency);

    const std::string data = "DataManager";
    c.data.saveBaseName = v.String(data, "saveBaseName", c.data.saveBaseName);
    c.data.alphabet = v.String(data, "alphabetText", c.data.alphabet);
    c.data.letterColor = v.Color(data, "LetterColor", c.data.letterColor);

    const std::string theme = "Theme";
    c.theme.background = v.Color(theme, "background", c.theme.background);
    c.theme.panel = v.Color(theme, "panel", c.theme.panel);
    c.theme.hudText = v.Color(theme, "hudText", c.theme.hudText);
    c.theme.accent = v.Color(theme, "accent", c.theme.accent);
    c.theme.sliderBack = v.Color(theme, "sliderBack", c.theme.sliderBack);
    c.theme.sliderFill = v.Color(theme, "sliderFill", c.theme.sliderFill);

    errors = v.errors();
    return errors.empty();
}

}  // namespace Zephyrtiles
