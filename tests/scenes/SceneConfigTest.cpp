/*
 * Feeds small JSON snippets through GameSession::ReadConfig and checks either the error text it
 * gives or the SceneConfig it fills. ThreeLevels builds the input in memory: it lays a snippet
 * over a valid base, so a failure can be traced to the snippet. One test walks a table of bad
 * snippets, and the other two read good ones and check where the values land and what fields left
 * out become. The checks cover types, ranges, key order, misspelt names and bounds that depend on
 * the number of levels.
 */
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
    // The level objects stay default-built because it is their number that matters here: three
    // levels make 0 to 2 the valid indices, which is the range the maxLevel errors quote.
    for (int i = 0; i < 3; ++i) assets.levels.push_back(std::make_shared<LevelData>());
    // The base has to pass by itself, or a case could fail on a bound it never meant to touch.
    // With three levels, 2 is the highest index allowed.
    assets.sceneValues =
        json::parse(R"({"CanvasController": {"maxLevel": 2, "loopStartLevel": 1}})");
    // A merge patch goes into nested objects, so a case that sets just loopStartLevel keeps the
    // base maxLevel of 2. Arrays and plain values are replaced whole: a curve in a case is the
    // complete curve, and "WordHandler": 3 puts a number where an object belongs.
    assets.sceneValues.merge_patch(sceneValues);
    return assets;
}

