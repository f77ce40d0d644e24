// The finish sequence as the hub's finish event starts it: the win timeline with its confetti,
// reset, save, texts, stars and report; the fail panel; the accuracy slider; the stars' pop; and
// the next and retry buttons that leave the finished scene.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "data/DataManager.h"
#include "input/HammerController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/GameStateReport.h"
#include "support/FileText.h"
#include "ui/CanvasController.h"
#include "ui/Star.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// Frames after the finish event at which its steps happen: the routines resume on the first
// frame at or past each wait.
constexpr int kRaised = 30;      // 0.5 s: the canvas on top, the confetti
constexpr int kFailShown = 60;   // 1.0 s
constexpr int kWinShown = 150;   // 2.5 s: panels, reset, save
constexpr int kFirstStar = 162;  // 2.7 s: the first star, the slider and the report

class FinishPanelTest : public WordAreaFixture {
protected:
    void SetUp() override {
        WordAreaFixture::SetUp();
        PlayLevel(1);  // DOG and EMU; the tutorial level would gate the taps
    }
    static CanvasController& Hud() { return *CanvasController::instance; }
    static bool Shown(const Engine::SceneObject* object) { return object->activeInHierarchy(); }
    static int SortingOrder() { return Hud().GetComponent<Engine::Canvas>()->sortingOrder; }
    static std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const Star* star : Hud().stars) lit.push_back(star->animDone);
        return lit;
    }
    // The level-complete reports in the analytics log, oldest first.
    std::vector<json> CompleteReports() const {
        std::vector<json> reports;
        std::ifstream in(dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            if (event["event"] == "progression" &&
                event["status"] == static_cast<int>(Engine::LevelStatus::Complete))
                reports.push_back(event);
        }
        return reports;
    }
    // The three save files as they stand, "-" for one not written.
    static std::string SaveFiles() {
        const DataManager& data = *DataManager::Instance;
        std::string files;
        for (const std::filesystem::path& file :
             {data.LevelsFilePath(), data.DealingFilePath(), data.WordAreaFilePath()})
            files += (std::filesystem::exists(file) ? ReadText(file) : "-") + "\n";
        return files;
    }
    void Finish(bool isWin) { EventManager::instance->FinishLevel(isWin); }
};

TEST_F(FinishPanelTest, AWinRaisesTheCanvasThrowsConfettiThenShowsThePanelResetsSavesAndReports) {
    ASSERT_EQ(world().Find("Confetti"), nullptr);
    ASSERT_FALSE(BoardLetters().empty());
    PlaceFromCell(0, Slot(0));
    const std::string savedBefore = SaveFiles();
    Finish(true);

    Frames(kRaised - 1);
    EXPECT_EQ(SortingOrder(), 0);
    EXPECT_EQ(world().Find("Confetti"), nullptr);
    Frames(1);
    EXPECT_EQ(SortingOrder(), 100);
    Engine::SceneObject* confetti = world().Find("Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->transform().parent(), nullptr) << "at the scene's top level";
    EXPECT_GT(confetti->GetComponent<Engine::Canvas>()->sortingOrder, 100) << "over the panels";
    const auto bursts = confetti->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_GE(bursts.size(), 3u);
    EXPECT_NE(bursts[0]->startColor, bursts[1]->startColor) << "confetti of several colours";

    Frames(kWinShown - kRaised - 1);
    EXPECT_FALSE(Shown(Hud().finishPanel));
    EXPECT_FALSE(BoardLetters().empty());
    EXPECT_EQ(SaveFiles(), savedBefore);
    Frames(1);
    EXPECT_TRUE(Shown(Hud().finishPanel));
    EXPECT_TRUE(Shown(Hud().winPanel));
    EXPECT_FALSE(Shown(Hud().failPanel));
    EXPECT_TRUE(Shown(Hud().starGroup));
    EXPECT_FALSE(Shown(Hud().accuracySliderGroup)) << "the scene leaves the slider off";
    EXPECT_EQ(BoardLetters(), "");
    EXPECT_FALSE(Slot(0).IsFull);
    EXPECT_NE(SaveFiles(), savedBefore);
    const json board = json::parse(ReadText(DataManager::Instance->DealingFilePath()));
    for (const json& cell : board["DealWordCards"])
        EXPECT_EQ(cell["LinkedLetters"], json::array()) << "the emptied board was saved";
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(CompleteReports().empty());

    Frames(kFirstStar - kWinShown - 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    Frames(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    const std::vector<json> complete = CompleteReports();
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0], (json{{"event", "progression"},
                                 {"status", 2},
                                 {"level", "1"},
                                 {"subLevel", ""},
                                 {"score", -1}}));

    // Nothing was bought, binned or struck: the score is 100% and all three stars light.
    Step(2.0f);
    const json state = GameStateReport::Build();
    EXPECT_EQ(state["stars"], (json{true, true, true}));
    EXPECT_EQ(Hud().accuracySliderTMP->text, "100%");
    EXPECT_EQ(Hud().starRuleText->text, "Bought: 0   Binned or struck: 0");
    EXPECT_EQ(CompleteReports().size(), 1u);
    Step(1.0f);
    for (const Engine::ParticleSystem* burst : bursts)
        EXPECT_FALSE(burst->isPlaying()) << "the confetti has played out";
}

// A fail, which only the hub can raise, shows its panel a second after the event and leaves the
// level as it was: no reset, no save, no report.
TEST_F(FinishPanelTest, AFailShowsTheFailPanelAfterASecondAndTouchesNothing) {
    PlaceFromCell(0, Slot(0));
    Step(0.5f);
    const std::string board = BoardLetters();
    const std::vector<std::string> slots = SlotLetters();
    const std::string saved = SaveFiles();
    const std::string analytics = ReadText(dataDir() / "analytics.jsonl");
    Finish(false);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Finish);

    Frames(kFailShown - 1);
    EXPECT_EQ(SortingOrder(), 100);
    EXPECT_FALSE(Shown(Hud().finishPanel));
    Frames(1);
    EXPECT_TRUE(Shown(Hud().finishPanel));
    EXPECT_TRUE(Shown(Hud().failPanel));
    EXPECT_FALSE(Shown(Hud().winPanel));
    Step(3.0f);
    EXPECT_EQ(world().Find("Confetti"), nullptr);
    EXPECT_EQ(BoardLetters(), board);
    EXPECT_EQ(SlotLetters(), slots);
    EXPECT_EQ(SaveFiles(), saved);
    EXPECT_EQ(ReadText(dataDir() / "analytics.jsonl"), analytics);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
}

