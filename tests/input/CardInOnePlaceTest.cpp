#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/LetterPoolManager.h"
#include "input/InputFixture.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

// A card stands in exactly one place: idle in the pool, on a stack or in a slot.
class CardInOnePlaceTest : public InputFixture {
protected:
    static LetterHandler* SlotCard(int index) {
        return WordAreaManager::Instance->WordHandlers[static_cast<std::size_t>(index)]
            ->CurrentLetterHandler;
    }
    // What the word check does to a slot: the card rises away and the slot empties at once.
    static void Complete(int index) {
        LetterHandler* card = SlotCard(index);
        card->GoToComplete(card->transform()->position());
        WordAreaManager::Instance->WordHandlers[static_cast<std::size_t>(index)]->ResetLetter();
    }
    static void ExpectNoIdleCardTwice() {
        const auto& idle = LetterPoolManager::Instance->IdleCards();
        EXPECT_EQ(std::set<Engine::SceneObject*>(idle.begin(), idle.end()).size(), idle.size());
    }
};

TEST_F(CardInOnePlaceTest, ACardBinnedWhileItRisesGoesBackToThePoolOnce) {
    Taps({"card E", "slot 0"});
    LetterHandler* card = SlotCard(0);
    const int idle = PoolIdle();
    Complete(0);
    Step(0.2f);
    card->GoToBin(card->transform()->localPosition());
    Step(1.0f);  // past the end of the rise
    EXPECT_EQ(PoolIdle(), idle + 1);
    ExpectNoIdleCardTwice();
    LetterPoolManager* pool = LetterPoolManager::Instance;
    EXPECT_NE(pool->GetLetter(), pool->GetLetter());
}

TEST_F(CardInOnePlaceTest, ARisingCardTakesNoTap) {
    Taps({"card E", "slot 0", "card M", "slot 1", "object HammerButton"});
    const int idle = PoolIdle();
    // Struck while it rises, the card would go back to the pool twice.
    Complete(0);
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(State()["hammerActive"], true);
    EXPECT_EQ(State()["hammer"]["left"], 3);
    ASSERT_TRUE(TapObject("HammerButton"));
    // Selected while it rises, it could be placed into a slot on its way to the pool.
    Complete(1);
    ASSERT_TRUE(TapSlot(1));
    EXPECT_TRUE(State()["selection"].is_null());
    ASSERT_TRUE(TapSlot(2));
    Step(1.0f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(PoolIdle(), idle + 2);
    ExpectNoIdleCardTwice();
}

TEST_F(CardInOnePlaceTest, ACardSelectedWhileItsWordIsCheckedIsDroppedWhenItRises) {
    Taps({"card D", "slot 0", "card O", "slot 1", "card G", "slot 2"});
    const int idle = PoolIdle();
    // The press drops the selection at once, but the word is read only at the bottom of the
    // squash: a card selected in between rises with its word.
    ASSERT_TRUE(TapObject("CheckButton"));
    ASSERT_TRUE(TapSlot(0));
    ASSERT_FALSE(State()["selection"].is_null());
    Step(0.2f);
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(OutlinedCards(), 0);
    // Placed now, it would stand in a slot and go back to the pool when its rise ends.
    ASSERT_TRUE(TapSlot(3));
    Step(1.0f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(PoolIdle(), idle + 3);
    ExpectNoIdleCardTwice();
}

TEST_F(CardInOnePlaceTest, ACardBuriedByADealIsNoLongerSelected) {
    // One open cell, so that the deal lands on the selected card.
    EditAsset("board.json", [](nlohmann::json& board) {
        for (nlohmann::json& cell : board["dealingGrid"]["DealWordCards"])
            cell["IsActive"] = cell["Index"] == 0;
    });
    PlayLevel(1);
    Step(1.0f);
    const std::string board = BoardLetters();
    ASSERT_EQ(board, "EMUDOG");
    // The press drops the selection at once, but its card leaves the button only at the bottom
    // of the squash: a card selected in between is buried under it.
    ASSERT_TRUE(TapObject("DealButton"));
    ASSERT_TRUE(TapCard("G"));
    ASSERT_FALSE(State()["selection"].is_null());
    Step(0.6f);
    ASSERT_EQ(BoardLetters().size(), board.size() + 1);
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(OutlinedCards(), 0);
    // Taken from under the new card, it would leave its cell's record with the wrong letters.
    const std::string dealt = BoardLetters();
    Taps({"object Bin", "slot 0"});
    EXPECT_EQ(BoardLetters(), dealt);
    const nlohmann::json state = State();
    EXPECT_EQ(state["board"][0]["touchable"], state["board"][0]["letters"].back());
}

struct StaleCase {
    const char* name;
    std::vector<std::string> select;
    std::vector<std::string> after;
};

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

class StaleSelectionTest : public CardInOnePlaceTest,
                           public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleSelectionTest, ARestartInPlaceLeavesNothingToPlaceSwapOrBin) {
    const StaleCase& c = GetParam();
    Taps(c.select);
    ASSERT_FALSE(State()["selection"].is_null());
    ASSERT_TRUE(PressRestart());
    Step(1.0f);
    // The restart dealt the cards again, some of them the very card that was selected.
    EXPECT_TRUE(State()["selection"].is_null());
    EXPECT_EQ(OutlinedCards(), 0);
    const std::string board = BoardLetters();
    const int idle = PoolIdle();
    Taps(c.after);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(BoardLetters(), board);
    EXPECT_EQ(PoolIdle(), idle);
    ExpectNoIdleCardTwice();
}

INSTANTIATE_TEST_SUITE_P(
    Restart, StaleSelectionTest,
    ::testing::Values(StaleCase{"BoardCardThenSlot", {"card E"}, {"slot 0"}},
                      StaleCase{"BoardCardThenBin", {"card E"}, {"object Bin"}},
                      StaleCase{"SlotCardThenBin", {"card E", "slot 0", "slot 0"}, {"object Bin"}},
                      StaleCase{"SlotCardThenSlot", {"card E", "slot 0", "slot 0"}, {"slot 3"}}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zephyrtiles::Testing
