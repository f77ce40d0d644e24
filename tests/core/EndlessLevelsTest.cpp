// Generated levels after the last authored one, their one save slot, and the daily puzzle in a
// save set of its own.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "data/DataManager.h"
#include "platform/sdl/TextCache.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/CalendarDate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameStateReport.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "ui/NoticeView.h"
#include "ui/ThemeStyle.h"

namespace Zephyrtiles::Testing {
namespace {

using Engine::CalendarDate;
using Engine::PlayerPrefs;
using nlohmann::json;

std::vector<std::string> WordsOf(const LevelDatas& record) {
    std::vector<std::string> words;
    for (const LevelWords& word : record.LevelWords) words.push_back(word.Word);
    return words;
}

// Levels made by hand from the three fixture levels: level N plays the words of fixture level
// N % 3, and a day's puzzle those of its day number % 3, so neighbours never share words.
class EndlessLevelsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        authored = DataManager::Instance->AuthoredLevels;
        std::vector<LevelData> copies;
        for (const LevelDatas& level : authored) copies.push_back({level});
        levelSource.generate = [copies](int number) {
            LevelData level = copies[static_cast<std::size_t>(number % 3)];
            level.LevelDatas.LevelIndex = number;
            return level;
        };
        levelSource.daily = [copies](CalendarDate day) {
            LevelData level = copies[static_cast<std::size_t>(day.DayNumber() % 3)];
            level.LevelDatas.LevelIndex = 1000;
            return level;
        };
        EditAsset("scene.json",
                  [](json& scene) { scene["CanvasController"]["loopAfterLastLevel"] = false; });
        CalendarDate::SetToday(kDay);
    }
    void TearDown() override {
        GameFixture::TearDown();
        CalendarDate::SetToday(std::nullopt);
    }

    // Starts on the level index with the count of levels played.
    void StartAt(int level, int played) {
        PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, played);
        PlayLevel(level);
    }
    static LevelDatas& Record() { return LevelManager::instance->currentLevel->LevelDatas; }
    // Wins the level as the last check would and presses next on the win panel.
    void WinAndNext() {
        Record().CompletedCount = Record().TotalLetterCount;
        LevelManager::instance->CheckLevelFinish();
        Step(4.0f);
        ASSERT_TRUE(Press("NextButton"));
        Frames(2);
    }
    // A card moved: the first one that can be touched, into the first slot.
    void HalfPlay() {
        Step(1.0f);
        std::string letter;
        const json state = GameStateReport::Build();
        for (const json& cell : state["board"]) {
            if (letter.empty() && cell["touchable"].is_string())
                letter = cell["touchable"];
        }
        ASSERT_TRUE(TapCard(letter)) << state["board"].dump();
        ASSERT_TRUE(TapSlot(0));
        Step(1.0f);
        ASSERT_EQ(GameStateReport::Build()["slots"][0]["IsFull"], true);
    }
    static json Played() {
        json state = GameStateReport::Build();
        return {
            {"board", state["board"]}, {"slots", state["slots"]}, {"record", state["levelRecord"]}};
    }

    static void ExpectFitsAtLargestScale(const Engine::Text& text) {
        Engine::TextCache texts(FixtureAssetDir() / "fonts" / "DejaVuSans-Bold.ttf");
        ASSERT_TRUE(texts.fontAvailable());
        const auto* style = text.GetComponent<ThemeStyle>();
        ASSERT_NE(style, nullptr);
        const glm::vec2 box = text.GetComponent<Engine::RectTransform>()->rectSize();
        const glm::ivec2 size =
            texts.Measure(text.text, static_cast<int>(std::lround(style->baseTextSize * 1.5f)));
        EXPECT_LE(static_cast<float>(size.x), box.x) << text.text;
        EXPECT_LE(static_cast<float>(size.y), box.y) << text.text;
        EXPECT_GT(size.x, static_cast<int>(box.x) / 3) << "measured at all";
    }

    static constexpr CalendarDate kDay{2026, 12, 26};
    std::vector<LevelDatas> authored;
};