// A row passes when the read is refused and the error starts with the file name and the row's
// message. The wording is part of what is tested, so rewording an error, or adding a
// CanvasController field to the list its error quotes, means editing the rows here.
TEST(SceneConfig, ABrokenValueStopsTheStartNamingTheFileComponentAndField) {
    struct Case {
        // Label shown with a failure, since all rows share the same assertions.
        const char* what;
        // JSON text laid over the base of ThreeLevels, so it holds just the fields the row is
        // about.
        const char* values;
        // It may stop before the real message ends: the row for a negative maxLevel leaves out the
        // note about the level list that the row for 3 spells out.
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
         "maxLevel, loopStartLevel, loopAfterLastLevel, isFixedLevel, fixedLevel, hasLevelInfo, "
         "hasLevelSlider, hasCurrency, hasAccuracySlider, hasStars, currencyTextAnimScale, "
         "remainCardCount, "
         "scaleUpCurve, scaleDownCurve and swipeAnimSpeed"},
        {"a field in the wrong case", R"({"WordAreaManager": {"goldFactor": 5}})",
         "WordAreaManager, field goldFactor: not a field of WordAreaManager"},
        {"a field of another component", R"({"GridManager": {"GoldFactor": 5}})",
         "GridManager, field GoldFactor: not a field of GridManager"},
        {"a misspelt component", R"({"WordAreaManger": {"GoldFactor": 5}})",
         "WordAreaManger: not a component with scene values; those are CanvasController, "
         "DataManager, Theme, ThemeManager, LetterPoolManager"},
        {"an alphabet of 25 letters in 26 bytes",
         R"({"DataManager": {"alphabetText": "ABCDEFGHIJKLMNOPQRSTUVWX\u00DC"}})",
         "DataManager, field alphabetText: holds 25 letters, expected at least 26"},
        {"an alphabet letter beyond 16 bits",
         R"({"DataManager": {"alphabetText": "ABCDEFGHIJKLMNOPQRSTUVWXYZ\uD83D\uDE00"}})",
         "DataManager, field alphabetText: letter 26 needs more than 16 bits"},
        {"a check on a value read", R"({"LetterPoolManager": {"_maxLetter": 0}})",
         "LetterPoolManager, field _maxLetter: is 0, expected 1 to 1024"},
        {"no colour preset", R"({"ThemeManager": {"colorPresets": []}})",
         "ThemeManager, field colorPresets: is empty, expected one preset or more"},
        {"presets that are not a list", R"({"ThemeManager": {"colorPresets": {}}})",
         "ThemeManager, field colorPresets: expected a list [...]"},
        {"a preset that is not an object", R"({"ThemeManager": {"colorPresets": [3]}})",
         "ThemeManager, field colorPresets: entry 0: expected a colour preset, an object of "
         "lightBaseShapeColor, darkBaseShapeColor, backgroundColor and UIColor"},
        {"a misspelt preset field", R"({"ThemeManager": {"colorPresets": [{"UIColour": []}]}})",
         "ThemeManager, field colorPresets: entry 0: UIColour: not a field of a colour preset; "
         "its fields are lightBaseShapeColor, darkBaseShapeColor, backgroundColor and UIColor"},
        {"a preset field left out",
         R"({"ThemeManager": {"colorPresets": [{"lightBaseShapeColor": [1, 1, 1, 1]}]}})",
         "ThemeManager, field colorPresets: entry 0: darkBaseShapeColor: missing"},
        {"a preset colour of three parts",
         R"({"ThemeManager": {"colorPresets": [{"lightBaseShapeColor": [1, 1, 1]}]}})",
         "ThemeManager, field colorPresets: entry 0: lightBaseShapeColor: expected a colour"},
        {"gradient keys out of order",
         R"({"ThemeManager": {"themePresets": [{"trail": [[0.5, [1, 1, 1, 1]], [0.5, [1, 1, 1, 0]]]}]}})",
         "ThemeManager, field themePresets: entry 0: trail: key 1: times must rise from key to "
         "key"},
        {"a gradient key without its colour",
         R"({"ThemeManager": {"themePresets": [{"trail": [[0.0]]}]}})",
         "ThemeManager, field themePresets: entry 0: trail: key 0: expected [time, [r, g, b, a]]"},
        {"a gradient colour part above 1",
         R"({"ThemeManager": {"themePresets": [{"trail": [[0, [1, 1, 2, 1]]]}]}})",
         "ThemeManager, field themePresets: entry 0: trail: key 0: colour parts must be numbers "
         "from 0 to 1"},
        {"a sprite name that is not text", R"({"ThemeManager": {"baseShadows": ["shadow", 3]}})",
         "ThemeManager, field baseShadows: entry 1: expected a string"},
        {"a sweep that stands still", R"({"CanvasController": {"swipeAnimSpeed": 0}})",
         "CanvasController, field swipeAnimSpeed: expected more than 0"},
        {"a sweep speed as text", R"({"CanvasController": {"swipeAnimSpeed": "400"}})",
         "CanvasController, field swipeAnimSpeed: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so neither values nor an error text from the row before can
        // carry over.
        SceneConfig config;
        std::string error;
        // An EXPECT rather than an ASSERT, so one wrong row does not hide the results of those
        // after it. The name "scene.json" is passed in to head the message; the values themselves
        // come from memory.
        EXPECT_FALSE(GameSession::ReadConfig(ThreeLevels(json::parse(c.values)), "scene.json",
                                             config, error));
        const std::string expected = std::string("scene.json: ") + c.message;
        // Compares the start of the error at the length of the expected text. An error shorter
        // than that, even an empty one, is returned whole by substr and simply compares unequal.
        // The full error is printed on a mismatch.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    }
}

// The accepted side of the limits in the table above: maxLevel equal to the last index, colour
// parts of exactly 0 and 1, and curve times of exactly 0 and 1.
TEST(SceneConfig, AValueSetsItsMemberAndTheLastLevelIsAValidBound) {
    SceneConfig config;
    std::string error;
    // The read must succeed before the members are worth looking at, so a failure ends the test
    // here and prints the error.
    ASSERT_TRUE(
        GameSession::ReadConfig(ThreeLevels(json::parse(R"({"LetterHandler": {"size": [1, 2, 3]},
                                    "Theme": {"bin": [0, 0.5, 1, 1]},
                                    "CanvasController": {"scaleUpCurve": [[0, 0], [1, 2, 3, 4]]}})")),
                                "scene.json", config, error))
        << error;
    // This and loopStartLevel come from the base in ThreeLevels, which shows that the snippet's
    // CanvasController object was merged into it and did not replace it.
    EXPECT_EQ(config.hud.maxLevel, 2);
    EXPECT_EQ(config.hud.loopStartLevel, 1);
    // The JSON name and the member differ: LetterHandler's size is stored as the board's cardSize.
    EXPECT_EQ(config.board.cardSize, glm::vec3(1, 2, 3));
    EXPECT_EQ(config.theme.bin, glm::vec4(0, 0.5f, 1, 1));
    // Compared with a default-built SceneConfig, so the test needs no change when the default
    // colour does.
    EXPECT_EQ(config.theme.panel, SceneConfig{}.theme.panel) << "left out: keeps its default";
    const auto& keys = config.hud.scaleUpCurve.keys();
    // Stops the test before keys[0] and keys[1] are read from a list that is too short.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].inTangent, 0.0f) << "a key of two numbers is flat";
    // The key [1, 2, 3, 4] is time, value, inTangent and outTangent. Its value of 2 is accepted
    // because the limit of 0 to 1 applies to the time.
    EXPECT_EQ(keys[1].value, 2.0f);
    EXPECT_EQ(keys[1].inTangent, 3.0f);
    EXPECT_EQ(keys[1].outTangent, 4.0f);
}

// Reads twice into the same config: first with preset lists given, then with the ThemeManager left
// out, where one preset has to be built from the Theme colours.
TEST(SceneConfig, ThemePresetsAreReadInOrderAndWithoutThemLeftOutTheThemeColoursStay) {
    SceneConfig config;
    std::string error;
    ASSERT_TRUE(GameSession::ReadConfig(ThreeLevels(json::parse(R"({"ThemeManager": {
        "colorPresets": [
            {"lightBaseShapeColor": [1, 1, 1, 1], "darkBaseShapeColor": [0, 0, 0, 1],
             "backgroundColor": [0.1, 0.1, 0.1, 1], "UIColor": [0.2, 0.2, 0.2, 1]},
            {"lightBaseShapeColor": [1, 1, 1, 1], "darkBaseShapeColor": [0, 0, 0, 1],
             "backgroundColor": [0.3, 0.3, 0.3, 1], "UIColor": [0.4, 0.4, 0.4, 1]}],
        "themePresets": [{"trail": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 0]]],
                          "glow": [[0.5, [0, 1, 0, 1]]]}],
        "baseCornerSprites": ["corner"], "baseShadows": []}})")),
                                        "scene.json", config, error))
        << error;
    const SceneConfig::Themes& themes = config.themeManager;
    ASSERT_EQ(themes.colorPresets.size(), 2u);
    // Exact comparison holds because 0.1 from the JSON narrows to the same float as 0.1f. The two
    // presets use different greys for background and UI, 0.1 and 0.2 against 0.3 and 0.4, so a
    // swap of entries or of fields would show.
    EXPECT_EQ(themes.colorPresets[0].backgroundColor, glm::vec4(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(themes.colorPresets[1].UIColor, glm::vec4(0.4f, 0.4f, 0.4f, 1));
    ASSERT_EQ(themes.themePresets.size(), 1u);
    // Refers into the config's own list, so it is used up before the second read, which may
    // replace that list.
    const auto& trail = themes.themePresets[0].trail.colorKeys;
    ASSERT_EQ(trail.size(), 2u);
    EXPECT_EQ(trail[1].time, 1.0f);
    EXPECT_EQ(trail[1].color, glm::vec4(0, 0, 1, 0));
    // A single key at 0.5 is a valid gradient; it need not start at 0 or reach 1.
    EXPECT_EQ(themes.themePresets[0].glow.colorKeys[0].time, 0.5f);
    EXPECT_EQ(themes.baseCornerSprites, std::vector<std::string>{"corner"});
    // An empty list of shadows is accepted, unlike an empty colorPresets, which the table above
    // expects to be refused.
    EXPECT_TRUE(themes.baseShadows.empty());

    // Left out, the one preset keeps the panel and background the file sets.
    ASSERT_TRUE(GameSession::ReadConfig(
        ThreeLevels(json::parse(R"({"Theme": {"panel": [0.5, 0.6, 0.7, 0.8]}})")), "scene.json",
        config, error))
        << error;
    // The config held two presets from the first read, so a count of one shows that they were
    // neither kept nor added to.
    ASSERT_EQ(config.themeManager.colorPresets.size(), 1u);
    // The panel colour of the Theme becomes the preset's UIColor.
    EXPECT_EQ(config.themeManager.colorPresets[0].UIColor, glm::vec4(0.5f, 0.6f, 0.7f, 0.8f));
    // This snippet sets no background, so the preset is compared with whatever background the same
    // config ended up with.
    EXPECT_EQ(config.themeManager.colorPresets[0].backgroundColor, config.theme.background);
}

}  // namespace
}  // namespace Zephyrtiles
