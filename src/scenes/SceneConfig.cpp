/*
 * Fills a SceneConfig from parsed scene data and decides whether the game may start with it. A
 * table pairs component and field names with pointers to the config's members; SceneValues writes
 * through those pointers, and the checks then test the members themselves, so initial values and
 * values from the file pass the same tests. The reading must come first, because two of the checks
 * also derive members from what was read. Failures are gathered in the SceneValues and do not stop
 * the work, so one start reports them together. The palette is a plain copy of colours out of the
 * finished config.
 */
#include "scenes/SceneConfig.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "scenes/AssetLimits.h"

namespace Zephyrtiles {

namespace {

// Every scene value: the component it is set on, its field in scene.json and the member that
// holds it. A value the file leaves out keeps the member's initial value.
std::vector<SceneValues::Row> Rows(SceneConfig& c) {
    // The rows point into c, so c must stay where it is for as long as the table is used. A row is
    // identified by component and field together: "_animScaleSize" occurs under three components
    // and "containerPosition" under two. The type of the member pointer picks the conversion, so a
    // member of a new type needs a Convert overload in SceneValues.cpp as well as a row here.
    return {
        {"CanvasController", "maxLevel", &c.hud.maxLevel},
        {"CanvasController", "loopStartLevel", &c.hud.loopStartLevel},
        {"CanvasController", "loopAfterLastLevel", &c.hud.loopAfterLastLevel},
        {"CanvasController", "isFixedLevel", &c.hud.isFixedLevel},
        {"CanvasController", "fixedLevel", &c.hud.fixedLevel},
        {"CanvasController", "hasLevelInfo", &c.hud.hasLevelInfo},
        {"CanvasController", "hasLevelSlider", &c.hud.hasLevelSlider},
        {"CanvasController", "hasCurrency", &c.hud.hasCurrency},
        {"CanvasController", "hasAccuracySlider", &c.hud.hasAccuracySlider},
        {"CanvasController", "hasStars", &c.hud.hasStars},
        {"CanvasController", "currencyTextAnimScale", &c.hud.currencyTextAnimScale},
        {"CanvasController", "remainCardCount", &c.hud.remainCardCount},
        {"CanvasController", "scaleUpCurve", &c.hud.scaleUpCurve},
        {"CanvasController", "scaleDownCurve", &c.hud.scaleDownCurve},
        {"CanvasController", "swipeAnimSpeed", &c.hud.swipeAnimSpeed},

        {"DataManager", "saveBaseName", &c.data.saveBaseName},
        {"DataManager", "alphabetText", &c.data.alphabet},
        {"DataManager", "LetterColor", &c.data.letterColor},

        {"Theme", "background", &c.theme.background},
        {"Theme", "panel", &c.theme.panel},
        {"Theme", "hudText", &c.theme.hudText},
        {"Theme", "accent", &c.theme.accent},
        {"Theme", "sliderBack", &c.theme.sliderBack},
        {"Theme", "sliderFill", &c.theme.sliderFill},
        {"Theme", "dealButton", &c.theme.dealButton},
        {"Theme", "hammerButton", &c.theme.hammerButton},
        {"Theme", "checkButton", &c.theme.checkButton},
        {"Theme", "bin", &c.theme.bin},
        {"Theme", "buttonText", &c.theme.buttonText},
        {"Theme", "dialog", &c.theme.dialog},
        {"Theme", "dialogText", &c.theme.dialogText},
        {"Theme", "stockArea", &c.theme.stockArea},

        {"ThemeManager", "themePresets", &c.themeManager.themePresets},
        {"ThemeManager", "colorPresets", &c.themeManager.colorPresets},
        {"ThemeManager", "baseCornerSprites", &c.themeManager.baseCornerSprites},
        {"ThemeManager", "baseShadows", &c.themeManager.baseShadows},

        {"LetterPoolManager", "_maxLetter", &c.board.maxLetter},
        {"LetterPoolManager", "_minLetter", &c.board.minLetter},
        {"LetterPoolManager", "LetterCardHeight", &c.board.LetterCardHeight},
        {"LetterPoolManager", "LetterZFactor", &c.board.LetterZFactor},
        {"LetterPoolManager", "position", &c.board.poolPosition},

        {"LetterHandler", "JumpPower", &c.board.JumpPower},
        {"LetterHandler", "CompleteVectorFactor", &c.board.CompleteVectorFactor},
        {"LetterHandler", "_speed", &c.board.speed},
        {"LetterHandler", "size", &c.board.cardSize},
        {"LetterHandler", "textColor", &c.board.letterTextColor},
        {"LetterHandler", "textSize", &c.board.letterTextSize},
        {"LetterHandler", "outlineColor", &c.board.outlineColor},
        {"LetterHandler", "outlineWidth", &c.board.outlineWidth},

        {"GridElementHandler", "OpenableColor", &c.board.OpenableColor},
        {"GridElementHandler", "UnopenableColor", &c.board.UnopenableColor},
        {"GridElementHandler", "areaFill", &c.board.areaFill},
        {"GridElementHandler", "startLetterHeight", &c.board.startLetterHeight},
        {"GridElementHandler", "priceTextColor", &c.board.priceTextColor},
        {"GridElementHandler", "priceTextSize", &c.board.priceTextSize},
        {"GridElementHandler", "lockSize", &c.board.lockSize},

        {"GridManager", "blockIndex", &c.board.blockIndex},
        {"GridManager", "isGivenNecessaryLetter", &c.board.isGivenNecessaryLetter},
        {"GridManager", "currentGridIndex", &c.board.currentGridIndex},
        {"GridManager", "containerPosition", &c.board.containerPosition},
        {"GridManager", "containerEuler", &c.board.containerEuler},
        {"GridManager", "containerScale", &c.board.containerScale},

        {"WordAreaManager", "GoldFactor", &c.wordArea.GoldFactor},
        {"WordAreaManager", "containerPosition", &c.wordArea.containerPosition},
        {"WordAreaManager", "containerEuler", &c.wordArea.containerEuler},

        {"WordHandler", "slotColor", &c.wordArea.slotColor},
        {"WordHandler", "lockedSlotColor", &c.wordArea.lockedSlotColor},
        {"WordHandler", "lockTextColor", &c.wordArea.lockTextColor},
        {"WordHandler", "lockTextSize", &c.wordArea.lockTextSize},
        {"WordHandler", "slotFill", &c.wordArea.slotFill},
        {"WordHandler", "letterHeight", &c.wordArea.letterHeight},

        {"HammerController", "_animScaleSize", &c.input.hammerAnimScaleSize},
        {"HammerController", "_animDuration", &c.input.hammerAnimDuration},
        {"HammerController", "TotalHammerCount", &c.input.TotalHammerCount},
        {"HammerController", "ExtraHammerCount", &c.input.ExtraHammerCount},
        {"HammerController", "ExtraHammerStartCost", &c.input.ExtraHammerStartCost},
        {"HammerController", "ExtraHammerCostIncreaseFactor",
         &c.input.ExtraHammerCostIncreaseFactor},
        {"DealButtonController", "_animScaleSize", &c.input.dealAnimScaleSize},
        {"DealButtonController", "_animDuration", &c.input.dealAnimDuration},
        {"DealButtonController", "TotalLetterCount", &c.input.TotalLetterCount},
        {"DealButtonController", "ExtraLetterCount", &c.input.ExtraLetterCount},
        {"DealButtonController", "ExtraLetterStartCost", &c.input.ExtraLetterStartCost},
        {"DealButtonController", "ExtraLetterCostIncreaseFactor",
         &c.input.ExtraLetterCostIncreaseFactor},
        {"TutorialManager", "TutorialStartDelay", &c.input.TutorialStartDelay},
        {"TutorialManager", "FirstLetter", &c.input.FirstLetter},
        {"TutorialManager", "SecondLetter", &c.input.SecondLetter},
        {"TutorialManager", "ThirdLetter", &c.input.ThirdLetter},

        {"CheckButtonController", "_animScaleSize", &c.check.animScaleSize},
        {"CheckButtonController", "_animDuration", &c.check.animDuration},
        {"ParticlePoolManager", "_maxCount", &c.check.particleMaxCount},
        {"CoinManager", "maxCoins", &c.check.maxCoins},
        {"CoinManager", "minAnimDuration", &c.check.minAnimDuration},
        {"CoinManager", "maxAnimDuration", &c.check.maxAnimDuration},
        {"CoinManager", "easeType", &c.check.easeTypeName},
        {"CoinManager", "spread", &c.check.spread},
        {"CoinManager", "goldIcon", &c.check.goldIcon},
        {"CoinManager", "gemIcon", &c.check.gemIcon},
        {"CoinManager", "coinSize", &c.check.coinSize},
    };
}

// A whole-number value's bounds. A value below them would hand out uses, currency or cards
// instead of counting them; one above them would fill memory with objects never shown, or
// bring a level's sums near overflow.
struct Bound {
    // The two names only go into the message and are not looked up, so they have to be spelt as in
    // Rows for an author to find the value.
    const char* component;
    const char* field;
    // A copy made when the list is built, which is why the bounds can only be checked after the
    // values have been read.
    int value;
    // Both ends are allowed values.
    int low;
    int high;
};

// Goes through the whole list instead of stopping at the first value out of range, so an author
// sees each of them in one run. With a low of 1, a value of 0 is reported as "is 0, expected 1 to"
// and the high bound.
void CheckBounds(SceneValues& values, std::initializer_list<Bound> bounds) {
    for (const Bound& b : bounds) {
        if (b.value >= b.low && b.value <= b.high)
            continue;
        values.Fail(b.component, b.field,
                    "is " + std::to_string(b.value) + ", expected " + std::to_string(b.low) +
                        " to " + std::to_string(b.high));
    }
}

// A whole number in Rows gets a range only when it is listed here too; adding the row alone checks
// no more than that it fits an int. Values the file left out are tested as well, so changing an
// initial value in the header must respect these ranges.
void CheckCounts(SceneValues& values, const SceneConfig& c) {
    // kCards bounds the numbers of objects that pools create, kCount the uses, batches and prices
    // that take part in sums.
    constexpr int kCards = AssetLimits::kMostCards;
    constexpr int kCount = AssetLimits::kMostCount;
    // The coin pool may be 0, unlike the two pools above it in the list, and so may the counts and
    // costs: a cost increase of 0, for example, is accepted.
    CheckBounds(
        values,
        {
            // A batch or a fill of nothing would leave its pool unable to hand one out.
            {"LetterPoolManager", "_maxLetter", c.board.maxLetter, 1, kCards},
            {"ParticlePoolManager", "_maxCount", c.check.particleMaxCount, 1, kCards},
            {"CoinManager", "maxCoins", c.check.maxCoins, 0, kCards},
            {"WordAreaManager", "GoldFactor", c.wordArea.GoldFactor, 0, kCount},
            {"HammerController", "TotalHammerCount", c.input.TotalHammerCount, 0, kCount},
            {"HammerController", "ExtraHammerCount", c.input.ExtraHammerCount, 0, kCount},
            {"HammerController", "ExtraHammerStartCost", c.input.ExtraHammerStartCost, 0, kCount},
            {"HammerController", "ExtraHammerCostIncreaseFactor",
             c.input.ExtraHammerCostIncreaseFactor, 0, kCount},
            {"DealButtonController", "TotalLetterCount", c.input.TotalLetterCount, 0, kCount},
            {"DealButtonController", "ExtraLetterCount", c.input.ExtraLetterCount, 0, kCount},
            {"DealButtonController", "ExtraLetterStartCost", c.input.ExtraLetterStartCost, 0,
             kCount},
            {"DealButtonController", "ExtraLetterCostIncreaseFactor",
             c.input.ExtraLetterCostIncreaseFactor, 0, kCount},
        });
}

// The eases a scene may choose for the coin flight, by the names authors write.
bool EaseByName(const std::string& name, Engine::Ease& ease) {
    // Names must match exactly, capitals included: "InBack" is found, "inBack" is not. An ease
    // missing from this table cannot be chosen in a scene, even if Engine::Ease has it.
    static const std::pair<const char*, Engine::Ease> kEases[] = {
        {"Linear", Engine::Ease::Linear},       {"InSine", Engine::Ease::InSine},
        {"OutSine", Engine::Ease::OutSine},     {"InOutSine", Engine::Ease::InOutSine},
        {"InQuad", Engine::Ease::InQuad},       {"OutQuad", Engine::Ease::OutQuad},
        {"InOutQuad", Engine::Ease::InOutQuad}, {"InCubic", Engine::Ease::InCubic},
        {"OutCubic", Engine::Ease::OutCubic},   {"InOutCubic", Engine::Ease::InOutCubic},
        {"InBack", Engine::Ease::InBack},       {"OutBack", Engine::Ease::OutBack},
        {"InOutBack", Engine::Ease::InOutBack}, {"OutBounce", Engine::Ease::OutBounce},
    };
    for (const auto& [known, value] : kEases) {
        if (name == known) {
            // Written only on a match, so an unknown name leaves the caller's ease as it was.
            ease = value;
            return true;
        }
    }
    return false;
}

// Checks the coin flight and the check button, and turns the ease's name into the value. It takes
// the config by a reference it can change because easeType has no row of its own and is set from
// the file only here.
void CheckCheck(SceneValues& values, SceneConfig::Check& check) {
    // Stated as the negation of what is wanted, so that a NaN, which fails every comparison, is
    // refused too. The longest duration needs no test of its own, since it must be at least a
    // minimum that is 0 or more. A file that sets only minAnimDuration to 1.2 fails, because
    // maxAnimDuration keeps its initial 1.0.
    if (!(check.minAnimDuration >= 0.0f && check.minAnimDuration <= check.maxAnimDuration)) {
        values.Fail("CoinManager", "minAnimDuration",
                    "is " + std::to_string(check.minAnimDuration) +
                        ", expected 0 or more and at most maxAnimDuration");
    }
    // Runs when the file leaves the name out as well; the initial "InBack" then gives the value
    // easeType already has.
    if (!EaseByName(check.easeTypeName, check.easeType))
        values.Fail("CoinManager", "easeType", "\"" + check.easeTypeName + "\" is not an ease");
    // A duration of 0 is allowed.
    if (!(check.animDuration >= 0.0f))
        values.Fail("CheckButtonController", "_animDuration", "expected 0 or more");
}

// The theme applies the first colour preset, so there must be one.
void CheckThemes(SceneValues& values, SceneConfig& config) {
    // A reference, so that the assignment below changes the config and not a copy.
    std::vector<ThemeManager::ColorPreset>& presets = config.themeManager.colorPresets;
    // Asks whether the file names the field, because the list cannot tell: it starts with one
    // preset, so it is not empty when the file leaves it out.
    if (!values.Has("ThemeManager", "colorPresets")) {
        // The colours fill the preset by position, so their order matters: the two cell colours,
        // the background, the panel. They are taken after the reading, so a file that sets only
        // Theme's background gets that background in its preset and the initial values for the
        // other three.
        presets = {{config.board.OpenableColor, config.board.UnopenableColor,
                    config.theme.background, config.theme.panel}};
    } else if (presets.empty()) {
        // Reached when the file gives an empty list. A list that could not be converted left the
        // initial preset in place and has already been reported by the reading.
        values.Fail("ThemeManager", "colorPresets", "is empty, expected one preset or more");
    }
}

}  // namespace

// Gathers colours from four parts of the config into one value. The result is a copy, so later
// changes to the config do not reach it, and a colour added to Palette needs its own line here to
// be taken from the scene.
Palette SceneConfig::StandardPalette() const {
    Palette p;
    p.background = theme.background;
    p.panel = theme.panel;
    p.hudText = theme.hudText;
    p.accent = theme.accent;
    p.sliderBack = theme.sliderBack;
    p.sliderFill = theme.sliderFill;
    p.dealButton = theme.dealButton;
    p.hammerButton = theme.hammerButton;
    p.checkButton = theme.checkButton;
    p.bin = theme.bin;
    p.buttonText = theme.buttonText;
    p.dialog = theme.dialog;
    p.dialogText = theme.dialogText;
    p.stockArea = theme.stockArea;
    // From here on the colours belong to the board, the letter data and the word area, and many
    // have another name in the palette than in the scene file.
    p.cellOpenable = board.OpenableColor;
    p.cellUnopenable = board.UnopenableColor;
    p.priceText = board.priceTextColor;
    // The card's face comes from DataManager's LetterColor but its text from LetterHandler, so the
    // two are set in different components of the file.
    p.card = data.letterColor;
    p.cardText = board.letterTextColor;
    // The outline colour of a letter card serves as the palette's selection colour.
    p.selection = board.outlineColor;
    p.slot = wordArea.slotColor;
    p.lockedSlot = wordArea.lockedSlotColor;
    // The slot's text takes the colour of the lock text.
    p.slotText = wordArea.lockTextColor;
    return p;
}

// The config is filled in place even when the result is false: good values are set, broken ones
// keep their initial value or, if only a check refused them, the refused value. The caller must
// therefore not use the config after a false result.
bool SceneConfig::Read(SceneValues& values, SceneConfig& config, std::vector<std::string>& errors) {
    // Has to come before the checks, which look at members and not at the file. The table is a
    // temporary, so no pointer into config outlives this call through it.
    values.Read(Rows(config));
    CheckCounts(values, config);
    // The fill is a share of the cell's size, so 1 takes up the whole cell and is allowed, while 0
    // would leave a slot without width. The negated form refuses a NaN as well.
    if (!(config.wordArea.slotFill > 0.0f && config.wordArea.slotFill <= 1.0f)) {
        values.Fail(
            "WordHandler", "slotFill",
            "is " + std::to_string(config.wordArea.slotFill) + ", expected more than 0, at most 1");
    }
    // Needs the colours of both Theme and GridElementHandler to be final, as it may build a preset
    // from them.
    CheckThemes(values, config);
    // At no speed the hand would never reach its end, and backwards it would run off for ever.
    if (!(config.hud.swipeAnimSpeed > 0.0f))
        values.Fail("CanvasController", "swipeAnimSpeed", "expected more than 0");
    CheckCheck(values, config.check);
    // Replaces whatever the caller's list held. Problems from the reading come before those from
    // the checks, in the order they were found.
    errors = values.errors();
    return errors.empty();
}

}  // namespace Zephyrtiles
