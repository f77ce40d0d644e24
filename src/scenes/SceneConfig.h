#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/Ease.h"
#include "scenes/SceneValues.h"
#include "ui/Palette.h"

namespace Zephyrtiles {

// The scene values of the game's components, read from scene.json once at start-up and checked,
// so a broken value stops the start instead of surfacing mid-game.
//
// The initial values below are the only defaults a scene value has: the one a scene.json that
// leaves the value out gets. A component that carries a scene value starts it at the engine's
// neutral value (0, false, empty, Ease::Unset, a white colour, a scale of 1), and the scene
// composition always sets it from here as it builds the object, before the object's Awakes run.
struct SceneConfig {
    struct Hud {
        int maxLevel = 10;
        int loopStartLevel = 10;
        // A scene.json from before generated levels loops, as it always did.
        bool loopAfterLastLevel = true;
        bool isFixedLevel = false;
        int fixedLevel = 0;
        bool hasLevelInfo = true;
        bool hasLevelSlider = true;
        bool hasCurrency = true;
        // The win panel: stars on; the accuracy slider off, as the game never measures one.
        bool hasAccuracySlider = false;
        bool hasStars = true;
        glm::vec3 currencyTextAnimScale{1.0f};  // the counter text's resting scale is 0.82586
        int remainCardCount = 0;
        // Panels grow past full size and settle; they shrink away without a bounce.
        Engine::AnimationCurve scaleUpCurve{{{0.0f, 0.0f}, {0.7f, 1.08f}, {1.0f, 1.0f}}};
        Engine::AnimationCurve scaleDownCurve{{{0.0f, 1.0f}, {1.0f, 0.0f}}};
        float swipeAnimSpeed = 400.0f;  // the start tutorial's sweeping hand, canvas units a second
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
        glm::vec4 dealButton{0.38f, 0.60f, 0.86f, 1.0f};
        glm::vec4 hammerButton{0.90f, 0.58f, 0.33f, 1.0f};
        glm::vec4 checkButton{0.40f, 0.70f, 0.50f, 1.0f};
        glm::vec4 bin{0.55f, 0.60f, 0.66f, 1.0f};
        glm::vec4 buttonText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 dialog{0.96f, 0.96f, 0.93f,
                         1.0f};  // finish, purchase and onboarding panels: opaque
        glm::vec4 dialogText{0.16f, 0.19f, 0.25f, 1.0f};
        glm::vec4 stockArea{0.11f, 0.15f, 0.21f, 1.0f};  // the strip behind the word area
    } theme;

    // ThemeManager. Left out of the file, the colour presets are one that keeps the Theme's
    // panel and background (and the cells' two colours for the base shapes).
    struct Themes {
        std::vector<ThemeManager::ThemePreset> themePresets;
        std::vector<ThemeManager::ColorPreset> colorPresets{ThemeManager::ColorPreset{}};
        std::vector<std::string> baseCornerSprites;
        std::vector<std::string> baseShadows;
    } themeManager;

    // The board: letter cards and their pool, board cells and locks, the board manager.
    struct Board {
        // LetterPoolManager
        int maxLetter = 30;  // cards created by each batch, at least 1
        int minLetter = 10;
        float LetterCardHeight = 0.06f;             // stack step along +Y
        float LetterZFactor = 0.09f;                // stack step along +Z
        glm::vec3 poolPosition{0.0f, 0.0f, -7.0f};  // where idle cards wait and new ones start
        // LetterHandler (the letter card)
        float JumpPower = 1.2f;
        float CompleteVectorFactor = 2.0f;
        float speed = 0.3f;
        glm::vec3 cardSize{0.74f, 0.06f, 0.82f};  // width, thickness (along +Y), depth
        glm::vec4 letterTextColor{0.18f, 0.20f, 0.27f, 1.0f};
        float letterTextSize = 0.54f;
        glm::vec4 outlineColor{0.98f, 0.76f, 0.26f, 1.0f};
        float outlineWidth = 0.07f;
        // GridElementHandler (the board cell)
        glm::vec4 OpenableColor{0.45f, 0.74f, 0.50f, 1.0f};
        glm::vec4 UnopenableColor{0.27f, 0.36f, 0.49f, 1.0f};
        float areaFill = 0.95f;  // hexagon width as a share of the cell size
        float startLetterHeight = 0.05f;
        glm::vec4 priceTextColor{0.98f, 0.86f, 0.45f, 1.0f};
        float priceTextSize = 0.26f;
        float lockSize = 0.42f;
        // GridManager
        int blockIndex = 0;
        bool isGivenNecessaryLetter = false;
        int currentGridIndex = 0;
        glm::vec3 containerPosition{-0.47f, 0.0f, 1.40f};
        glm::vec3 containerEuler{0.0f, 90.0f,
                                 0.0f};  // a quarter turn: index order runs down the screen
        float containerScale = 1.0f;
    } board;

