#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameStateReport.h"
#include "solver/SolverFixture.h"
#include "ui/CanvasController.h"
#include "ui/TipGuide.h"

namespace Zephyrtiles::Testing {
namespace {

class TipTest : public SolverFixture {
protected:
    static nlohmann::json State() { return GameStateReport::Build(); }
    static CanvasController& Hud() { return *CanvasController::instance; }
    // Taps where the tutorial's hand points.
    // Taps what the hand stands beside, as the state line names it.
    void TapTheHand() {
        const nlohmann::json target = State()["tutorial"]["target"];
        ASSERT_FALSE(target.is_null());
        TapCanvas(target["x"].get<float>(), target["y"].get<float>());
        Step(0.5f);
    }
};

// CAT on cells 0 to 2: the tip points at the card to take, then at the slot, following each tap.
TEST_F(TipTest, ATipPaysForTheNextMoveAndItsHandLeadsThroughIt) {
    StartWith({"CAT"}, {{"C"}, {"A"}, {"T"}});
    Hud().StoreCurrency(static_cast<float>(CanvasController::kTipPrice));
    ASSERT_TRUE(Press("TipButton"));
    EXPECT_EQ(Hud().Currency(), 0.0f);
    nlohmann::json state = State();
    ASSERT_TRUE(state["tip"].is_array()) << state["tip"].dump();
    EXPECT_EQ(state["tip"], (nlohmann::json{"card C on cell 0", "slot 0"}));
    EXPECT_EQ(state["tutorial"]["handShown"], true);
    EXPECT_EQ(state["tutorial"]["caption"], "Tap C");

    // A second press while the tip shows takes nothing: the move shown is still the one.
    Hud().StoreCurrency(500.0f);
    ASSERT_TRUE(Press("TipButton"));
    EXPECT_EQ(Hud().Currency(), 500.0f);

    TapTheHand();
    state = State();
    EXPECT_EQ(state["selection"]["letter"], "C");
    EXPECT_EQ(state["tip"], (nlohmann::json{"slot 0"}));
    EXPECT_EQ(state["tutorial"]["caption"], "Put it in this slot");
    TapTheHand();
    state = State();
    EXPECT_EQ(state["slots"][0]["letter"], "C");
    EXPECT_TRUE(state["tip"].is_null());
    EXPECT_TRUE(state["tutorial"]["caption"].is_null());
    EXPECT_EQ(state["tutorial"]["handShown"], false);
}

TEST_F(TipTest, ATapAwayFromTheHandEndsTheTip) {
    StartWith({"CAT"}, {{"C"}, {"A"}, {"T"}});
    ASSERT_TRUE(Press("TipButton"));
    ASSERT_TRUE(State()["tip"].is_array());
    ASSERT_TRUE(TapCard("T"));
    EXPECT_TRUE(State()["tip"].is_null());
    EXPECT_EQ(State()["tutorial"]["handShown"], false);
}

// A panel that keeps taps from the board keeps them from the tip too: the card under the hand
// is not taken, so the hand stays on it.
TEST_F(TipTest, APanelOverTheBoardLeavesTheTipAsItIs) {
    StartWith({"CAT"}, {{"C"}, {"A"}, {"T"}});
    ASSERT_TRUE(Press("TipButton"));
    Hud().OpenHammerPanel(0.0f);
    Step(0.5f);
    TapTheHand();
    nlohmann::json state = State();
    EXPECT_TRUE(state["selection"].is_null());
    EXPECT_EQ(state["tip"], (nlohmann::json{"card C on cell 0", "slot 0"}));

    Hud().CloseHammerPanel();
    Step(1.0f);
    TapTheHand();
    state = State();
    EXPECT_EQ(state["selection"]["letter"], "C");
    EXPECT_EQ(state["tip"], (nlohmann::json{"slot 0"}));
}

TEST_F(TipTest, WithoutThePriceOrWithoutAMoveTheTipCostsNothing) {
    struct Case {
        const char* what;
        int deals;
        float currency;
        bool saysNoMove;
    };
    for (const Case c : {Case{"one coin short", 10, CanvasController::kTipPrice - 1.0f, false},
                         Case{"nothing to spell and no deal left", 0, 800.0f, true}}) {
        SCOPED_TRACE(c.what);
        StartWith({"CAT"}, {{"Q"}, {"X"}, {"Z"}}, c.deals);
        Hud().StoreCurrency(c.currency);
        ASSERT_TRUE(Press("TipButton"));
        EXPECT_EQ(Hud().Currency(), c.currency);
        const nlohmann::json state = State();
        EXPECT_TRUE(state["tip"].is_null());
        EXPECT_EQ(state["tutorial"]["handShown"], false);
        EXPECT_EQ(state["notice"],
                  c.saysNoMove ? nlohmann::json("No move left to show") : nlohmann::json(nullptr));
    }
}

// The price under the button is the price charged, marked with the purse's coin; the starting
// purse pays for two tips, and a third waits for coins the levels pay.
TEST_F(TipTest, TheStartingPursePaysForTwoTipsAtThePriceShownWithItsCoin) {
    StartWith({"CAT"}, {{"C"}, {"A"}, {"T"}});
    const Engine::SceneObject* price = world().Find("TipPrice");
    const Engine::SceneObject* coin = world().Find("TipPriceCoin");
    ASSERT_NE(price, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(price->GetComponent<Engine::Text>()->text,
              std::to_string(CanvasController::kTipPrice));
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_EQ(coin->GetComponent<Engine::Image>()->sprite, "coin");

    const float purse = 500.0f;  // a new player's
    Hud().StoreCurrency(purse);
    const float price1 = static_cast<float>(CanvasController::kTipPrice);
    const struct {
        bool shows;
        float left;
    } presses[] = {{true, purse - price1}, {true, purse - 2 * price1}, {false, purse - 2 * price1}};
    for (const auto& press : presses) {
        ASSERT_TRUE(Press("TipButton"));
        EXPECT_EQ(State()["tip"].is_array(), press.shows);
        EXPECT_EQ(Hud().Currency(), press.left);
        RunScript("key Escape\nwait 0.2\n");  // the hand goes: the next press may buy one
        ASSERT_TRUE(State()["tip"].is_null());
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
