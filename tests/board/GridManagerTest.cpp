/*
 * Follows the board's letter stacks from the first deal through locks, resets and saves to the
 * next level. The tests run the game scene on fixture assets and compare a cell's card objects,
 * its linked letters and its saved record, which have to agree. Asset edits come before Restart,
 * which builds the scene anew, and tests that carry progress over call SaveEverything first. Step
 * moves time on where a card's landing matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/GridLockHandler.h"
#include "data/DataManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

using Letters = std::vector<std::string>;

class GridManagerTest : public BoardFixture {
protected:
    // Every cell's stack as its records hold it, by cell.
    static std::vector<Letters> BoardRecord() {
        // Copies the stacks, so a result taken before Restart can still be compared once the
        // level's data has been loaded again.
        std::vector<Letters> board;
        for (const DealWordCard& record :
             LevelManager::instance->GridData->dealingGrid.DealWordCards)
            board.push_back(record.LinkedLetters);
        return board;
    }
};

TEST_F(GridManagerTest, CellsAreRegisteredInXMajorOrderUnderTheContainer) {
    ASSERT_EQ(Grid().GridElementHandlers.size(), 9u);
    // The hex origin of a 3 x 3 board: 3 / 2 is 1 in whole numbers, so one cell along x and one
    // row of 0.866 along z.
    const glm::vec3 origin(1.0f, 0.0f, 0.866f);
    for (int i = 0; i < 9; ++i) {
        int x = i / 3;
        int z = i % 3;
        const Engine::Transform* cell = Cell(i).transform();
        EXPECT_EQ(cell->name(), "GridElement_" + std::to_string(x) + "_" + std::to_string(z));
        EXPECT_EQ(cell->parent()->name(), "DealingGridContainer");
        // Cell 4 has x = 1 and z = 1: the odd row adds half a cell, so it stands at (1.5, 0,
        // 0.866) before the origin is taken off and at (0.5, 0, 0) after.
        glm::vec3 expected(static_cast<float>(x) + (z % 2 == 1 ? 0.5f : 0.0f), 0.0f,
                           static_cast<float>(z) * 0.866f);
        EXPECT_TRUE(Near(cell->localPosition(), expected - origin)) << cell->name();
        EXPECT_EQ(Cell(i).Index, i);
    }
}

TEST_F(GridManagerTest, TheWordsAreDealtCyclicallyOverTheOpenCellsInReverseWordOrder) {
    // Only cells 0, 2 and 5 open; the words CAT then DOG.
    EditAsset("board.json", [](nlohmann::json& board) {
        // The fixture already closes cells 4, 7 and 8. Closing 1, 3 and 6 as well leaves three
        // open cells for six letters, so the deal has to go round twice.
        auto& cards = board["dealingGrid"]["DealWordCards"];
        cards[1]["IsActive"] = false;
        cards[3]["IsLock"] = true;
        cards[3]["LockCoinAmount"] = 10;
        cards[6]["IsActive"] = false;
    });
    EditAsset("levels.json", [](nlohmann::json& levels) {
        levels[0]["LevelDatas"]["LevelWords"] = {{{"Word", "CAT"}}, {{"Word", "DOG"}}};
        levels[0]["LevelDatas"]["TotalLetterCount"] = 6;
    });
    Restart();

    // The last word comes first, giving DOGCAT. D, O and G go to cells 0, 2 and 5, then C, A and T
    // go on top of them in the same order.
    const std::vector<Letters> expected = {{"D", "C"}, {}, {"O", "A"}, {}, {},
                                           {"G", "T"}, {}, {},         {}};
    EXPECT_EQ(BoardRecord(), expected);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(*Cell(i).LinkedLetters, expected[static_cast<std::size_t>(i)]) << "cell " << i;
        EXPECT_EQ(CardLetters(Cell(i)), expected[static_cast<std::size_t>(i)]) << "cell " << i;
        EXPECT_EQ(Touchable(Cell(i)), OnlyTop(expected[static_cast<std::size_t>(i)].size()))
            << "cell " << i << ", while the cards are still jumping";
    }
    // The deal marks the level as started, so that a later run rebuilds the saved stacks instead
    // of dealing again.
    EXPECT_TRUE(LevelManager::instance->currentLevel->LevelDatas.StartBefore);

    // The cards land on their stack positions within the jump's half second.
    const LetterHandler* top = Cell(0).WordCards[1];
    // Shows that the card is still away from its place; otherwise the landing check below would
    // pass even if nothing moved.
    EXPECT_FALSE(Near(top->transform()->position(), Cell(0).StackPosition(1)));
    Step(0.5f);
    for (int i : {0, 2, 5}) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(
                Near(Cell(i).WordCards[static_cast<std::size_t>(k)]->transform()->position(),
                     Cell(i).StackPosition(k)))
                << "cell " << i << " card " << k;
        }
    }
    // Each card rises and moves up the screen by a step per card.
    glm::vec3 step = Cell(0).StackPosition(1) - Cell(0).StackPosition(0);
    EXPECT_TRUE(Near(step, {0.0f, Pool().LetterCardHeight, Pool().LetterZFactor}));
}

TEST_F(GridManagerTest, LockedCellsShowTheirPriceAndNoCardsAndOpenForGood) {
    for (auto [index, price] : {std::pair{4, 50}, std::pair{8, 150}}) {
        GridElementHandler& cell = Cell(index);
        EXPECT_TRUE(cell.IsLock);
        EXPECT_TRUE(cell.WordCards.empty());
        ASSERT_TRUE(cell.LockHandler->activeSelf());
        // The lock is an object of its own within the cell, with its own price, text and collider,
        // so it can be hidden without hiding the cell.
        auto* lock = cell.LockHandler->GetComponent<GridLockHandler>();
        EXPECT_EQ(lock->Cost, price);
        EXPECT_EQ(lock->CostText->text, "$" + std::to_string(price));
        auto* collider = cell.LockHandler->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->enabled());
        EXPECT_EQ(cell.LockHandler->tag, "GridLock");
    }
    EXPECT_FALSE(Cell(0).LockHandler->activeSelf()) << "an open cell hides its lock";
    EXPECT_FALSE(Cell(7).gameObject()->activeSelf()) << "an inactive cell is hidden";

    // Opens the cell straight through its lock handler, with no touch involved. Cell and record
    // both have to change: the cell for this run, the record for the next.
    Cell(4).LockHandler->GetComponent<GridLockHandler>()->SetActivateGridElement();
    EXPECT_FALSE(Cell(4).IsLock);
    EXPECT_FALSE(Record(4).IsLock);
    EXPECT_FALSE(Cell(4).LockHandler->activeSelf());
    EXPECT_TRUE(Record(8).IsLock) << "only that cell opens";

    // Restart builds new cell objects, so the open state has to come back from what was saved
    // here.
    DataManager::Instance->SaveEverything();
    Restart();
    EXPECT_FALSE(Cell(4).IsLock) << "the opened cell stays open in the next run";
    EXPECT_FALSE(Cell(4).LockHandler->activeSelf());
    EXPECT_TRUE(Cell(8).IsLock);
}

// The currency is cut to a whole number before it is compared: 49.9 counts as 49 and misses the
// price of 50, while 50.0 meets it exactly. 149.99 counts as 149, enough for 50 but not for 150.
TEST_F(GridManagerTest, LocksTakeTheOpenableColourOnlyWhenTheTruncatedCurrencyCoversThePrice) {
    struct Case {
        float currency;
        bool fiftyOpenable;
        bool hundredFiftyOpenable;
    };
    // A stored currency beyond the int range still pays for both.
    for (Case c : {Case{49.9f, false, false}, Case{50.0f, true, false}, Case{149.99f, true, false},
                   Case{3e9f, true, true}}) {
        // The colours are checked after an explicit refresh, so each case replaces what the case
        // before it left on the cells.
        CanvasController::instance->StoreCurrency(c.currency);
        Grid().ControlLockGridElementsOpenable();
        auto colour = [](int i) {
            return Cell(i).gameObject()->GetComponent<Engine::MeshRenderer>()->material.color;
        };
        EXPECT_EQ(colour(4), c.fiftyOpenable ? Cell(4).OpenableColor : Cell(4).UnopenableColor)
            << "currency " << c.currency << ", price 50";
        EXPECT_EQ(colour(8),
                  c.hundredFiftyOpenable ? Cell(8).OpenableColor : Cell(8).UnopenableColor)
            << "currency " << c.currency << ", price 150";
        EXPECT_EQ(colour(0), Cell(0).UnopenableColor) << "an open cell is never openable";
        EXPECT_EQ(colour(7), Cell(7).UnopenableColor) << "nor an inactive one";
    }
    // If both colours were the same, the comparisons above would hold whatever the code chose, so
    // the fixture must give two different ones.
    ASSERT_NE(Cell(4).OpenableColor, Cell(4).UnopenableColor);
}

TEST_F(GridManagerTest, ResettingReturnsEveryCardAndEmptiesBothLetterLists) {
    ASSERT_EQ(CardLetters(Cell(0)), Letters{"C"});
    Grid().ResetAllHandler(false);
    // The cards, the cell's letters and the record are checked one by one, since a letter left in
    // any of them would make the views disagree at the next deal.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Cell(i).WordCards.empty()) << "cell " << i;
        EXPECT_TRUE(Cell(i).LinkedLetters->empty()) << "cell " << i;
        EXPECT_TRUE(Record(i).LinkedLetters.empty()) << "cell " << i;
    }
    // With no card on the board or in a slot, idle and created counts must match; a lower idle
    // count means a card was lost on the way back.
    EXPECT_EQ(Pool().IdleCount(), Pool().CreatedCount());
    EXPECT_TRUE(Cell(4).IsLock) << "locks survive a reset";

    // Restart deals again on the same cells, from the same cards.
    CanvasController::instance->RestartLevel();
    EXPECT_EQ(CardLetters(Cell(0)), Letters{"C"});
    EXPECT_EQ(CardLetters(Cell(1)), Letters{"A"});
    EXPECT_EQ(CardLetters(Cell(2)), Letters{"T"});
    EXPECT_EQ(Record(2).LinkedLetters, Letters{"T"});
    // Still the first batch of 30: the new deal used returned cards and made none.
    EXPECT_EQ(Pool().CreatedCount(), 30);
    EXPECT_TRUE(LevelManager::instance->currentLevel->LevelDatas.StartBefore);
}

TEST_F(GridManagerTest, AStartedLevelIsRebuiltFromTheSavedStacksWithoutADeal) {
    // Lets the dealt cards finish their half-second jump before the board is changed.
    Step(0.5f);
    // Change the board away from what a deal would give: T thrown away, two letters added.
    Cell(2).WordCards.back()->GoToBin(glm::vec3(0.0f));
    Cell(5).SetNewLetter(Pool().GetLetter(), "B");
    Cell(5).SetNewLetter(Pool().GetLetter(), "E");
    const std::vector<Letters> saved = BoardRecord();
    // Makes sure the saved board differs from a fresh deal, which would put T on cell 2 and a
    // single letter on cell 5. Without that difference a new deal could pass for a restored board.
    ASSERT_EQ(saved[2], Letters{});
    ASSERT_EQ(saved[5], (Letters{"B", "E"}));
    DataManager::Instance->SaveEverything();

    Restart();
    EXPECT_EQ(BoardRecord(), saved);
    for (int i = 0; i < 9; ++i) {
        const GridElementHandler& cell = Cell(i);
        EXPECT_EQ(CardLetters(cell), saved[static_cast<std::size_t>(i)]) << "cell " << i;
        EXPECT_EQ(Touchable(cell), OnlyTop(cell.WordCards.size())) << "cell " << i;
        // No time is stepped after Restart, so these positions hold only if rebuilt cards are
        // placed directly and do not jump as dealt ones do.
        for (std::size_t k = 0; k < cell.WordCards.size(); ++k) {
            EXPECT_TRUE(Near(cell.WordCards[k]->transform()->position(),
                             cell.StackPosition(static_cast<int>(k))))
                << "cell " << i << " card " << k << " is placed at once, on the first frame";
            EXPECT_EQ(cell.WordCards[k]->LastGridIndex, i);
        }
    }
    EXPECT_EQ(Pool().CreatedCount(), 30);
    // Four cards are in use: C on cell 0, A on cell 1, and B and E on cell 5.
    EXPECT_EQ(Pool().IdleCount(), 30 - 4);
}

TEST_F(GridManagerTest, NextLevelEmptiesTheBoardAndTheNewSceneDealsTheNextLevel) {
    CanvasController::instance->NextLevel();
    // The records are emptied before the scene reloads, so no letter of the finished level can
    // turn up on the next board.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Record(i).LinkedLetters.empty()) << "cell " << i;
    Frames(2);  // the reload, then the new scene's first frame
    ASSERT_EQ(LevelManager::instance->currentLevel->LevelDatas.LevelIndex, 2);
    // DOG, EMU gives EMUDOG over the open cells 0, 1, 2, 3, 5, 6.
    const std::vector<Letters> expected = {{"E"}, {"M"}, {"U"}, {"D"}, {}, {"O"}, {"G"}, {}, {}};
    EXPECT_EQ(BoardRecord(), expected);
    // Six letters fit in the first batch of 30, so the pool has no reason to grow.
    EXPECT_EQ(Pool().CreatedCount(), 30);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
