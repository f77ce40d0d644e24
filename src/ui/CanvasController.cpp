/*
 * Connects the HUD to the player's progress and to the level flow. Awake prepares the progress and
 * subscribes to currency changes, Start fills the texts from it, and later changes reach both
 * counters through ShowCurrency. The button handlers pass level changes on to the level manager or
 * the event manager. PlayerProgress, EventManager and LevelManager are used without a null test in
 * several places, so they must exist before this component starts.
 */
#include "ui/CanvasController.h"

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ConfirmPanel.h"

using Zephyrtiles::PlayerProgress;

namespace {
// Lets callers pass panels that the scene has not set: a null object is skipped.
void Show(Engine::SceneObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}
}  // namespace

void CanvasController::Awake() {
    instance = this;
    PlayerProgress& progress = Progress();
    // The loop rule and any fixed level are given to the progress before the counters are restored
    // and before CurrentLevel is read for the start event below.
    progress.SetLevelLoop(maxLevel, loopStartLevel, loopAfterLastLevel);
    if (isFixedLevel)
        progress.StartFixedLevel(fixedLevel);
    progress.RestoreCounters();
    // The callback holds this controller's pointer, so the token is kept for OnDestroy to
    // unsubscribe with; otherwise a later currency change would call into a destroyed object.
    currencyShown = progress.OnCurrencyChanged += [this](float value) { ShowCurrency(value); };
    // CurrentLevel counts from 0 and the event from 1, so level 0 is reported as "1".
    Engine::ProgressionAnalytics::NewProgressionEvent(Engine::LevelStatus::Start,
                                                      std::to_string(CurrentLevel() + 1), "", -1);

    EventManager::instance->SubscribeFlowHandlers(this);
}

void CanvasController::OnDestroy() {
    if (PlayerProgress::instance != nullptr)
        PlayerProgress::instance->OnCurrencyChanged -= currencyShown;
    // Cleared only while it still points here, so a newer controller that has already set itself
    // in Awake keeps its place.
    if (instance == this)
        instance = nullptr;
}

void CanvasController::Start() {
    Show(currencyObj, hasCurrency);
    if (hasLevelInfo) {
        if (levelInfo != nullptr) {
            levelInfo->text = LevelTitle();
            if (Zephyrtiles::LevelManager::instance->DailyPlaying())
                FitDailyTitle();
            Show(levelInfo->gameObject(), true);
        }
    } else if (levelInfo != nullptr) {
        Show(levelInfo->gameObject(), false);
    }
    Show(levelSlider, hasLevelSlider);
    if (hasLevelSlider && sliderLevelText != nullptr)
        sliderLevelText->text = SliderTitle();
    Progress().KeepStoredCurrency();
    lastLevelCurreny = Currency();
    ShowDailyButton();
}

void CanvasController::ShowCurrency(float value) {
    std::string shown = PlayerProgress::FormatCurrency(value);
    if (currencyText != nullptr)
        currencyText->text = shown;
    if (winCurrencyText != nullptr)
        winCurrencyText->text = shown;
}

void CanvasController::SetSliderValueField(float value) {
    sliderValue = value;
    if (sliderFillImage != nullptr)
        sliderFillImage->fillAmount = value;
}

void CanvasController::SetSliderValue(float value) {
    // The tween starts from the value shown now and writes each step through SetSliderValueField,
    // which keeps sliderValue and the fill image in step. A call made while the bar is at 0.4
    // moves it on from 0.4, over half a second.
    targetValue = value;
    Engine::Tweens::Float(
        SliderValue(), targetValue, 0.5f, [this](float v) { SetSliderValueField(v); },
        gameObject());
}

void CanvasController::HideFinishPanels() {
    Show(winPanel, false);
    Show(failPanel, false);
    Show(finishPanel, false);
}

void CanvasController::StartLevel() {
    HideFinishPanels();
    Show(endlessTutorialPanel, false);
    Show(horizontalTutorialPanel, false);
    Show(tutorialPanel, false);
    Show(gamePanel, true);
}

void CanvasController::ClickNextButton() {
    NextLevel();
}

void CanvasController::ClickRestartButton() {
    RestartLevel();
}

void CanvasController::PressRestartButton() {
    if (LevelController::LevelOver())
        return;
    // Asked again on the answer: the question may have stood while the level was won.
    const auto restart = [] {
        if (!LevelController::LevelOver())
            EventManager::instance->ClickRestartButton();
    };
    // Without a level manager, progress to lose or a confirmation panel, the restart goes ahead at
    // once. The callback captures nothing, so it does not depend on this controller when the
    // answer comes.
    if (Zephyrtiles::LevelManager::instance != nullptr &&
        Zephyrtiles::LevelManager::instance->HasProgress() && ConfirmPanel::instance != nullptr) {
        ConfirmPanel::instance->Ask(kRestartQuestion, "RESTART", restart);
        return;
    }
    restart();
}

void CanvasController::NextLevel() {
    Zephyrtiles::LevelManager::instance->NextLevel();
}

void CanvasController::RestartLevel() {
    Zephyrtiles::LevelManager::instance->RestartLevel();
}

void CanvasController::ActivateTutorialHand() {
    Show(tutorialPanel, true);
    Show(clickedTutorialPanel, true);
}

void CanvasController::SetTutorialHandPos(glm::vec3 pos) {
    if (handIcon != nullptr)
        handIcon->SetAnchoredPosition(glm::vec2(pos.x, pos.y));
}

void CanvasController::DeactivateTutorialHand() {
    Show(tutorialPanel, false);
    Show(clickedTutorialPanel, false);
}

void CanvasController::SetColorUIObjects(Engine::Color uiColor, Engine::Color backgroundColor) {
    for (Engine::Image* background : {restartBG, currencyBG, reachBG}) {
        if (background != nullptr)
            background->color = uiColor;
    }
    if (Engine::Camera* camera = Engine::Camera::main())
        camera->backgroundColor = backgroundColor;
}

// Needs both the currency text and a main camera, as neither is tested for null.
glm::vec3 CanvasController::GetGoalUIPosition() const {
    const Engine::Camera* camera = Engine::Camera::main();
    // On the overlay canvas an element's world position is already its screen point.
    const glm::vec3 screen = currencyText->transform()->position();
    // The depth is the camera's straight distance to the point (0, 0, 90): a camera at (0, 0, -10)
    // gives 100. Moving the camera therefore changes how far away the returned point lies.
    const float depth =
        glm::distance(camera->transform()->position(), glm::vec3(0.0f, 0.0f, 90.0f));
    return camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
}

// Unlike Show, this needs an object that is not null.
void CanvasController::SceneObjectActivater(Engine::SceneObject* obj, bool enable) {
    obj->SetActive(enable);
}