// The earnings are the level's completed letters times the gold factor; the completed text
// counts levels played from 1.
TEST_F(FinishPanelTest, TheWinPanelShowsTheEarningsAndTheLevelsPlayed) {
    EditAsset("scene.json", [](json& scene) { scene["WordAreaManager"]["GoldFactor"] = 5; });
    struct Case {
        int currentLevel;
        int completedCount;
        const char* earnings;
        const char* completed;
    };
    for (const Case c :
         {Case{0, 14, "70", "Level  1\nCompleted!"}, Case{4, 6, "30", "Level  5\nCompleted!"}}) {
        SCOPED_TRACE(c.currentLevel);
        Engine::PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, c.currentLevel);
        Engine::PlayerPrefs::Save();
        Restart();
        LevelManager::instance->currentLevel->LevelDatas.CompletedCount = c.completedCount;
        Finish(true);
        Frames(kFirstStar);
        EXPECT_EQ(Hud().winCurrencyText->text, c.earnings);
        EXPECT_EQ(Hud().levelCompletedTMP->text, c.completed);
        const json state = GameStateReport::Build();
        EXPECT_EQ(state["texts"]["levelCompleted"], c.completed);
        EXPECT_EQ(CompleteReports().back()["level"], std::to_string(c.currentLevel + 1));
    }
}

// Without stars and slider the panel still shows its texts and the report still goes; no star
// is lit and no slider counts, whatever the accuracy.
TEST_F(FinishPanelTest, WithoutStarsAndSliderThePanelShowsItsTextsAndStillReports) {
    EditAsset("scene.json", [](json& scene) {
        scene["CanvasController"]["hasStars"] = false;
        scene["CanvasController"]["hasAccuracySlider"] = false;
    });
    Restart();
    Hud().SetAccuracyRate(50.0f);
    Finish(true);
    Frames(kWinShown);
    EXPECT_TRUE(Shown(Hud().winPanel));
    EXPECT_EQ(Hud().levelCompletedTMP->text, "Level  1\nCompleted!");
    EXPECT_EQ(CompleteReports().size(), 1u) << "sent in the same frame";
    Step(2.0f);
    EXPECT_FALSE(Shown(Hud().starGroup));
    EXPECT_FALSE(Shown(Hud().accuracySliderGroup));
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Hud().accuracySliderIMG->fillAmount, 0.0f);
}

