#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/LevelManager.h"
#include "input/DealButtonController.h"
#include "platform/scene/SceneObject.h"
#include "soak/SoakInvariants.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "ui/SettingsPanel.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

// The soak's checks pass on a game played by the book and catch each kind of broken
// bookkeeping they are there for.
class SoakInvariantsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayLevel(1);  // no tutorial gates
    }

    // Runs frames, checking after each, until a check fails or `seconds` have passed.
    std::optional<SoakInvariants::Failure> CheckFor(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Frames(1);
            if (auto failure = _invariants.Check())
                return failure;
        }
        return std::nullopt;
    }

    GridElementHandler* CellWithCards() {
        for (GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
            if (cell->IsActive && !cell->IsLock && !cell->WordCards.empty())
                return cell;
        }
        return nullptr;
    }

    SoakInvariants _invariants;
};

TEST_F(SoakInvariantsTest, HoldThroughPlay) {
    auto failure = CheckFor(1.0f);
    ASSERT_FALSE(failure) << failure->invariant << ": " << failure->detail;
    // A word taken into the slots and checked: cards fly, rise and go back, coins and particles
    // fly and return.
    for (const char* letter : {"D", "O", "G"}) {
        ASSERT_TRUE(TapCard(letter)) << letter;
        const int slot = letter[0] == 'D' ? 0 : letter[0] == 'O' ? 1 : 2;
        ASSERT_TRUE(TapSlot(slot));
        failure = CheckFor(0.4f);
        ASSERT_FALSE(failure) << failure->invariant << ": " << failure->detail;
    }
    ASSERT_TRUE(TapObject("CheckButton"));
    failure = CheckFor(3.0f);
    ASSERT_FALSE(failure) << failure->invariant << ": " << failure->detail;
    EXPECT_GT(LevelManager::instance->currentLevel->LevelDatas.CompletedCount, 0);
}

// The settings panel opens over any other, whose buttons it covers: the panel under it is left
// by closing the settings first, so it is not blocked while that close button can be pressed.
TEST_F(SoakInvariantsTest, APanelUnderTheSettingsIsLeftThroughThem) {
    CanvasController::instance->OpenHammerPanel(0.0f);
    SettingsPanel::instance->Open();
    auto failure = CheckFor(3.0f);
    ASSERT_FALSE(failure) << failure->invariant << ": " << failure->detail;
    ASSERT_TRUE(TapObject(SettingsPanel::kCloseButton));
    failure = CheckFor(3.0f);
    ASSERT_FALSE(failure) << failure->invariant << ": " << failure->detail;
    EXPECT_FALSE(SettingsPanel::instance->IsOpen());
}

TEST_F(SoakInvariantsTest, CatchBrokenBookkeeping) {
    struct Case {
        const char* invariant;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"EveryCardInOnePlace",
         [this] {
             // A board card that a slot also claims.
             WordHandler* slot = WordAreaManager::Instance->WordHandlers[0];
             slot->IsFull = true;
             slot->CurrentLetterHandler = CellWithCards()->WordCards.back();
         }},
        {"OpenStacksMatchRecords", [this] { CellWithCards()->LinkedLetters->push_back("Z"); }},
        {"FullSlotsShowRecordLetters",
         [this] {
             ASSERT_TRUE(TapCard("D"));
             ASSERT_TRUE(TapSlot(0));
             LevelManager::instance->WordAreaData->wordAreaGrid.WordAreaCards[0].Letter = "Q";
         }},
        {"PoolsBalance",
         [] {
             // A coin taken out of the idle queue that never flies.
             RunTime::Managers::CoinManager::instance->goldsQueue.pop_front();
         }},
        {"CurrencyIsValid", [] { CanvasController::instance->StoreCurrency(-5.0f); }},
        {"PressLockReleased", [] { DealButtonController::Instance->CanPress = false; }},
        {"NoPanelLeftBlocking",
         [this] {
             CanvasController::instance->OpenHammerPanel(0.0f);
             world().Find("CloseHammerPanelButton")->SetActive(false);
         }},
        {"NoPanelLeftBlocking",
         [this] {
             SettingsPanel::instance->Open();
             world().Find(SettingsPanel::kCloseButton)->SetActive(false);
         }},
        {"RecordCountersInBounds",
         [] { LevelManager::instance->currentLevel->LevelDatas.CurrentLetterCount = 99; }},
        {"SelectionIsCoherent", [this] { CellWithCards()->WordCards.back()->SetOffOutline(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invariant);
        CanvasController::instance->StoreCurrency(500.0f);  // a case before may have broken it
        PlayLevel(1);
        _invariants.Reset();
        ASSERT_FALSE(CheckFor(0.2f));
        c.breakIt();
        const auto failure = CheckFor(5.0f);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->invariant, c.invariant) << failure->detail;
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