    // The word area: its manager and the slot template.
    struct WordArea {
        // WordAreaManager
        int GoldFactor = 5;  // currency per letter of a completed word
        // Turned a quarter so that slot 0 is on the left; the slots then meet the tutorial's hand.
        glm::vec3 containerPosition{0.575f, 0.0f, -3.70f};
        glm::vec3 containerEuler{0.0f, 90.0f, 0.0f};
        // WordHandler (the slot)
        glm::vec4 slotColor{0.27f, 0.34f, 0.45f, 1.0f};
        glm::vec4 lockedSlotColor{0.17f, 0.21f, 0.28f, 1.0f};
        glm::vec4 lockTextColor{0.72f, 0.76f, 0.82f, 1.0f};
        float lockTextSize = 0.31f;
        float slotFill = 0.92f;      // slot width as a share of the cell size
        float letterHeight = 0.05f;  // the card's point above the slot
    } wordArea;

    // The touch dispatcher's tools and the tutorial letters its gates compare.
    struct Input {
        // HammerController
        float hammerAnimScaleSize = 0.55f;  // Y scale of the button while hammer mode is on
        float hammerAnimDuration = 0.15f;
        int TotalHammerCount = 3;
        int ExtraHammerCount = 3;
        int ExtraHammerStartCost = 200;
        int ExtraHammerCostIncreaseFactor = 100;
        // DealButtonController
        float dealAnimScaleSize = 0.6f;  // Y scale of the button at the bottom of a press
        float dealAnimDuration = 0.12f;  // each half of the press
        int TotalLetterCount = 10;
        int ExtraLetterCount = 5;
        int ExtraLetterStartCost = 100;
        int ExtraLetterCostIncreaseFactor = 50;
        // TutorialManager: the tutorial level's word, in the order of its steps.
        // The hand points at the first, second and third letters as dealt; the swap of the
        // second and third then spells the level's word in the other order (TOW: TWO).
        float TutorialStartDelay = 2.0f;
        std::string FirstLetter = "T";
        std::string SecondLetter = "O";
        std::string ThirdLetter = "W";
    } input;

    // The word check and what a completed word sets off: the check button's press, the pooled
    // completion particles and the gold coins.
    struct Check {
        // CheckButtonController
        float animScaleSize = 0.7f;  // Y scale of the button at the bottom of a press
        float animDuration = 0.1f;   // seconds of each half of the press
        // ParticlePoolManager
        int particleMaxCount = 10;  // particles of each kind made by one fill, at least 1
        // CoinManager
        int maxCoins = 20;  // the whole coin pool
        float minAnimDuration = 0.5f;
        float maxAnimDuration = 1.0f;
        std::string easeTypeName = "InBack";
        Engine::Ease easeType = Engine::Ease::InBack;  // from easeTypeName
        float spread = 0.5f;
        std::string goldIcon = "coin";
        std::string gemIcon = "star_blue";
        float coinSize = 1.6f;  // the coin's sprite at scale 1; flights scale it down
    } check;

    // The scene's colours as the standard palette: the theme's, the board's and the word area's.
    Palette StandardPalette() const;

    // Reads every value; false with the messages (file, component, field) when any is broken.
    static bool Read(SceneValues& values, SceneConfig& config, std::vector<std::string>& errors);
};

}  // namespace Zephyrtiles
