// The restart's confirmation: asked only when the level has something to lose, answered by tap or
// key, and nothing but its confirm button restarts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "input/InputFixture.h"
#include "ui/CanvasController.h"
#include "ui/ConfirmPanel.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

class ConfirmPanelTest : public InputFixture {
protected:
    json PressAndState(const std::string& button) {
        EXPECT_TRUE(Press(button)) << button;
        Step(0.5f);
        return State();
    }
};

// Each kind of progress makes the restart ask; a fresh level restarts at once.
TEST_F(ConfirmPanelTest, TheRestartAsksOnlyWhenTheLevelHasProgress) {
    const struct {
        const char* progress;
        std::vector<std::string> taps;
        bool asks;
    } cases[] = {
        {"none", {}, false},
        {"a selected card", {"card E"}, false},
        {"a card in a slot", {"card E", "slot 0"}, true},
        {"a card binned", {"card E", "object Bin"}, true},
        {"a deal", {"object DealButton"}, true},
        {"a hammer strike", {"card E", "slot 0", "object HammerButton", "slot 0"}, true},
        {"a word found",
         {"card D", "slot 0", "card O", "slot 1", "card G", "slot 2", "object CheckButton"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        PlayLevel(1);
        Step(1.0f);
        Taps(c.taps);
        Step(2.0f);  // a found word rises away
        const json before = State();
        const json pressed = PressAndState("RestartButton");
        EXPECT_EQ(pressed["panels"]["confirm"].get<bool>(), c.asks);
        if (c.asks) {
            EXPECT_EQ(pressed["levelRecord"], before["levelRecord"]) << "nothing restarted yet";
            EXPECT_EQ(pressed["slots"], before["slots"]);
            EXPECT_EQ(pressed["confirm"]["text"], CanvasController::kRestartQuestion);
            EXPECT_EQ(pressed["confirm"]["choices"], (json{"KEEP PLAYING", "RESTART"}));
            PressAndState(ConfirmPanel::kConfirmButton);
        } else {
            EXPECT_TRUE(pressed["confirm"].is_null());
        }
        const json restarted = State();
        EXPECT_FALSE(restarted["panels"]["confirm"].get<bool>());
        EXPECT_EQ(restarted["levelRecord"]["CompletedCount"], 0);
        EXPECT_EQ(restarted["deal"]["left"], 10);
        EXPECT_EQ(restarted["slots"][0]["letter"], nullptr);
        EXPECT_EQ(LevelManager::instance->tally.bins, 0) << "the restart forgets the bins";
        EXPECT_TRUE(PressAndState("RestartButton")["confirm"].is_null())
            << "a restarted level has nothing to lose";
    }
}

// Keep playing, by its button, by Escape or by the digit 1, leaves the level as it was and the
// board taking taps again; the panel keeps every press from the board while it is shown.
TEST_F(ConfirmPanelTest, EveryWayToKeepPlayingLeavesTheLevelAsItWas) {
    Taps({"card E", "slot 0"});
    const json before = State();
    for (const char* answer : {"tap", "Escape", "1"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(PressAndState("RestartButton")["panels"]["confirm"].get<bool>());
        EXPECT_TRUE(TapCard("M"));
        Step(0.5f);
        EXPECT_TRUE(State()["selection"].is_null()) << "the board waits for the answer";
        if (std::string(answer) == "tap")
            Press(ConfirmPanel::kCancelButton);
        else
            RunScript(std::string("key ") + answer + "\n");
        Step(0.5f);
        const json kept = State();
        EXPECT_FALSE(kept["panels"]["confirm"].get<bool>());
        EXPECT_EQ(kept["slots"], before["slots"]);
        EXPECT_EQ(kept["levelRecord"], before["levelRecord"]);
    }
    Do("card M");
    EXPECT_EQ(State()["selection"]["letter"], "M") << "the board takes taps again";

    // An answer given twice acts once: the panel is gone after the first.
    ASSERT_TRUE(PressAndState("RestartButton")["panels"]["confirm"].get<bool>());
    ConfirmPanel::instance->Confirm();
    Step(0.5f);
    Taps({"card M", "slot 1"});
    ConfirmPanel::instance->Confirm();
    Step(0.5f);
    EXPECT_EQ(State()["slots"][1]["letter"], "M");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
