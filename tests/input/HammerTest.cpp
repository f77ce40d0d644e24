/*
 * Plays the hammer tool through taps on the fixture's second level and reads the result from the
 * state report, the level record and the scene. Three free uses are spent one per struck slot
 * card; once none is left, the button opens a panel that sells more. Two counters drive it: uses
 * spent, where the uses left are 3 minus that count, and purchases made, which set the price.
 * Tests that need a spent or bought-out hammer write these counters through the shared controller
 * instance instead of tapping their way there.
 */
#include <gtest/gtest.h>

#include "input/HammerController.h"
#include "input/InputFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

class HammerTest : public InputFixture {
protected:
    // Find's result is used unchecked here and in CountText, so both objects must exist in the
    // scene under these names.
    float ButtonScaleY() { return world().Find("ButtonMesh")->transform().localScale().y; }
    std::string CountText() {
        return world().Find("CountText")->GetComponent<Engine::TextMesh>()->text;
    }
};

TEST_F(HammerTest, AStrikeTakesTheSlotCardCountsOneUseAndShowsTheEffectForOneSecond) {
    ASSERT_EQ(CountText(), "3");
    // The card has to stand in the slot before the hammer goes on, because from then on a tap on
    // that slot strikes.
    Taps({"card E", "slot 0", "object HammerButton"});
    EXPECT_EQ(State()["hammerActive"], true);
    EXPECT_FLOAT_EQ(ButtonScaleY(), 0.55f);
    // Counted after the card was placed and before the strike, so the one extra idle card below
    // can only be the struck E.
    const int idle = PoolIdle();

    Do("slot 0");
    EXPECT_EQ(State()["hammerActive"], false);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(PoolIdle(), idle + 1);
    // 3 - 1 = 2 uses are left; the price stays at 200 because only a purchase raises it.
    EXPECT_EQ(State()["hammer"], (json{{"left", 2}, {"price", 200}}));
    EXPECT_EQ(State()["levelRecord"]["HammerCurrentUseCount"], 1);
    EXPECT_EQ(CountText(), "2");
    EXPECT_FLOAT_EQ(ButtonScaleY(), 1.0f);

    // Do settled kSettle after the strike; the copy is removed 1.0 s after it was made.
    Engine::SceneObject* effect = world().Find("HammerParticle");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetComponent<Engine::ParticleSystem>()->isPlaying());
    // 0.4 s have passed in Do and 0.55 s pass here, so the effect is about 0.95 s old and still
    // there; the next 0.1 s takes it past 1.0 s.
    Step(0.95f - kSettle);
    EXPECT_NE(world().Find("HammerParticle"), nullptr);
    Step(0.1f);
    EXPECT_EQ(world().Find("HammerParticle"), nullptr);
}

TEST_F(HammerTest, ABoardCardTappedInHammerModeEndsItWithoutAUseAndIsSelected) {
    Taps({"card E", "object HammerButton"});
    EXPECT_TRUE(State()["selection"].is_null()) << "turning the hammer on drops the selection";
    // A different card from the E selected earlier, so the selection must come from this tap.
    Do("card U");
    EXPECT_EQ(State()["hammerActive"], false);
    EXPECT_EQ(State()["selection"]["letter"], "U");
    EXPECT_EQ(State()["hammer"]["left"], 3);
    EXPECT_FLOAT_EQ(ButtonScaleY(), 1.0f);
}

TEST_F(HammerTest, TheButtonTogglesTheModeWithoutCountingAUse) {
    Taps({"object HammerButton", "object HammerButton"});
    EXPECT_EQ(State()["hammerActive"], false);
    EXPECT_EQ(State()["hammer"]["left"], 3);
    EXPECT_FLOAT_EQ(ButtonScaleY(), 1.0f);
}

TEST_F(HammerTest, TheSpentHammerOpensItsPurchasePanelInsteadOfToggling) {
    // Each strike empties slot 0 and ends the mode, so the next round can use the same slot and
    // must press the button again. Three rounds take the uses from 3 to 0.
    for (const char* letter : {"E", "M", "U"})
        Taps({std::string("card ") + letter, "slot 0", "object HammerButton", "slot 0"});
    ASSERT_EQ(State()["hammer"]["left"], 0);
    ASSERT_EQ(CountText(), "0");
    Do("object HammerButton");
    EXPECT_EQ(State()["panels"]["hammer"], true);
    EXPECT_EQ(State()["hammerActive"], false);
    EXPECT_FLOAT_EQ(ButtonScaleY(), 1.0f);
    // Under the shown panel the board takes no taps.
    Do("card D");
    EXPECT_TRUE(State()["selection"].is_null());
}

