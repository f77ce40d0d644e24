#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "input/DealButtonController.h"
#include "input/InputFixture.h"
#include "platform/render/TextMesh.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// The fixture's scene values for the button: 10 deals, 5 more a purchase at 100, then 50 more
// each; each half of the press takes 0.12 s.
class DealButtonTest : public InputFixture {
protected:
    static DealButtonController& Button() { return *DealButtonController::Instance; }
    std::string CountText() {
        return world().Find("DealCountText")->GetComponent<Engine::TextMesh>()->text;
    }
    float ScaleY() { return world().Find("DealButton")->transform().localScale().y; }
    static std::size_t CardsOnBoard() { return BoardLetters().size(); }
};

TEST_F(DealButtonTest, APressCountsAtOnceDealsAtTheBottomOfTheSquashAndUnlocksAfterTheRise) {
    ASSERT_EQ(CardsOnBoard(), 6u);
    ASSERT_TRUE(TapObject("DealButton"));
    EXPECT_EQ(State()["deal"]["left"], 9);
    EXPECT_EQ(State()["levelRecord"]["CurrentLetterCount"], 1);
    EXPECT_EQ(CountText(), "9");
    EXPECT_EQ(State()["deal"]["canPress"], false);
    EXPECT_EQ(State()["check"]["canPress"], false);

    Step(0.06f);  // halfway down
    EXPECT_EQ(CardsOnBoard(), 6u);
    EXPECT_LT(ScaleY(), 1.0f);
    EXPECT_GT(ScaleY(), Button()._animScaleSize);
    ASSERT_TRUE(TapObject("DealButton"));  // refused while locked
    EXPECT_EQ(State()["deal"]["left"], 9);

    Step(0.06f);  // the bottom: the card leaves the button
    EXPECT_EQ(CardsOnBoard(), 7u);
    EXPECT_EQ(State()["deal"]["canPress"], false);

    Step(0.14f);  // risen again
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    EXPECT_EQ(State()["deal"]["canPress"], true);
    EXPECT_EQ(State()["check"]["canPress"], true);
    EXPECT_EQ(CardsOnBoard(), 7u);
}

TEST_F(DealButtonTest, TheSpentAllowanceOpensThePurchasePanelInsteadOfDealing) {
    for (int press = 0; press < 10; ++press) {
        ASSERT_TRUE(TapObject("DealButton"));
        Step(0.3f);
    }
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(CardsOnBoard(), 16u);
    Do("object DealButton");
    EXPECT_EQ(State()["panels"]["letter"], true);
    EXPECT_EQ(CardsOnBoard(), 16u);
    EXPECT_EQ(State()["deal"]["left"], 0);
}