// With a score of 60 (four cards binned) the slider counts from 0% at 0.6 a second, reaching
// 60% after a second, and lights the stars of the thresholds it passes (0 and 0.33, not 0.66).
TEST_F(FinishPanelTest, TheAccuracySliderCountsUpToTheRateAndLightsTheStarsItPasses) {
    EditAsset("scene.json",
              [](json& scene) { scene["CanvasController"]["hasAccuracySlider"] = true; });
    Restart();
    LevelManager::instance->tally.bins = 4;
    Finish(true);
    Frames(kFirstStar);
    EXPECT_TRUE(Shown(Hud().accuracySliderGroup));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    Step(0.75f);
    EXPECT_LT(Hud().accuracySliderIMG->fillAmount, 0.5f);
    EXPECT_GT(Hud().accuracySliderIMG->fillAmount, 0.4f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    Step(0.3f);
    EXPECT_FLOAT_EQ(Hud().AccuracyRate(), 0.6f);
    EXPECT_EQ(Hud().accuracySliderIMG->fillAmount, 0.6f);
    EXPECT_EQ(Hud().accuracySliderTMP->text, "60%");
    Step(1.0f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
}

// The stars follow what the play leaned on, counted through the game's own buttons: a tip bought
// costs the third star, and a purchase with slips past the free ones the second too. The line
// under the stars says what was counted.
TEST_F(FinishPanelTest, AWinThatLeanedOnHelpLightsFewerStarsAndSaysWhy) {
    // Each on a level of its own: a won level is saved emptied.
    const struct {
        const char* play;
        int level;
        std::function<void()> lean;
        std::vector<bool> lit;
        const char* line;
    } cases[] = {
        {"a tip bought, a card binned",
         1,
         [this] {
             ASSERT_TRUE(Press("TipButton"));
             ASSERT_TRUE(TapCard("D"));
             ASSERT_TRUE(TapObject("Bin"));
         },
         {true, true, false},
         "Bought: 1   Binned or struck: 1"},
        {"a hammer bought after three strikes, a card binned",
         2,
         [this] {
             HammerController::Instance->SetCurrentUseCount(
                 HammerController::Instance->TotalHammerCount, 0);
             ASSERT_TRUE(TapObject("HammerButton"));
             Step(0.5f);
             ASSERT_TRUE(Press("BuyHammerButton"));
             Step(0.5f);  // the panel shrinks away
             ASSERT_TRUE(TapCard("S"));
             ASSERT_TRUE(TapObject("Bin"));
         },
         {true, false, false},
         "Bought: 1   Binned or struck: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        PlayLevel(c.level);
        Step(1.0f);
        PlayerProgress::instance->StoreCurrency(1000.0f);
        c.lean();
        Step(0.5f);
        Finish(true);
        Step(6.0f);
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_EQ(Hud().starRuleText->text, c.line);
        EXPECT_TRUE(Shown(Hud().starRuleText->gameObject()));
    }
}

// A star lights once: it turns yellow, grows to 1.3 and settles at exactly 1; a second StarAnim
// does nothing until Reset shows it blue and lets it light again.
TEST_F(FinishPanelTest, AStarPopsOnceEndsAtScaleOneAndLightsAgainAfterReset) {
    for (Engine::SceneObject* panel : {Hud().finishPanel, Hud().winPanel, Hud().starGroup})
        Hud().SceneObjectActivater(panel, true);
    Star& star = *Hud().stars[1];
    auto* image = star.GetComponent<Engine::Image>();
    Engine::Transform& t = *star.transform();
    // Lights the star and follows its scale to the end; the largest scale it reached.
    auto pop = [&] {
        star.StarAnim();
        EXPECT_TRUE(star.animDone);
        EXPECT_EQ(image->sprite, "star_yellow");
        float largest = 0.0f;
        for (int frame = 0; frame < 120 && t.localScale() != glm::vec3(1.0f); ++frame) {
            Frames(1);
            largest = std::max(largest, t.localScale().x);
        }
        EXPECT_EQ(t.localScale(), glm::vec3(1.0f)) << "ends at exactly 1";
        return largest;
    };
    const float largest = pop();
    EXPECT_GT(largest, 1.29f);
    EXPECT_LE(largest, 1.3f);

    star.StarAnim();
    Frames(5);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f)) << "a lit star does not pop again";

    star.Reset();
    EXPECT_FALSE(star.animDone);
    EXPECT_EQ(image->sprite, "star_blue");
    EXPECT_GT(pop(), 1.29f);
}

// The win panel's next button goes on to the next level through the hub.
TEST_F(FinishPanelTest, AfterAWinByTapsTheNextButtonPlaysTheNextLevel) {
    const std::string script =
        ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/check-words.txt") +
        "wait 3\nstate\npress RestartButton\nwait 0.5\nstate\npress NextButton\nwait 0.2\nstate\n";
    const std::vector<json> s = RunScript(script);
    ASSERT_EQ(s.size(), 6u);
    const json& won = s[3];
    EXPECT_EQ(won["panels"]["win"], true);
    EXPECT_EQ(won["texts"]["levelCompleted"], "Level  1\nCompleted!");
    EXPECT_EQ(won["texts"]["winCurrencyText"], "30");
    EXPECT_EQ(won["stars"], (json{true, true, true}));
    // The finish panel covers the HUD: its restart button takes no press and deals nothing.
    const json& pressedUnder = s[4];
    EXPECT_EQ(pressedUnder["board"], won["board"]);
    EXPECT_EQ(pressedUnder["levelRecord"], won["levelRecord"]);
    EXPECT_EQ(pressedUnder["panels"]["win"], true);
    const json& next = s[5];
    EXPECT_EQ(next["Level"], 2);
    EXPECT_EQ(next["CurrentLevel"], 1);
    EXPECT_EQ(next["gameState"], "Start");
    EXPECT_EQ(next["panels"]["finish"], false);
    EXPECT_EQ(next["stars"], (json{false, false, false}));
    EXPECT_EQ(BoardLetters(), WordLetters(2));
}

// Between the last word and the win panel the level is won but not yet saved as won: the HUD's
// restart (asked or answered) and daily buttons wait, or the restart would empty the record under
// the coming panel and a relaunch would open an empty board instead of the win.
TEST_F(FinishPanelTest, TheRestartAndDailyButtonsWaitOutAWin) {
    const std::vector<json> s = RunScript(
        ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/check-words.txt") +
        "press RestartButton\nframes 2\nstate\nkey 2\nframes 2\npress DailyButton\nframes 2\n"
        "state\nwait 2\nstate\npause\n");
    ASSERT_EQ(s.size(), 6u);
    const json& won = s[2];
    ASSERT_EQ(won["gameState"], "Finish");
    EXPECT_EQ(s[3]["panels"]["confirm"], false) << "no question";
    const json& pressed = s[4];
    EXPECT_EQ(pressed["levelRecord"], won["levelRecord"]);
    EXPECT_EQ(pressed["dailyPlaying"], nullptr);
    EXPECT_EQ(s[5]["panels"]["win"], true);
    EXPECT_EQ(s[5]["texts"]["winCurrencyText"], "30");
    Restart();
    Step(3.0f);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Finish);
    EXPECT_TRUE(Shown(Hud().winPanel)) << "the win survives a relaunch";
}