// Past the last authored level (maxLevel 2) the game goes on with generated levels, level N being
// the generator's level N, unless the scene asks for the loop (back to loopStartLevel 1).
TEST_F(EndlessLevelsTest, AfterTheLastLevelComeGeneratedLevelsUnlessTheSceneLoops) {
    struct Case {
        bool loop;
        int expectedLevel;
        bool generated;
    };
    const Case cases[] = {{false, 3, true}, {true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop ? "loop" : "endless");
        EditAsset("scene.json",
                  [&](json& scene) { scene["CanvasController"]["loopAfterLastLevel"] = c.loop; });
        StartAt(2, 2);
        WinAndNext();
        EXPECT_EQ(PlayerProgress::instance->Level(), c.expectedLevel);
        EXPECT_EQ(PlayerProgress::instance->CurrentLevel(), 3);
        EXPECT_EQ(LevelManager::instance->IsGenerated(), c.generated);
        EXPECT_EQ(WordsOf(Record()),
                  WordsOf(c.generated ? levelSource.generate(4).LevelDatas : authored[1]));
        EXPECT_EQ(CanvasController::instance->levelInfo->text, "Level 4");
        EXPECT_EQ(CanvasController::instance->sliderLevelText->text,
                  c.generated ? "LEVEL 4" : "LEVEL 2");
        if (!c.generated)
            continue;
        WinAndNext();
        EXPECT_EQ(PlayerProgress::instance->Level(), 3) << "every generated level plays there";
        EXPECT_EQ(PlayerProgress::instance->CurrentLevel(), 4);
        EXPECT_EQ(WordsOf(Record()), WordsOf(levelSource.generate(5).LevelDatas));
        EXPECT_EQ(Record().CompletedCount, 0) << "level 5 starts fresh";
        EXPECT_EQ(CanvasController::instance->sliderLevelText->text, "LEVEL 5");
        Pause();
        EXPECT_EQ(json::parse(ReadText(DataManager::Instance->LevelsFilePath())).size(), 4u)
            << "the authored records and one slot, however many levels were played";
    }
}

