// The shipped game played past its last authored level into a generated one, and into the daily
// puzzle of a fixed day and back, by the solver's player and headless script commands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PlayerProgress.h"
#include "input/TutorialManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/CalendarDate.h"
#include "solver/AutoPlayer.h"
#include "solver/LevelGenerator.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using Engine::CalendarDate;
using nlohmann::json;

json WordsOf(const LevelData& level) {
    json words = json::array();
    for (const LevelWords& word : level.LevelDatas.LevelWords) words.push_back(word.Word);
    return words;
}

json WordsOf(const json& state) {
    json words = json::array();
    for (const json& word : state["levelRecord"]["LevelWords"]) words.push_back(word["Word"]);
    return words;
}

class EndlessPlayTest : public GameFixture {
protected:
    void SetUp() override {
        assetDir = ZEPHYRTILES_ASSET_DIR;
        GameFixture::SetUp();
        CalendarDate::SetToday(kDay);
    }
    void TearDown() override {
        GameFixture::TearDown();
        CalendarDate::SetToday(std::nullopt);
    }
    void Win(const char* what) {
        const AutoPlayer::Result result = AutoPlayer(world()).Play();
        ASSERT_TRUE(result.won) << what << ": " << result.stop;
    }
    static constexpr CalendarDate kDay{2026, 12, 26};
};

// Level 40 won, next plays the generator's level 41; the daily puzzle of the day is played and
// won beside it, and next goes back to level 41 as it was left.
TEST_F(EndlessPlayTest, LevelFortyLeadsToGeneratedLevelsAndTheDailyPuzzleLeadsBack) {
    Engine::PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, 39);
    Engine::PlayerPrefs::SetInt(TutorialManager::kTutorialDoneKey, 1);
    PlayLevel(39);
    const LevelGenerator generator = LevelGenerator::For(session().assets(), session().config());
    ASSERT_EQ(RunScript("state\n").front()["texts"]["levelInfo"], "Level 40");
    Win("level 40");

    const json level41 = RunScript("wait 4\npress NextButton\nwait 1\nstate\n").front();
    EXPECT_EQ(level41["Level"], 40);
    EXPECT_EQ(level41["CurrentLevel"], 40);
    EXPECT_EQ(level41["levelGenerated"], true);
    EXPECT_EQ(level41["levelRecord"]["LevelIndex"], 41);
    EXPECT_EQ(WordsOf(level41), WordsOf(generator.Generate(41)));
    EXPECT_EQ(level41["texts"]["levelInfo"], "Level 41");
    EXPECT_EQ(level41["dailyPlaying"], nullptr);

    const json daily = RunScript("key F4\nwait 1\nstate\n").front();
    EXPECT_EQ(daily["dailyPlaying"], "2026-12-26");
    EXPECT_EQ(WordsOf(daily), WordsOf(generator.Daily(kDay)));
    EXPECT_EQ(daily["texts"]["levelInfo"], "Daily 26 Dec");
    EXPECT_EQ(daily["CurrentLevel"], 40) << "the daily is not counted as a level";
    Win("the daily puzzle");

    const std::vector<json> after = RunScript(
        "wait 4\nstate\npress NextButton\nwait 1\nstate\npress DailyButton\nwait 1\nstate\n");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]["dailyWonDay"], "2026-12-26");
    EXPECT_EQ(after[0]["panels"]["win"], true);
    EXPECT_EQ(after[1]["dailyPlaying"], nullptr);
    EXPECT_EQ(after[1]["levelGenerated"], true);
    EXPECT_EQ(after[1]["board"], level41["board"]);
    EXPECT_EQ(after[1]["levelRecord"], level41["levelRecord"]);
    EXPECT_EQ(after[2]["dailyPlaying"], nullptr) << "done for the day";
    EXPECT_EQ(after[2]["notice"], "Today's puzzle is done. A new one comes tomorrow.");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