// A game closed on the win panel (the finish has saved the won level) opens on the win again,
// and its next button leads on, instead of an empty board that only a restart could leave.
TEST_F(FinishPanelTest, AWonLevelOpenedAgainShowsItsWinAndLeadsOn) {
    RunScript(ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/check-words.txt") +
              "wait 3\npause\n");
    Restart();
    Step(3.0f);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Finish);
    EXPECT_TRUE(Shown(Hud().winPanel));
    EXPECT_EQ(Hud().levelCompletedTMP->text, "Level  1\nCompleted!");
    ASSERT_TRUE(Press("NextButton"));
    Frames(2);
    // The script plays the second level.
    EXPECT_EQ(Hud().Level(), 2);
    EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.LevelIndex, 3);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Start);
}

// The fail panel's retry starts the level over in a fresh scene, dealt once and playable again.
TEST_F(FinishPanelTest, TheFailPanelsRetryStartsTheLevelOverInAFreshScene) {
    PlaceFromCell(0, Slot(0));
    LevelManager::instance->currentLevel->LevelDatas.CompletedCount = 3;
    Finish(false);
    Frames(kFailShown);
    ASSERT_TRUE(Press("RetryButton"));
    Frames(1);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Start);
    EXPECT_FALSE(Shown(Hud().finishPanel));
    EXPECT_EQ(SortingOrder(), 0);
    EXPECT_EQ(Hud().Level(), 1);
    EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.CompletedCount, 0);
    EXPECT_EQ(BoardLetters(), WordLetters(1));
    EXPECT_FALSE(Slot(0).IsFull);
    Step(1.0f);  // the cards land
    ASSERT_TRUE(TapCard("D"));
    EXPECT_EQ(GameStateReport::Build()["selection"]["letter"], "D") << "touches count again";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
