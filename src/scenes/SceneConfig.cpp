#include "scenes/SceneConfig.h"

#include <string>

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
    c.theme.dealButton = v.Color(theme, "dealButton", c.theme.dealButton);
    c.theme.hammerButton = v.Color(theme, "hammerButton", c.theme.hammerButton);
    c.theme.checkButton = v.Color(theme, "checkButton", c.theme.checkButton);
    c.theme.bin = v.Color(theme, "bin", c.theme.bin);
    c.theme.buttonText = v.Color(theme, "buttonText", c.theme.buttonText);
    c.theme.dialog = v.Color(theme, "dialog", c.theme.dialog);
    c.theme.dialogText = v.Color(theme, "dialogText", c.theme.dialogText);
    c.theme.stockArea = v.Color(theme, "stockArea", c.theme.stockArea);

    const std::string pool = "LetterPoolManager";
    c.board.maxLetter = v.Int(pool, "_maxLetter", c.board.maxLetter);
    c.board.minLetter = v.Int(pool, "_minLetter", c.board.minLetter);
    c.board.LetterCardHeight = v.Float(pool, "LetterCardHeight", c.board.LetterCardHeight);
    c.board.LetterZFactor = v.Float(pool, "LetterZFactor", c.board.LetterZFactor);
    c.board.poolPosition = v.Vector3(pool, "position", c.board.poolPosition);

    const std::string card = "LetterHandler";
    c.board.JumpPower = v.Float(card, "JumpPower", c.board.JumpPower);
    c.board.CompleteVectorFactor =
        v.Float(card, "CompleteVectorFactor", c.board.CompleteVectorFactor);
    c.board.speed = v.Float(card, "_speed", c.board.speed);
    glm::vec3 cardSize = v.Vector3(
        card, "size", glm::vec3(c.board.cardSize.x, c.board.cardThickness, c.board.cardSize.y));
    c.board.cardSize = glm::vec2(cardSize.x, cardSize.z);
    c.board.cardThickness = cardSize.y;
    c.board.letterTextColor = v.Color(card, "textColor", c.board.letterTextColor);
    c.board.letterTextSize = v.Float(card, "textSize", c.board.letterTextSize);
    c.board.outlineColor = v.Color(card, "outlineColor", c.board.outlineColor);
    c.board.outlineWidth = v.Float(card, "outlineWidth", c.board.outlineWidth);

    const std::string cell = "GridElementHandler";
    c.board.OpenableColor = v.Color(cell, "OpenableColor", c.board.OpenableColor);
    c.board.UnopenableColor = v.Color(cell, "UnopenableColor", c.board.UnopenableColor);
    c.board.areaFill = v.Float(cell, "areaFill", c.board.areaFill);
    c.board.startLetterHeight = v.Float(cell, "startLetterHeight", c.board.startLetterHeight);
    c.board.priceTextColor = v.Color(cell, "priceTextColor", c.board.priceTextColor);
    c.board.priceTextSize = v.Float(cell, "priceTextSize", c.board.priceTextSize);
    c.board.lockSize = v.Float(cell, "lockSize", c.board.lockSize);

    const std::string grid = "GridManager";
    c.board.blockIndex = v.Int(grid, "blockIndex", c.board.blockIndex);
    c.board.isGivenNecessaryLetter =
        v.Bool(grid, "isGivenNecessaryLetter", c.board.isGivenNecessaryLetter);
    c.board.currentGridIndex = v.Int(grid, "currentGridIndex", c.board.currentGridIndex);
    c.board.containerPosition = v.Vector3(grid, "containerPosition", c.board.containerPosition);
    c.board.containerEuler = v.Vector3(grid, "containerEuler", c.board.containerEuler);
    c.board.containerScale = v.Float(grid, "containerScale", c.board.containerScale);

    const std::string words = "WordAreaManager";
    c.wordArea.GoldFactor = v.Int(words, "GoldFactor", c.wordArea.GoldFactor);
    c.wordArea.containerPosition =
        v.Vector3(words, "containerPosition", c.wordArea.containerPosition);
    c.wordArea.containerEuler = v.Vector3(words, "containerEuler", c.wordArea.containerEuler);

    const std::string slot = "WordHandler";
    c.wordArea.slotColor = v.Color(slot, "slotColor", c.wordArea.slotColor);
    c.wordArea.lockedSlotColor = v.Color(slot, "lockedSlotColor", c.wordArea.lockedSlotColor);
    c.wordArea.lockTextColor = v.Color(slot, "lockTextColor", c.wordArea.lockTextColor);
    c.wordArea.lockTextSize = v.Float(slot, "lockTextSize", c.wordArea.lockTextSize);
    c.wordArea.slotFill = v.Float(slot, "slotFill", c.wordArea.slotFill);
    c.wordArea.letterHeight = v.Float(slot, "letterHeight", c.wordArea.letterHeight);

    errors = v.errors();
    // A batch of no cards would leave the pool unable to hand one out.
    if (c.board.maxLetter < 1) {
        errors.push_back("scene.json: " + pool + ", field _maxLetter: is " +
                         std::to_string(c.board.maxLetter) + ", expected 1 or more");
    }
    // A negative factor would take currency for every completed word.
    if (c.wordArea.GoldFactor < 0) {
        errors.push_back("scene.json: " + words + ", field GoldFactor: is " +
                         std::to_string(c.wordArea.GoldFactor) + ", expected 0 or more");
    }
    if (!(c.wordArea.slotFill > 0.0f && c.wordArea.slotFill <= 1.0f)) {
        errors.push_back("scene.json: " + slot + ", field slotFill: is " +
                         std::to_string(c.wordArea.slotFill) + ", expected more than 0, at most 1");
    }
    return errors.empty();
}

}  // namespace Zephyrtiles
