/*
 * Checks what taps do to cards, slots, the bin, locks and the deal button on the fixture's second
 * level. Taps go through the fixture, which lets the cards land after each one, and the outcome is
 * read from the state report, the card outlines and the card pool. Two tables run one scenario per
 * row, for card moves and for lock prices; the single tests cover the word read from the slots, a
 * sliding touch, a finished level and the deal button when spent or locked.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "input/DealButtonController.h"
#include "input/InputFixture.h"
#include "ui/CanvasController.h"
#include "words/WordAreaManager.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

struct TapCase {
    const char* name;
    std::vector<std::string> taps;
    // Must have four entries, as Slots() reports four by default and vectors of different lengths
    // are never equal.
    std::vector<std::string> slots;
    // Either a value made by Selected or JSON null, which is what nullptr in a row turns into.
    json selection;
    // The letters left on the board in cell order. A selected board card still counts, since
    // selecting it does not lift it off its cell.
    std::string board;
    int binned;  // cards gone back to the pool
};

// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// TapCase; a failed row is then shown by its name and not as raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

// Google Test builds a new fixture for each row, so SetUp deals the level again and no row sees
// the taps of another.
class TapTest : public InputFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, LeavesTheCardsWhereThePlayerPutThem) {
    const TapCase& c = GetParam();
    // The pool's size at the start is not assumed; only the growth during the row's taps is
    // compared.
    const int idle = PoolIdle();
    // A tap that cannot be made is a fatal failure, but it returns only from Do, so the remaining
    // taps and the expectations below still run.
    Taps(c.taps);
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(State()["selection"], c.selection);
    EXPECT_EQ(BoardLetters(), c.board);
    EXPECT_EQ(PoolIdle() - idle, c.binned);
    // Exactly one outline with a selection and none without, which also catches an outline left on
    // a card that was selected earlier.
    EXPECT_EQ(OutlinedCards(), c.selection.is_null() ? 0 : 1);
}

// Has the same keys as the report's selection, so the two compare as whole objects. The index is a
// cell number for "board" and a slot number for "slot".
json Selected(const char* letter, const char* where, int index) {
    return {{"letter", letter}, {"where", where}, {"index", index}};
}

// "slot 0" taps the card standing in the slot, while "edge 0" taps the slot itself beside that
// card. With M selected from the board and E in slot 0, the first moves the selection to E and the
// second leaves it on M. The swap row puts E in slot 0 and M in slot 2, selects E with "slot 0",
// and the last tap on M exchanges them, giving M, empty, E, empty. Two cards swap only when both
// stand in slots.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapTest,
    ::testing::Values(TapCase{"SelectsTheTopCardOfAStack",
                              {"card U"},
                              {"", "", "", ""},
                              Selected("U", "board", 2),
                              "EMUDOG",
                              0},
                      TapCase{"PlacesTheSelectionIntoAFreeSlot",
                              {"card E", "slot 0"},
                              {"E", "", "", ""},
                              nullptr,
                              "MUDOG",
                              0},
                      TapCase{"SwapsTwoCardsOfTheWordArea",
                              {"card E", "slot 0", "card M", "slot 2", "slot 0", "slot 2"},
                              {"M", "", "E", ""},
                              nullptr,
                              "UDOG",
                              0},
                      TapCase{"MovesACardFromSlot0ToAnEmptySlot3",
                              {"card E", "slot 0", "slot 0", "slot 3"},
                              {"", "", "", "E"},
                              nullptr,
                              "MUDOG",
                              0},
                      TapCase{"KeepsTheSelectionOnATapOnAFullSlot",
                              {"card E", "slot 0", "card M", "edge 0"},
                              {"E", "", "", ""},
                              Selected("M", "board", 1),
                              "MUDOG",
                              0},
                      TapCase{"MovesTheSelectionFromTheBoardToAWordAreaCardWithoutASwap",
                              {"card E", "slot 0", "card M", "slot 0"},
                              {"E", "", "", ""},
                              Selected("E", "slot", 0),
                              "MUDOG",
                              0},
                      TapCase{"ChangesNothingOnTheSlotTheSelectedCardStandsIn",
                              {"card E", "slot 0", "slot 0", "edge 0"},
                              {"E", "", "", ""},
                              Selected("E", "slot", 0),
                              "MUDOG",
                              0},
                      TapCase{"BinsTheSelectedBoardCard",
                              {"card E", "object Bin"},
                              {"", "", "", ""},
                              nullptr,
                              "MUDOG",
                              1},
                      TapCase{"BinsTheSelectedSlotCard",
                              {"card E", "slot 0", "slot 0", "object Bin"},
                              {"", "", "", ""},
                              nullptr,
                              "MUDOG",
                              1},
                      TapCase{"IgnoresTheBinAndTheSlotsWithoutASelection",
                              {"object Bin", "slot 1"},
                              {"", "", "", ""},
                              nullptr,
                              "EMUDOG",
                              0}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(InputFixture, TheWordStopsAtASlotEmptiedInTheMiddle) {
    Taps({"card E", "slot 0", "card M", "slot 1", "card U", "slot 2"});
    EXPECT_EQ(WordAreaManager::Instance->GetWordFromWordArea(), "EMU");
    // The tap on slot 1 selects M and the bin takes it, leaving a gap between E and U. The word is
    // read from slot 0 up to the first empty slot, so U no longer counts.
    Taps({"slot 1", "object Bin"});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"E", "", "U", ""}));
    EXPECT_EQ(WordAreaManager::Instance->GetWordFromWordArea(), "E");
}

TEST_F(InputFixture, OnlyTheFrameATouchBeginsOnIsLookedAt) {
    // Begins on the empty space right of the board, then slides onto a card and lifts there.
    const glm::vec2 empty(Engine::Camera::main()->WorldToScreenPoint({4.6f, 0.0f, 2.0f}));
    Engine::RaycastHit hit;
    // Makes sure that nothing lies under the starting point. If the layout changed so that
    // something did, the test would no longer begin on empty space.
    ASSERT_FALSE(
        Engine::Physics::Raycast(Engine::Camera::main()->ScreenPointToRay({empty, 0.0f}), hit));
    glm::vec2 card;
    ASSERT_TRUE(GameCommands::TapPoint(GameCommands::FindCard("E"), card));
    Engine::Input::QueuePress(empty);
    // The press gets a frame of its own before the move is queued, so the touch begins on the
    // empty point and not on the card.
    Frames(1);
    Engine::Input::QueueMove(card);
    Frames(2);
    Engine::Input::QueueRelease(card);
    Frames(2);
    // Neither sliding onto E nor lifting there selects it, though a tap at that same point would.
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(OutlinedCards(), 0);
}

// The rows sit on both sides of the price of 50: a balance of exactly 50 opens the lock and leaves
// 0, while 49 opens nothing and stays 49.
struct LockCase {
    const char* name;
    float currency;
    bool opens;
    float currencyAfter;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockTest : public InputFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, OpensOnlyWhatTheCurrencyPaysFor) {
    const LockCase& c = GetParam();
    CanvasController::instance->StoreCurrency(c.currency);
    Taps({"card E", "object Lock"});  // the first lock is cell 4's, priced 50
    const json cell = State()["board"][4];
    EXPECT_EQ(cell["IsLock"], !c.opens);
    // Whole amounts this small are exact in a float, so plain equality holds.
    EXPECT_EQ(State()["currency"], c.currencyAfter);
    // A purchase leaves the selection alone.
    EXPECT_EQ(State()["selection"], Selected("E", "board", 0));
}

INSTANTIATE_TEST_SUITE_P(Locks, LockTest,
                         ::testing::Values(LockCase{"CostEqualToTheCurrency", 50.0f, true, 0.0f},
                                           LockCase{"OneCoinTooDear", 49.0f, false, 49.0f}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             // Becomes part of the test's name, so each row needs a unique name
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(InputFixture, TheFinishDropsTheSelectionAndTurnsTapsOff) {
    Do("card E");
    // Ends the level directly through the event, with no word checked. E is selected first so that
    // there is a selection to drop.
    EventManager::instance->FinishLevel(true);
    Frames(1);
    EXPECT_EQ(State()["gameState"], "Finish");
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(OutlinedCards(), 0);
    // Do still requires both taps to be delivered; it is the finished game that does nothing with
    // them.
    Taps({"card M", "object HammerButton"});
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(State()["hammerActive"], false);
}

TEST_F(InputFixture, ASpentDealButtonOpensTheLetterPanelAndTapsUnderItDoNothing) {
    // Marks all deals as used with none bought, so the next press opens the panel instead of
    // dealing.
    DealButtonController::Instance->SetCurrentUseCount(
        DealButtonController::Instance->TotalLetterCount, 0);
    ASSERT_EQ(State()["deal"]["left"], 0);
    Taps({"card E", "object DealButton"});
    EXPECT_EQ(State()["panels"]["letter"], true);
    // A deal would have dropped the selection, so E still being selected shows that none took
    // place.
    EXPECT_EQ(State()["selection"], Selected("E", "board", 0));
    // Without the panel, slot 0 would take E, card M would become the selection and the button
    // would turn the hammer on, so the checks below would notice a tap that got through.
    Taps({"slot 0", "card M", "object HammerButton", "object Lock"});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(State()["selection"], Selected("E", "board", 0));
    EXPECT_EQ(State()["hammerActive"], false);
    EXPECT_EQ(State()["board"][4]["IsLock"], true);
}

TEST_F(InputFixture, ALockedDealButtonIgnoresTheTapOutsideTheTutorial) {
    DealButtonController::Instance->CanPress = false;
    Taps({"card E", "object DealButton"});
    EXPECT_EQ(State()["panels"]["letter"], false);
    // This is the telling check: deals are still left, so no panel would open in either case, but
    // a deal would have dropped the selection.
    EXPECT_EQ(State()["selection"], Selected("E", "board", 0));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