TEST_F(HammerTest, APurchaseAddsTheBoughtUsesAndRaisesThePrice) {
    // All 3 uses are spent and nothing is bought yet. DecreaseUseCount then lowers the spent
    // count, not the uses left: 3 becomes 0 and the purchases go from 0 to 1, giving 3 - 0 = 3
    // left at 200 + 100 = 300.
    HammerController::Instance->SetCurrentUseCount(3, 0);
    HammerController::Instance->DecreaseUseCount();
    EXPECT_EQ(State()["hammer"], (json{{"left", 3}, {"price", 300}}));
    EXPECT_EQ(State()["levelRecord"]["HammerCurrentUseCount"], 0);
    EXPECT_EQ(State()["levelRecord"]["ExtraHammerUseCount"], 1);
    EXPECT_EQ(CountText(), "3");
}

TEST_F(HammerTest, TheLevelRestoresTheCountersFromItsRecordAndARestartGivesThemBack) {
    // Index 1 is the level that SetUp plays, so the edited record belongs to the level under test.
    EditSavedLevels([](json& levels) {
        levels[1]["HammerCurrentUseCount"] = 1;
        levels[1]["ExtraHammerUseCount"] = 1;
    });
    // 3 - 1 = 2 uses left, and one purchase makes the price 200 + 100 = 300.
    EXPECT_EQ(State()["hammer"], (json{{"left", 2}, {"price", 300}}));
    EXPECT_EQ(CountText(), "2");

    ASSERT_TRUE(PressRestart());
    EXPECT_EQ(State()["hammer"], (json{{"left", 3}, {"price", 200}}));
    EXPECT_EQ(State()["levelRecord"]["HammerCurrentUseCount"], 0);
    EXPECT_EQ(State()["levelRecord"]["ExtraHammerUseCount"], 0);
}

// A record from elsewhere may carry any counters: taken at the rule's bounds, the uses left and the
// price always fit.
TEST_F(HammerTest, CountersBeyondTheRulesBoundsAreTakenAtTheBounds) {
    // The spent count is taken as 3, its upper bound, which leaves 0 and not a negative number.
    HammerController::Instance->SetCurrentUseCount(2147483647, 0);
    EXPECT_EQ(State()["hammer"], (json{{"left", 0}, {"price", 200}}));
    EXPECT_EQ(CountText(), "0");
    // The price rule's last purchase is (2^31 - 1 - 200) / 100.
    HammerController::Instance->SetCurrentUseCount(-2147483648, 2147483647);
    // The purchases are held at 21474834, so the price is 200 + 100 * 21474834 = 2147483600, which
    // still fits an int. The spent count may go down to minus 3 per purchase, hence 3 + 3 *
    // 21474834 uses left.
    EXPECT_EQ(State()["hammer"], (json{{"left", 3 + 3 * 21474834}, {"price", 2147483600}}));
}

// Each purchase raises the price; where the next price would not fit, nothing more is sold and
// nothing is paid.
TEST_F(HammerTest, NothingIsSoldPastThePriceRulesLastPurchase) {
    HammerController& hammer = *HammerController::Instance;
    // One purchase makes the price 200 + 1073741824 = 1073742024; a second would make it
    // 2147483848, above the int maximum of 2147483647.
    hammer.ExtraHammerCostIncreaseFactor = 1 << 30;  // the first purchase is the last
    // More than either price, so a refused sale cannot be put down to a lack of currency.
    CanvasController::instance->StoreCurrency(4e9f);
    hammer.SetCurrentUseCount(3, 0);
    Do("object HammerButton");
    ASSERT_TRUE(Press("BuyHammerButton"));
    EXPECT_EQ(State()["hammer"], (json{{"left", 3}, {"price", 200 + (1 << 30)}}));

    Step(0.5f);  // the panel has closed
    // The state after one purchase with its uses spent again: 0 left, so the button opens the
    // panel and not the hammer mode.
    hammer.SetCurrentUseCount(3, 1);
    Do("object HammerButton");
    ASSERT_EQ(State()["panels"]["hammer"], true);
    const float currency = CanvasController::instance->Currency();
    ASSERT_TRUE(Press("BuyHammerButton"));
    EXPECT_EQ(State()["hammer"], (json{{"left", 0}, {"price", 200 + (1 << 30)}}));
    EXPECT_EQ(State()["levelRecord"]["ExtraHammerUseCount"], 1);
    // Exact equality is enough: a sale would take over a billion, far more than the rounding step
    // of a float near 4e9.
    EXPECT_EQ(CanvasController::instance->Currency(), currency);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
