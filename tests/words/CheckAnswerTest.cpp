// What the player is told by a check: a refused word shakes the word area and says why, a found
// word counts towards the goal, a found target word fills its blank, and the check button looks
// enabled exactly when a press would complete something.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/LetterHandler.h"
#include "core/LevelController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/ButtonStateView.h"
#include "ui/GoalView.h"
#include "ui/NoticeView.h"
#include "words/CheckButtonController.h"
#include "words/CheckFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class CheckAnswerTest : public CheckFixture {
protected:
    bool CheckLooksEnabled() {
        Frames(1);  // the look follows on the view's update
        return world().Find("CheckButton")->GetComponent<ButtonStateView>()->ShowsEnabled();
    }
    static std::optional<std::string> Notice() { return NoticeView::instance->Shown(); }
    static nlohmann::json Goal() { return GameStateReport::Build()["goal"]; }
};

// The targets are CAT and DOG; MOO is only a dictionary word.
TEST_F(CheckAnswerTest, EachCheckIsAnsweredOnTheBoardAndInTheGoal) {
    const struct {
        const char* name;
        const char* letters;
        bool looksEnabled;  // before the press
        std::optional<std::string> notice;
        bool shakes;
        int done;
        std::vector<std::string> blanks;
    } cases[] = {
        {"not a word", "XCAT", false, CheckButtonController::kNotAWord, true, 0, {"___", "___"}},
        {"too short", "CA", false, CheckButtonController::kTooShort, true, 0, {"___", "___"}},
        {"nothing in the slots",
         "",
         false,
         CheckButtonController::kTooShort,
         true,
         0,
         {"___", "___"}},
        {"a dictionary word", "MOO", true, std::nullopt, false, 3, {"___", "___"}},
        {"a target word", "DOG", true, std::nullopt, false, 3, {"___", "DOG"}},
        {"a target word with a letter behind it",
         "CATS",
         true,
         std::nullopt,
         false,
         3,
         {"CAT", "___"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWith({"CAT", "DOG"}, 20);
        Lay(c.letters);
        EXPECT_EQ(CheckLooksEnabled(), c.looksEnabled);
        EXPECT_EQ(Goal()["blanks"], nlohmann::json({"___", "___"}));
        Check();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(GameStateReport::Build()["notice"],
                  c.notice ? nlohmann::json(*c.notice) : nlohmann::json(nullptr));
        EXPECT_EQ(Words().IsShaking(), c.shakes);
        EXPECT_EQ(Goal()["done"], c.done);
        EXPECT_EQ(Goal()["needed"], 20);
        EXPECT_EQ(Goal()["blanks"], nlohmann::json(c.blanks));
        Step(2.0f);
        EXPECT_FALSE(Notice().has_value()) << "the notice fades away";
        EXPECT_FALSE(Words().IsShaking());
    }
}

// During its own press and the deal's, the check cannot take a press, and looks it.
TEST_F(CheckAnswerTest, TheCheckLooksDisabledWhileAPressRuns) {
    PlayWith({"CAT"}, 20);
    Lay("CAT");
    ASSERT_TRUE(CheckLooksEnabled());
    ASSERT_TRUE(TapObject("DealButton"));
    EXPECT_FALSE(CheckLooksEnabled());
    Step(0.5f);
    EXPECT_TRUE(CheckLooksEnabled());
}

// The shake moves the letters side to side and puts each back on its slot; a card swapped in the
// middle of it lands on its new slot, not where the shake had pushed it.
TEST_F(CheckAnswerTest, TheShakeLeavesEveryLetterOnItsSlot) {
    PlayWith({"CAT"}, 20);
    Lay("XCA");
    ASSERT_TRUE(TapObject("CheckButton"));
    Step(kHalfPress + 0.1f);  // into the shake
    float widest = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        widest = std::max(widest, std::abs(Slot(0).CurrentLetterHandler->transform()->position().x -
                                           Slot(0).LetterTransform->position().x));
    }
    EXPECT_GT(widest, 0.03f) << "the letters move";
    ASSERT_TRUE(TapSlot(1));
    ASSERT_TRUE(TapSlot(2));  // C and A trade places while the shake runs
    Step(2.0f);
    ASSERT_EQ(SlotLetters()[1], "A");
    ASSERT_EQ(SlotLetters()[2], "C");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 card = Slot(i).CurrentLetterHandler->transform()->position();
        const glm::vec3 point = Slot(i).LetterTransform->position();
        EXPECT_NEAR(card.x, point.x, 1e-4f);
        EXPECT_NEAR(card.z, point.z, 1e-4f);
    }
}

// Through a level: the letters done count up word by word, the blanks fill in as the targets are
// found, and with every target found and letters to go the line says that any word counts.
TEST_F(CheckAnswerTest, TheGoalCountsThroughALevel) {
    PlayWith({"CAT", "DOG"}, 12);
    GoalView& goal = *GoalView::instance;
    const struct {
        const char* word;
        int done;
        const char* shown;
        const char* progress;
        bool anyWord;
    } steps[] = {
        {nullptr, 0, "_ _ _   _ _ _", "0/12", false}, {"MOO", 3, "_ _ _   _ _ _", "3/12", false},
        {"CAT", 6, "C A T   _ _ _", "6/12", false},   {"DOG", 9, "C A T   D O G", "9/12", true},
        {"CAT", 12, "C A T   D O G", "12/12", false},  // a target counts again, and finishes
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.progress);
        if (step.word != nullptr) {
            Lay(step.word);
            Check();
        }
        Frames(1);
        EXPECT_EQ(Goal()["done"], step.done);
        EXPECT_EQ(goal.wordsText->text, step.shown);
        EXPECT_EQ(goal.progressText->text, step.progress);
        EXPECT_EQ(goal.hintText->gameObject()->activeInHierarchy(), step.anyWord);
        EXPECT_EQ(Goal()["anyWordHint"], step.anyWord);
    }
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Finish);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
