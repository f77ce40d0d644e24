#include "scenes/SceneConfig.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "scenes/GameSession.h"

namespace Zephyrtiles {
namespace {

using nlohmann::json;

// Three levels, and the level bounds set within them, so that each case breaks one thing.
GameAssets ThreeLevels(const json& sceneValues) {
    GameAssets assets;
    for (int i = 0; i < 3; ++i) assets.levels.push_back(std::make_shared<LevelData>());
    assets.sceneValues =
        json::parse(R"({"CanvasController": {"maxLevel": 2, "loopStartLevel": 1}})");
    assets.sceneValues.merge_patch(sceneValues);
    return assets;
}

TEST(SceneConfig, ABrokenValueStopsTheStartNamingTheFileComponentAndField) {
    struct Case {
        const char* what;
        const char* values;
        const char* message;  // what follows "scene.json: "
    };
    const Case cases[] = {
        {"a whole number as text", R"({"CanvasController": {"loopStartLevel": "1"}})",
         "CanvasController, field loopStartLevel: expected a whole number"},
        {"a fraction for a whole number", R"({"LetterPoolManager": {"_minLetter": 2.5}})",
         "LetterPoolManager, field _minLetter: expected a whole number"},
        {"a number for a flag", R"({"CanvasController": {"hasCurrency": 1}})",
         "CanvasController, field hasCurrency: expected true or false"},
        {"a number as text", R"({"LetterHandler": {"JumpPower": "1.2"}})",
         "LetterHandler, field JumpPower: expected a number"},
        {"a name that is not text", R"({"DataManager": {"saveBaseName": 7}})",
         "DataManager, field saveBaseName: expected a string"},
        {"a colour of three parts", R"({"Theme": {"panel": [0.1, 0.2, 0.3]}})",
         "Theme, field panel: expected a colour [r, g, b, a]"},
        {"a colour part above 1", R"({"Theme": {"accent": [0.5, 0.5, 1.01, 1]}})",
         "Theme, field accent: colour parts must be numbers from 0 to 1"},
        {"a colour part below 0", R"({"WordHandler": {"slotColor": [0.5, -0.1, 0.5, 1]}})",
         "WordHandler, field slotColor: colour parts must be numbers from 0 to 1"},
        {"a colour in bytes", R"({"DataManager": {"LetterColor": [255, 128, 0, 255]}})",
         "DataManager, field LetterColor: colour parts must be numbers from 0 to 1"},
        {"a colour part as text", R"({"Theme": {"bin": [0, 0, "0", 1]}})",
         "Theme, field bin: colour parts must be numbers from 0 to 1"},
        {"a vector of two", R"({"GridManager": {"containerEuler": [0, 90]}})",
         "GridManager, field containerEuler: expected a vector [x, y, z]"},
        {"a vector part as text", R"({"LetterPoolManager": {"position": [0, "0", -7]}})",
         "LetterPoolManager, field position: expected a vector of numbers"},
        {"a curve without keys", R"({"CanvasController": {"scaleUpCurve": []}})",
         "CanvasController, field scaleUpCurve: expected a curve [[time, value], ...]"},
        {"a curve key of three numbers",
         R"({"CanvasController": {"scaleUpCurve": [[0, 0], [1, 1, 0]]}})",
         "CanvasController, field scaleUpCurve: key 1: expected [time, value] or [time, value, "
         "inTangent, outTangent]"},
        {"a curve key past 1", R"({"CanvasController": {"scaleDownCurve": [[0, 1], [1.5, 0]]}})",
         "CanvasController, field scaleDownCurve: key 1: time must be from 0 to 1"},
        {"curve keys out of order",
         R"({"CanvasController": {"scaleDownCurve": [[0.5, 1], [0.5, 0]]}})",
         "CanvasController, field scaleDownCurve: key 1: times must rise from key to key"},
        {"a component that is not an object", R"({"WordHandler": 3})",
         "WordHandler: expected an object of field values"},
        {"maxLevel past the last level", R"({"CanvasController": {"maxLevel": 3}})",
         "CanvasController, field maxLevel: is 3, expected 0 to 2 (an index into the level list)"},
        {"a negative maxLevel", R"({"CanvasController": {"maxLevel": -1}})",
         "CanvasController, field maxLevel: is -1, expected 0 to 2"},
        {"a misspelt field", R"({"CanvasController": {"maxLevle": 2}})",
         "CanvasController, field maxLevle: not a field of CanvasController; its fields are "
         "maxLevel, loopStartLevel, isFixedLevel, fixedLevel, hasLevelInfo, hasLevelSlider, "
         "hasCurrency, currencyTextAnimScale, remainCardCount, scaleUpCurve, scaleDownCurve and "
         "swipeAnimSpeed"},
        {"a field in the wrong case", R"({"WordAreaManager": {"goldFactor": 5}})",
         "WordAreaManager, field goldFactor: not a field of WordAreaManager"},
        {"a field of another component", R"({"GridManager": {"GoldFactor": 5}})",
         "GridManager, field GoldFactor: not a field of GridManager"},
        {"a misspelt component", R"({"WordAreaManger": {"GoldFactor": 5}})",
         "WordAreaManger: not a component with scene values; those are CanvasController, "
         "DataManager, Theme, LetterPoolManager"},
        {"an alphabet of 25 letters in 26 bytes",
         R"({"DataManager": {"alphabetText": "ABCDEFGHIJKLMNOPQRSTUVWX\u00DC"}})",
         "DataManager, field alphabetText: holds 25 letters, expected at least 26"},
        {"an alphabet letter beyond 16 bits",
         R"({"DataManager": {"alphabetText": "ABCDEFGHIJKLMNOPQRSTUVWXYZ\uD83D\uDE00"}})",
         "DataManager, field alphabetText: letter 26 needs more than 16 bits"},
        {"a check on a value read", R"({"LetterPoolManager": {"_maxLetter": 0}})",
         "LetterPoolManager, field _maxLetter: is 0, expected 1 or more"},
        {"a sweep that stands still", R"({"CanvasController": {"swipeAnimSpeed": 0}})",
         "CanvasController, field swipeAnimSpeed: expected more than 0"},
        {"a sweep speed as text", R"({"CanvasController": {"swipeAnimSpeed": "400"}})",
         "CanvasController, field swipeAnimSpeed: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneConfig config;
        std::string error;
        EXPECT_FALSE(GameSession::ReadConfig(ThreeLevels(json::parse(c.values)), "scene.json",
                                             config, error));
        const std::string expected = std::string("scene.json: ") + c.message;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    }
}

TEST(SceneConfig, AValueSetsItsMemberAndTheLastLevelIsAValidBound) {
    SceneConfig config;
    std::string error;
    ASSERT_TRUE(
        GameSession::ReadConfig(ThreeLevels(json::parse(R"({"LetterHandler": {"size": [1, 2, 3]},
                                    "Theme": {"bin": [0, 0.5, 1, 1]},
                                    "CanvasController": {"scaleUpCurve": [[0, 0], [1, 2, 3, 4]]}})")),
                                "scene.json", config, error))
        << error;
    EXPECT_EQ(config.hud.maxLevel, 2);
    EXPECT_EQ(config.hud.loopStartLevel, 1);
    EXPECT_EQ(config.board.cardSize, glm::vec3(1, 2, 3));
    EXPECT_EQ(config.theme.bin, glm::vec4(0, 0.5f, 1, 1));
    EXPECT_EQ(config.theme.panel, SceneConfig{}.theme.panel) << "left out: keeps its default";
    const auto& keys = config.hud.scaleUpCurve.keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].inTangent, 0.0f) << "a key of two numbers is flat";
    EXPECT_EQ(keys[1].value, 2.0f);
    EXPECT_EQ(keys[1].inTangent, 3.0f);
    EXPECT_EQ(keys[1].outTangent, 4.0f);
}

}  // namespace
}  // namespace Zephyrtiles
