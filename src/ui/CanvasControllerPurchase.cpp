#include <string>

#include "board/GridManager.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"

using Engine::Routine;

// Both panels work alike: the open fills the offer and the price and grows the panel in; a buy
// pays and grants, or shows the notice; a close shrinks the panel away and then hides it.

void CanvasController::OpenPurchasePanel(const PurchasePanel& panel, const std::string& offerText,
                                         int price, float waitTime) {
    SceneObjectActivater(panel.notice, false);
    SceneObjectActivater(panel.object, true);
    if (panel.offer != nullptr)
        panel.offer->text = offerText;
    if (panel.cost != nullptr)
        panel.cost->text = std::to_string(price);
    StartScaleAnimation(&panel.object->transform(), scaleUpCurve, waitTime);
}

// Takes the price (equal is enough) and recolours the locks for what is left; otherwise shows the
// notice and changes nothing.
bool CanvasController::PayForPurchase(int price, Engine::SceneObject* notice) {
    if (CanAfford(price)) {
        StoreCurrency(Currency() - static_cast<float>(price));
        lastLevelCurreny -= static_cast<float>(price);
        Zephyrtiles::GridManager::Instance->ControlLockGridElementsOpenable();
        SoundManager::Cue(GameSounds::kBuy);
        return true;
    }
    SceneObjectActivater(notice, true);
    StartScaleAnimation(&notice->transform(), scaleUpCurve, 0.0f);
    return false;
}

// The panel ends hidden even when another panel's animation stops its shrink: a panel left
// shown would block every touch on the board. A stopped scale routine counts as ended.
Routine CanvasController::ClosePurchasePanel(Engine::SceneObject* panel) {
    StopScaleAnimation();
    scaleEnumarator = StartCoroutine(ScalePanel(&panel->transform(), scaleDownCurve, 0.0f));
    co_await scaleEnumarator;
    panel->SetActive(false);
}

void CanvasController::OpenHammerPanel(float waitTime) {
    const Zephyrtiles::HammerController* hammer = Zephyrtiles::HammerController::Instance;
    OpenPurchasePanel(hammerPanel, std::to_string(hammer->ExtraHammerCount) + " more hammer?",
                      hammer->ExtraHammerCurrentCost(), waitTime);
}

void CanvasController::OnClickExtraHammerButton() {
    Zephyrtiles::HammerController* hammer = Zephyrtiles::HammerController::Instance;
    // Both deductions use the price before the purchase raises it. Past the price rule's last
    // purchase nothing is sold, so nothing is paid.
    if (!hammer->CanBuyMore() ||
        !PayForPurchase(hammer->ExtraHammerCurrentCost(), hammerPanel.notice))
        return;
    StartCoroutine(CloseExtraHammerPanel());
    hammer->DecreaseUseCount();
}

void CanvasController::CloseHammerPanel() {
    if (hammerPanel.object->activeSelf())
        StartCoroutine(CloseExtraHammerPanel());
}

Routine CanvasController::CloseExtraHammerPanel() {
    return ClosePurchasePanel(hammerPanel.object);
}

void CanvasController::OpenLetterPanel(float waitTime) {
    const Zephyrtiles::DealButtonController* deal = Zephyrtiles::DealButtonController::Instance;
    OpenPurchasePanel(letterPanel, std::to_string(deal->ExtraLetterCount) + " more letters?",
                      deal->ExtraLetterCurrentCost(), waitTime);
}

void CanvasController::OnClickExtraLetterButton() {
    Zephyrtiles::DealButtonController* deal = Zephyrtiles::DealButtonController::Instance;
    if (!deal->CanBuyMore() || !PayForPurchase(deal->ExtraLetterCurrentCost(), letterPanel.notice))
        return;
    StartCoroutine(CloseExtraLetterPanel());
    deal->DecreaseUseCount();
}

void CanvasController::CloseLetterPanel() {
    if (letterPanel.object->activeSelf())
        StartCoroutine(CloseExtraLetterPanel());
}

Routine CanvasController::CloseExtraLetterPanel() {
    return ClosePurchasePanel(letterPanel.object);
}

void CanvasController::OnClickEndGameButton() {
    if (hammerPanel.object->activeSelf())
        StartCoroutine(CloseExtraHammerPanel());
    if (letterPanel.object->activeSelf())
        StartCoroutine(CloseExtraLetterPanel());
    RestartLevel();
}
