#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AssetCopy.h"
#include "support/RunCommand.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

using Outcome = CommandOutcome;

// The built checker run with `arguments`, as a user runs it.
Outcome RunChecker(const std::string& arguments) {
    return RunCommand(std::string(ZEPHYRTILES_LEVEL_CHECKER) + " " + arguments);
}

// The fixture's levels with the second one made unwinnable: its board shows Q, X and Z, which
// spell nothing, its target CAT is nowhere, and there is no deal.
class LevelCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Edit("levels.json", [](json& levels) {
            levels[1]["LevelDatas"]["LevelWords"] = {{{"Word", "CAT"}}};
            levels[1]["LevelDatas"]["TotalLetterCount"] = 3;
            levels[1]["LevelDatas"]["StartBefore"] = true;
        });
        assets.Edit("board.json", [](json& board) {
            auto& cards = board["dealingGrid"]["DealWordCards"];
            cards[0]["LinkedLetters"] = {"Q"};
            cards[1]["LinkedLetters"] = {"X"};
            cards[2]["LinkedLetters"] = {"Z"};
        });
        assets.Edit("scene.json",
                    [](json& scene) { scene["DealButtonController"]["TotalLetterCount"] = 0; });
    }

    std::string Assets() const { return "--assets " + assets.Dir().string(); }

    AssetCopy assets;
};

TEST_F(LevelCheckerTest, AnUnwinnableLevelFailsTheRunWithItsSeedsNamed) {
    const Outcome run = RunChecker(Assets() + " --levels 1-2 --seeds 3 --json");
    ASSERT_EQ(run.status, 1) << run.out << run.err;
    const json report = json::parse(run.out);
    ASSERT_EQ(report["levels"].size(), 2u) << run.out;
    const json& won = report["levels"][0];
    EXPECT_EQ(won["level"], 1);
    EXPECT_EQ(won["wins"], 3);
    EXPECT_EQ(won["passes"], true);
    EXPECT_EQ(won["medianDeals"], 0);
    const json& lost = report["levels"][1];
    EXPECT_EQ(lost["level"], 2);
    EXPECT_EQ(lost["wins"], 0);
    EXPECT_EQ(lost["passes"], false);
    ASSERT_EQ(lost["failedSeeds"].size(), 3u);
    EXPECT_EQ(lost["failedSeeds"][0]["seed"], 1);
    EXPECT_EQ(lost["failedSeeds"][0]["reason"], "no move left");
    EXPECT_NE(run.err.find("6/6 runs done"), std::string::npos) << run.err;

    // The winnable level alone passes, and the table says so.
    const Outcome one = RunChecker(Assets() + " --levels 1 --seeds 2");
    EXPECT_EQ(one.status, 0) << one.out << one.err;
    EXPECT_NE(one.out.find("    1       2/2   100%"), std::string::npos) << one.out;
}

TEST_F(LevelCheckerTest, BadArgumentsAreNamedWithExitStatusTwo) {
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"--seeds 0", "--seeds: expects a whole number from 1 to 100000, got '0'"},
        {"--levels 3-2", "--levels: expects A-B with 1 <= A <= B (or one level A), got '3-2'"},
        {"--levels 2-9", "--levels: the assets hold levels 1 to 3"},
        {"--levels 1 --generated 41", "--levels and --generated: give one of them"},
        {"--generated 50-41",
         "--generated: expects A-B with 1 <= A <= B (or one level A), got '50-41'"},
        {"--min-win 1.5", "--min-win: expects a share from 0 to 1, got '1.5'"},
        {"--jobs", "--jobs: expects a value"},
        {"--fast", "unknown option '--fast'"},
        {"--assets /nonexistent", "--assets /nonexistent: no such folder"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunChecker(
            c.arguments == "--assets /nonexistent" ? c.arguments : Assets() + " " + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find("level_checker: " + c.message), std::string::npos)
            << c.arguments << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.arguments << ": " << run.out;
    }
}

// A level that breaks a rule of every start is not played: the checker stops as the game does.
TEST_F(LevelCheckerTest, ALevelThatBreaksAStartRuleIsRefusedBeforeAnyRun) {
    assets.Edit("levels.json",
                [](json& levels) { levels[2]["LevelDatas"]["TotalLetterCount"] = 8; });
    const Outcome run = RunChecker(Assets() + " --seeds 1");
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_EQ(run.err, "level_checker: " + (assets.Dir() / "levels.json").string() +
                           ": levels[2].LevelDatas, field TotalLetterCount: is 8, expected 7 "
                           "(its words' letters) to 7 (with the 0 deals)\n");
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// Every level as it ships must be winnable without buying anything. This plays three seeds of
// each; the checker over twenty seeds is the measure of the content.
TEST(ShippedLevelsTest, EveryShippedLevelIsWonOnThreeSeeds) {
    const Outcome run = RunChecker("--seeds 3 --min-win 1 --json");
    ASSERT_FALSE(run.out.empty()) << run.err;
    const json report = json::parse(run.out);
    for (const json& level : report["levels"])
        EXPECT_EQ(level["wins"], 3) << "level " << level["level"] << ": " << level.dump();
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace Zephyrtiles::Testing
