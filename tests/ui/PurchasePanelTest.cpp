// The purchase panels: opened by a spent tool, they sell more uses for currency, refuse with a
// notice, and always end hidden when closed.
#include <gtest/gtest.h>

#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/FadingText.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class PurchasePanelTest : public WordAreaFixture {
protected:
    void SetUp() override {
        WordAreaFixture::SetUp();
        PlayLevel(1);  // not the tutorial level, whose gates ignore the hammer
    }
    static CanvasController& Hud() { return *CanvasController::instance; }
    static HammerController& Hammer() { return *HammerController::Instance; }
    static bool Shown(const Engine::SceneObject* object) { return object->activeInHierarchy(); }

    // Spends the hammer's uses and taps it, as a player at the end of their hammers would.
    void OpenHammerPanelWith(float currency) {
        Hud().StoreCurrency(currency);
        Hammer().SetCurrentUseCount(Hammer().TotalHammerCount, 0);
        ASSERT_TRUE(TapObject("HammerButton"));
        ASSERT_TRUE(Shown(Hud().hammerPanel.object));
        Step(0.4f);  // grown in
    }
    int UsesLeft() const { return Hammer().TotalHammerCount - Hammer().GetCurrentUseCount(); }
};

TEST_F(PurchasePanelTest, TheBuyButtonPaysWhenTheCurrencyIsEnoughAndShowsTheNoticeWhenNot) {
    struct Case {
        float currency;
        bool bought;
    };
    for (const Case c : {Case{200.0f, true}, Case{199.0f, false}}) {
        SCOPED_TRACE(c.currency);
        Restart();
        OpenHammerPanelWith(c.currency);
        const int price = Hammer().ExtraHammerCurrentCost();
        ASSERT_EQ(price, 200);
        EXPECT_EQ(Hud().hammerPanel.offer->text,
                  std::to_string(Hammer().ExtraHammerCount) + " more hammer?");
        EXPECT_EQ(Hud().hammerPanel.cost->text, "200");

        ASSERT_TRUE(Press("BuyHammerButton"));
        Step(0.5f);
        if (c.bought) {
            EXPECT_EQ(Hud().Currency(), 0.0f);
            EXPECT_EQ(UsesLeft(), Hammer().ExtraHammerCount);
            EXPECT_FALSE(Shown(Hud().hammerPanel.object)) << "closed after the purchase";
            EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.ExtraHammerUseCount, 1);
        } else {
            EXPECT_EQ(Hud().Currency(), 199.0f);
            EXPECT_EQ(UsesLeft(), 0);
            EXPECT_EQ(Hammer().ExtraHammerCurrentCost(), price);
            EXPECT_TRUE(Shown(Hud().hammerPanel.object)) << "the panel stays open";
            EXPECT_TRUE(Shown(Hud().hammerPanel.notice));
            // Opened again, the panel hides its notice.
            ASSERT_TRUE(Press("CloseHammerPanelButton"));
            Step(0.5f);
            EXPECT_FALSE(Shown(Hud().hammerPanel.object));
            ASSERT_TRUE(TapObject("HammerButton"));
            EXPECT_FALSE(Shown(Hud().hammerPanel.notice));
        }
    }
}

// The notice floats up from its place and fades in each time a purchase is refused.
TEST_F(PurchasePanelTest, TheNoticeFloatsUpAndFadesInEachTimeItIsShown) {
    OpenHammerPanelWith(0.0f);
    const Engine::SceneObject* notice = Hud().hammerPanel.notice;
    const auto* fading = notice->GetComponent<FadingText>();
    ASSERT_NE(fading, nullptr);
    ASSERT_GT(fading->changeAmount.y, 0.0f) << "up";
    const auto* rect = notice->GetComponent<Engine::RectTransform>();
    const auto* text = notice->GetComponent<Engine::Text>();
    for (int refusal = 1; refusal <= 2; ++refusal) {
        SCOPED_TRACE(refusal);
        ASSERT_TRUE(Press("BuyHammerButton"));
        ASSERT_TRUE(Shown(notice));
        EXPECT_LT(text->color.w, 0.6f) << "faint as it appears";
        EXPECT_LT(rect->anchoredPosition().y, fading->startPos.y + fading->changeAmount.y / 4.0f);
        Step(fading->seconds + 0.1f);
        EXPECT_EQ(rect->anchoredPosition(), fading->startPos + fading->changeAmount);
        EXPECT_EQ(text->color.w, 1.0f);
        ASSERT_TRUE(Press("CloseHammerPanelButton"));
        Step(0.5f);
        ASSERT_TRUE(TapObject("HammerButton"));
        Step(0.4f);
    }
}

