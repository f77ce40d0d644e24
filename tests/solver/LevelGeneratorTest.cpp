#include "solver/LevelGenerator.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/RecordPrinting.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "solver/LevelRules.h"
#include "support/RunCommand.h"

namespace Zephyrtiles {
namespace {

namespace fs = std::filesystem;
using Engine::CalendarDate;

const fs::path kAssetDir = ZEPHYRTILES_ASSET_DIR;

// The shipped assets and their scene values, loaded once.
struct Shipped {
    GameAssets assets;
    SceneConfig config;
    std::string error;
};

const Shipped& ShippedAssets() {
    static const Shipped shipped = [] {
        Shipped s;
        if (GameAssetLoader::Load(kAssetDir, s.assets, s.error))
            GameSession::ReadConfig(s.assets, (kAssetDir / "scene.json").string(), s.config,
                                    s.error);
        return s;
    }();
    return shipped;
}

int Letters(const LevelDatas& level) {
    int letters = 0;
    for (const LevelWords& word : level.LevelWords) letters += static_cast<int>(word.Word.size());
    return letters;
}

class LevelGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShippedAssets().error.empty()) << ShippedAssets().error; }

    LevelGenerator Make() const {
        return LevelGenerator::For(ShippedAssets().assets, ShippedAssets().config);
    }
    // The rules of a start, over the shipped assets with these levels in place of the authored.
    std::string RulesBroken(const std::vector<LevelData>& levels) const {
        GameAssets assets = ShippedAssets().assets;
        assets.levels.clear();
        for (const LevelData& level : levels)
            assets.levels.push_back(std::make_shared<LevelData>(level));
        std::string error;
        LevelRules::Check(assets, ShippedAssets().config, kAssetDir, error);
        return error;
    }
};

// Level N and the daily of a day are the same for every player: two generators made apart from
// the same list agree, and the levels are those drawn on the machine they were tuned on (a
// standard library or a PRNG that drew differently would change them).
TEST_F(LevelGeneratorTest, LevelsAndDailiesAreTheSameFromEveryGenerator) {
    const LevelGenerator one = Make();
    const LevelGenerator two = Make();
    for (int n : {41, 42, 77, 200, 1000, 123456}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(one.Generate(n), two.Generate(n));
        EXPECT_EQ(one.Generate(n).LevelDatas.LevelIndex, n);
    }
    const CalendarDate day{2027, 1, 1};
    EXPECT_EQ(one.Daily(day), two.Daily(day));
    EXPECT_NE(one.Daily(day), one.Daily(CalendarDate{2027, 1, 2}));
    EXPECT_NE(one.Generate(41), one.Generate(42));

    const struct {
        LevelData level;
        int total;
        std::vector<std::string> words;
    } pinned[] = {
        {one.Generate(41), 28, {"CUT", "THOUGHT", "RECEIVE", "PROVIDE"}},
        {one.Daily(day), 28, {"COMMON", "ALWAYS", "PROBLEM", "QUITE"}},
    };
    for (const auto& p : pinned) {
        std::vector<std::string> words;
        for (const LevelWords& word : p.level.LevelDatas.LevelWords) words.push_back(word.Word);
        EXPECT_EQ(words, p.words);
        EXPECT_EQ(p.level.LevelDatas.TotalLetterCount, p.total);
    }
}

// Later levels ask more: more words, more letters, more letters beyond the targets.
TEST_F(LevelGeneratorTest, DifficultyRisesWithTheLevelNumber) {
    const LevelGenerator generator = Make();
    struct Row {
        int level;
        int words;
        int letters;
        int extra;
    };
    std::vector<Row> rows;
    for (int n : {41, 100, 1000}) {
        const LevelDatas level = generator.Generate(n).LevelDatas;
        rows.push_back({n, static_cast<int>(level.LevelWords.size()), Letters(level),
                        level.TotalLetterCount - Letters(level)});
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].level);
        EXPECT_GE(rows[i].words, rows[i - 1].words);
        EXPECT_GE(rows[i].letters, rows[i - 1].letters);
        EXPECT_GE(rows[i].extra, rows[i - 1].extra);
    }
    EXPECT_GT(rows.back().words, rows.front().words);
    EXPECT_GT(rows.back().letters, rows.front().letters);
    EXPECT_GT(rows.back().extra, rows.front().extra);
}

// What the game checks at a start holds for every generated level and a year of dailies, and
// each level's targets are distinct common words.
TEST_F(LevelGeneratorTest, EveryGeneratedLevelPassesTheRulesOfAStart) {
    const LevelGenerator generator = Make();
    const std::vector<std::string>& common = ShippedAssets().assets.commonWords;
    const std::set<std::string> known(common.begin(), common.end());
    std::vector<LevelData> levels;
    for (int n = 41; n <= 1200; ++n) levels.push_back(generator.Generate(n));
    const long first = CalendarDate{2027, 1, 1}.DayNumber();
    for (long day = first; day < first + 366; ++day)
        levels.push_back(generator.Daily(CalendarDate::FromDayNumber(day)));
    EXPECT_EQ(RulesBroken(levels), "");
    for (const LevelData& level : levels) {
        std::set<std::string> words;
        for (const LevelWords& word : level.LevelDatas.LevelWords) {
            EXPECT_TRUE(known.count(word.Word)) << word.Word;
            EXPECT_TRUE(words.insert(word.Word).second)
                << word.Word << " twice in level " << level.LevelDatas.LevelIndex;
        }
    }
    // A rule the generator could break is still enforced on its levels.
    LevelData broken = generator.Generate(41);
    broken.LevelDatas.TotalLetterCount += ShippedAssets().config.input.TotalLetterCount + 1;
    EXPECT_NE(RulesBroken({broken}).find("field TotalLetterCount"), std::string::npos);
}

// A generator never hangs or fails on a list too short for its shapes: it makes what it can.
TEST(LevelGeneratorLimits, AShortListStillMakesPlayableLevels) {
    const LevelGenerator generator({"CAT", "DOG", "ELEPHANTS", "SUN", "Q1Z"});
    const LevelDatas level = generator.Generate(1000).LevelDatas;
    std::set<std::string> words;
    for (const LevelWords& word : level.LevelWords) words.insert(word.Word);
    EXPECT_EQ(words, (std::set<std::string>{"CAT", "DOG", "SUN"}));
    EXPECT_LE(level.TotalLetterCount, 9 + LevelGenerator::Limits{}.deals);
}

// The checker's own path and rule: the planner wins the first generated level and a late one on
// at least 19 of 20 seeds without buying anything.
TEST(GeneratedLevelsPlayed, TheSolverWinsAnEarlyAndALateGeneratedLevel) {
    for (const int level : {41, 1000}) {
        const Testing::CommandOutcome run =
            Testing::RunCommand(std::string(ZEPHYRTILES_LEVEL_CHECKER) + " --generated " +
                                std::to_string(level) + " --seeds 20 --json");
        ASSERT_FALSE(run.out.empty()) << run.err;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        ASSERT_EQ(report["levels"].size(), 1u) << run.out;
        EXPECT_EQ(report["levels"][0]["level"], level);
        EXPECT_GE(report["levels"][0]["wins"], 19) << run.out;
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

}  // namespace
}  // namespace Zephyrtiles