// A stored level index past the list goes on with the generated levels, as next would have.
TEST_F(EndlessLevelsTest, AStoredLevelPastTheListPlaysTheGeneratedLevel) {
    const struct {
        int stored;
        bool reported;
    } cases[] = {{3, false}, {4, true}, {99999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DiagnosticCapture capture;
        StartAt(c.stored, 70);
        EXPECT_EQ(PlayerProgress::instance->Level(), 3);
        EXPECT_TRUE(LevelManager::instance->IsGenerated());
        EXPECT_EQ(WordsOf(Record()), WordsOf(levelSource.generate(71).LevelDatas));
        EXPECT_EQ(capture.lines().size(), c.reported ? 1u : 0u);
    }
}

// A relaunch in the middle of generated level 57 finds its board, slots and found words again.
TEST_F(EndlessLevelsTest, ARelaunchMidGeneratedLevelRestoresIt) {
    StartAt(3, 56);
    ASSERT_TRUE(LevelManager::instance->IsGenerated());
    EXPECT_EQ(WordsOf(Record()), WordsOf(levelSource.generate(57).LevelDatas));
    HalfPlay();
    Record().LevelWords.front().IsFind = true;  // as a found word leaves it
    Record().CompletedCount = static_cast<int>(Record().LevelWords.front().Word.size());
    const json before = Played();
    Pause();
    DiagnosticCapture capture;
    Restart();
    EXPECT_EQ(Played(), before);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
}

// The slot after the authored records holds one level's record: another level's is over and
// starts the level fresh without a word, a broken one of this level is said; neither touches the
// authored records. An authored level's start reads past a slot without a word.
TEST_F(EndlessLevelsTest, TheSlotIsUsedOnlyForItsOwnLevel) {
    const json broken = {{"LevelIndex", 57}, {"CompletedCount", 9999}};
    struct Case {
        const char* name;
        int level;
        std::function<void(json&)> edit;  // of the saved levels
        const char* said;                 // nothing when empty
    };
    const Case cases[] = {
        {"another generated level's", 3, [](json& levels) { levels[3]["LevelIndex"] = 41; }, ""},
        {"other words", 3, [](json& levels) { levels[3]["LevelWords"][0]["Word"] = "OWL"; }, ""},
        {"this level's, broken", 3, [](json& levels) { levels[3]["CompletedCount"] = 9999; },
         "record 3, field CompletedCount"},
        {"this level's, not a record", 3, [](json& levels) { levels[3] = json::array(); },
         "record 3"},
        {"past an authored level", 1, [&](json& levels) { levels.push_back(broken); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.level, 56);
        HalfPlay();
        Pause();
        const json authoredSaved =
            json::parse(ReadText(DataManager::Instance->LevelsFilePath()))[1];
        DiagnosticCapture capture;
        EditSavedLevels(c.edit);
        if (std::string(c.said).empty()) {
            EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
        } else {
            EXPECT_TRUE(capture.OneLineWith({c.said, "starts from its beginning"}));
        }
        const bool authoredLevel = c.level < 3;
        EXPECT_EQ(GameStateReport::Build()["slots"][0]["IsFull"], authoredLevel);
        Pause();
        EXPECT_EQ(json::parse(ReadText(DataManager::Instance->LevelsFilePath()))[1], authoredSaved);
    }
}

// The daily puzzle: played in its own save set, so the normal level waits as it was left; its
// win is raised once with its day, next goes back, and once won it is done for the day.
TEST_F(EndlessLevelsTest, TheDailyPuzzleIsPlayedBesideTheNormalLevelAndDoneOnceWon) {
    StartAt(1, 1);
    HalfPlay();
    const json normal = Played();
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    ASSERT_EQ(LevelManager::instance->DailyPlaying(), kDay);
    EXPECT_EQ(WordsOf(Record()), WordsOf(levelSource.daily(kDay).LevelDatas));
    EXPECT_EQ(CanvasController::instance->levelInfo->text, "Daily 26 Dec");
    EXPECT_EQ(GameStateReport::Build()["slots"][0]["IsFull"], false)
        << "the daily starts on its own board and slots";
    EXPECT_EQ(PlayerProgress::instance->Level(), 1) << "the counters wait";
    EXPECT_EQ(DataManager::Instance->LevelsFilePath().filename(), "DataManagerDaily.json");
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_EQ(NoticeView::instance->Shown(), CanvasController::kDailyPlayingNotice);
    ASSERT_EQ(LevelManager::instance->DailyPlaying(), kDay) << "pressed again, it stays";

    std::vector<CalendarDate> won;
    EventManager::instance->OnDailyWon += [&](CalendarDate day) { won.push_back(day); };
    Record().CompletedCount = Record().TotalLetterCount;
    LevelManager::instance->CheckLevelFinish();
    LevelManager::instance->CheckLevelFinish();
    Step(4.0f);
    EXPECT_EQ(won, std::vector<CalendarDate>{kDay});
    EXPECT_EQ(CanvasController::instance->levelCompletedTMP->text, "Daily 26 Dec\nCompleted!");
    // The date is longer than a level's number: the title and the win panel's header still fit
    // at the largest text scale.
    for (const Engine::Text* header :
         {CanvasController::instance->levelInfo, CanvasController::instance->levelCompletedTMP})
        ExpectFitsAtLargestScale(*header);
    ASSERT_TRUE(Press("NextButton"));
    Frames(2);
    EXPECT_FALSE(LevelManager::instance->DailyPlaying());
    EXPECT_EQ(Played(), normal);
    EXPECT_EQ(CanvasController::instance->dailyButtonText->text, "DONE");

    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_FALSE(LevelManager::instance->DailyPlaying());
    EXPECT_EQ(NoticeView::instance->Shown(), CanvasController::kDailyDoneNotice);
}

// Left half played, the day's puzzle resumes after a relaunch; the next day brings a new one.
TEST_F(EndlessLevelsTest, AHalfPlayedDailyResumesAndANewDayGivesANewOne) {
    StartAt(1, 1);
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    HalfPlay();
    const json daily = Played();
    Pause();
    Restart();
    ASSERT_FALSE(LevelManager::instance->DailyPlaying()) << "a relaunch opens the normal level";
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_EQ(Played(), daily);

    Pause();
    const CalendarDate tomorrow{2026, 12, 27};
    CalendarDate::SetToday(tomorrow);
    DiagnosticCapture capture;
    Restart();
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_EQ(LevelManager::instance->DailyPlaying(), tomorrow);
    EXPECT_EQ(WordsOf(Record()), WordsOf(levelSource.daily(tomorrow).LevelDatas));
    EXPECT_EQ(Record().CompletedCount, 0);
    EXPECT_EQ(GameStateReport::Build()["slots"][0]["IsFull"], false);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
}

}  // namespace
}  // namespace Zephyrtiles::Testing