// Every tap that finds enough currency buys once more, also while the panel shrinks away, each at
// the price of its tap.
TEST_F(PurchasePanelTest, TwoTapsBeforeThePanelHasGoneBuyTwice) {
    OpenHammerPanelWith(600.0f);
    ASSERT_TRUE(Press("BuyHammerButton"));  // 200
    ASSERT_TRUE(Shown(Hud().hammerPanel.object));
    ASSERT_TRUE(Press("BuyHammerButton"));  // 300
    Step(0.5f);
    EXPECT_EQ(Hud().Currency(), 100.0f);
    EXPECT_EQ(UsesLeft(), 2 * Hammer().ExtraHammerCount);
    EXPECT_EQ(Hammer().ExtraHammerCurrentCost(), 400);
    EXPECT_FALSE(Shown(Hud().hammerPanel.object));
    // Reopened, the offer shows the raised price.
    Hammer().SetCurrentUseCount(Hammer().TotalHammerCount, 2);
    ASSERT_TRUE(TapObject("HammerButton"));
    EXPECT_EQ(Hud().hammerPanel.cost->text, "400");
}

// A closing panel whose shrink another panel's animation stops still ends hidden: left shown it
// would block every touch on the board.
TEST_F(PurchasePanelTest, AClosedPanelEndsHiddenEvenWhenAnotherAnimationStopsItsShrink) {
    OpenHammerPanelWith(0.0f);
    Hud().CloseHammerPanel();
    Step(0.05f);
    Hud().StartScaleAnimation(&Hud().letterPanel.object->transform(), Hud().scaleUpCurve, 0.0f);
    Step(0.5f);
    EXPECT_FALSE(Shown(Hud().hammerPanel.object));
    // A close on a hidden panel does nothing.
    Hud().CloseHammerPanel();
    Step(0.5f);
    EXPECT_FALSE(Shown(Hud().hammerPanel.object));
}

// The letter panel sells deals the same way; its end-game button closes it and restarts the
// level, and what was spent stays spent.
TEST_F(PurchasePanelTest, TheLetterPanelSellsDealsAndItsEndGameButtonRestartsTheLevel) {
    DealButtonController& deal = *DealButtonController::Instance;
    Hud().StoreCurrency(250.0f);
    deal.SetCurrentUseCount(deal.TotalLetterCount, 0);
    ASSERT_TRUE(TapObject("DealButton"));
    ASSERT_TRUE(Shown(Hud().letterPanel.object));
    Step(0.4f);
    EXPECT_EQ(Hud().letterPanel.offer->text,
              std::to_string(deal.ExtraLetterCount) + " more letters?");
    EXPECT_EQ(Hud().letterPanel.cost->text, std::to_string(deal.ExtraLetterCurrentCost()));
    const int price = deal.ExtraLetterCurrentCost();
    ASSERT_TRUE(Press("BuyLetterButton"));
    Step(0.5f);
    EXPECT_EQ(Hud().Currency(), 250.0f - static_cast<float>(price));
    EXPECT_EQ(deal.TotalLetterCount - deal.GetCurrentUseCount(), deal.ExtraLetterCount);
    EXPECT_FALSE(Shown(Hud().letterPanel.object));

    deal.SetCurrentUseCount(deal.TotalLetterCount, 1);
    ASSERT_TRUE(TapObject("DealButton"));
    Step(0.4f);
    ASSERT_TRUE(Press("EndGameButton"));
    Step(0.5f);
    EXPECT_FALSE(Shown(Hud().letterPanel.object));
    EXPECT_EQ(deal.GetCurrentUseCount(), 0) << "the restart gives the full allowance back";
    EXPECT_EQ(deal.ExtraLetterCurrentCost(), deal.ExtraLetterStartCost);
    EXPECT_EQ(Hud().Currency(), 250.0f - static_cast<float>(price)) << "no refund";
    EXPECT_EQ(BoardLetters(), WordLetters(1)) << "the level dealt again";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