struct RestoreCase {
    const char* name;
    int currentLetterCount;
    int extraLetterUseCount;
    int left;
    int price;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class DealRestoreTest : public DealButtonTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(DealRestoreTest, TheLevelRestoresTheCountersFromItsRecord) {
    const RestoreCase& c = GetParam();
    EditSavedLevels([&](json& levels) {
        levels[1]["CurrentLetterCount"] = c.currentLetterCount;
        levels[1]["ExtraLetterUseCount"] = c.extraLetterUseCount;
    });
    EXPECT_EQ(State()["deal"]["left"], c.left);
    EXPECT_EQ(State()["deal"]["price"], c.price);
    EXPECT_EQ(CountText(), std::to_string(c.left));
}

INSTANTIATE_TEST_SUITE_P(Records, DealRestoreTest,
                         ::testing::Values(RestoreCase{"AFreshRecord", 0, 0, 10, 100},
                                           RestoreCase{"SevenUsedTwoBought", 7, 2, 3, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DealButtonTest, EachPurchaseAddsItsDealsAndRaisesTheNextPrice) {
    Button().SetCurrentUseCount(10, 0);
    const int prices[] = {100, 150, 200};
    const int left[] = {5, 10, 15};
    for (int purchase = 0; purchase < 3; ++purchase) {
        EXPECT_EQ(Button().ExtraLetterCurrentCost(), prices[purchase]) << "purchase " << purchase;
        Button().DecreaseUseCount();
        EXPECT_EQ(State()["deal"]["left"], left[purchase]);
        EXPECT_EQ(CountText(), std::to_string(left[purchase]));
        EXPECT_EQ(State()["levelRecord"]["CurrentLetterCount"], 5 - 5 * purchase);
        EXPECT_EQ(State()["levelRecord"]["ExtraLetterUseCount"], purchase + 1);
    }
    EXPECT_EQ(State()["deal"]["price"], 250);
}

TEST_F(DealButtonTest, ARestartGivesTheFullAllowanceAndTheFirstPriceBack) {
    Button().SetCurrentUseCount(10, 0);
    Button().DecreaseUseCount();
    ASSERT_TRUE(TapObject("DealButton"));
    Step(0.3f);
    ASSERT_TRUE(PressRestart());
    EXPECT_EQ(State()["deal"], (json{{"left", 10}, {"price", 100}, {"canPress", true}}));
    EXPECT_EQ(CountText(), "10");
    EXPECT_EQ(State()["levelRecord"]["CurrentLetterCount"], 0);
    EXPECT_EQ(State()["levelRecord"]["ExtraLetterUseCount"], 0);
}

TEST_F(DealButtonTest, AScriptDealsByTappingTheButtonAndReportsTheCardTheCountersAndTheQueue) {
    const std::vector<json> lines = RunScript("tap-object DealButton\nwait 0.7\nstate\n");
    ASSERT_EQ(lines.size(), 1u);
    const json& state = lines[0];
    // A full board: the card goes to open position 1, cell 1, on top of its M.
    EXPECT_EQ(state["board"][1]["letters"].size(), 2u);
    EXPECT_EQ(state["board"][1]["touchable"], state["board"][1]["letters"][1]);
    EXPECT_EQ(state["deal"], (json{{"left", 9}, {"price", 100}, {"canPress", true}}));
    // With the word area empty the letter is a random one and the queue waits with DOG.
    EXPECT_EQ(state["currentWord"], (json{"D", "O", "G"}));
}

// A record from elsewhere may carry any counters: taken at the rule's bounds, the deals left and
// the price always fit.
TEST_F(DealButtonTest, CountersBeyondTheRulesBoundsAreTakenAtTheBounds) {
    struct Case {
        int used;
        int bought;
        int left;
        int price;
    };
    const Case cases[] = {
        {2147483647, 0, 0, 100},
        {-2147483648, 0, 10, 100},
        {-2147483648, 2, 20, 200},        // at most the deals bought
        {0, 2147483647, 10, 2147483600},  // the price rule's last purchase, (2^31 - 1 - 100) / 50
        {0, -3, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " used, " + std::to_string(c.bought) + " bought");
        Button().SetCurrentUseCount(c.used, c.bought);
        EXPECT_EQ(State()["deal"]["left"], c.left);
        EXPECT_EQ(State()["deal"]["price"], c.price);
        EXPECT_EQ(CountText(), std::to_string(c.left));
    }
}

// Each purchase raises the price; where the next price would not fit, nothing more is sold and
// nothing is paid.
TEST_F(DealButtonTest, NothingIsSoldPastThePriceRulesLastPurchase) {
    Button().ExtraLetterCostIncreaseFactor = 1 << 30;  // the first purchase is the last
    CanvasController::instance->StoreCurrency(4e9f);
    Button().SetCurrentUseCount(10, 0);
    Do("object DealButton");
    ASSERT_TRUE(Press("BuyLetterButton"));
    EXPECT_EQ(State()["deal"]["left"], 5);
    EXPECT_EQ(State()["deal"]["price"], 100 + (1 << 30));

    Step(0.5f);  // the panel has closed
    Button().SetCurrentUseCount(10, 1);
    Do("object DealButton");
    ASSERT_EQ(State()["panels"]["letter"], true);
    const float currency = CanvasController::instance->Currency();
    ASSERT_TRUE(Press("BuyLetterButton"));
    EXPECT_EQ(State()["deal"]["left"], 0);
    EXPECT_EQ(State()["deal"]["price"], 100 + (1 << 30));
    EXPECT_EQ(State()["levelRecord"]["ExtraLetterUseCount"], 1);
    EXPECT_EQ(CanvasController::instance->Currency(), currency);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
