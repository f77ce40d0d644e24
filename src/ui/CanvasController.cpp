#include "ui/CanvasController.h"

#include <cmath>
#include <cstdio>

#include "board/GridManager.h"
#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/SceneIndex.h"
#include "data/DataManager.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Debug.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "words/WordAreaManager.h"

using Engine::PlayerPrefs;

namespace {
void Show(Engine::SceneObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}
}  // namespace

void CanvasController::Awake() {
    instance = this;
    if (isFixedLevel) {
        PlayerPrefs::DeleteAll();
        SetLevel(fixedLevel - 1);
        SetCurrentLevel(fixedLevel - 1);
    }
    if (PlayerPrefs::HasKey(kLevelKey))
        SetLevel(PlayerPrefs::GetInt(kLevelKey));
    if (PlayerPrefs::HasKey(kCurrentLevelKey))
        currentLevel = PlayerPrefs::GetInt(kCurrentLevelKey);
    if (currentLevel < 0 || currentLevel > kMostLevelsPlayed) {
        // A damaged store would show "Level -4", or overflow the count when it is shown (+1).
        const int mended = currentLevel < 0 ? 0 : kMostLevelsPlayed;
        Engine::Debug::Diagnostic("preference \"" + kCurrentLevelKey + "\" is " +
                                  std::to_string(currentLevel) + ", expected 0 to " +
                                  std::to_string(kMostLevelsPlayed) + "; taken as " +
                                  std::to_string(mended));
        SetCurrentLevel(mended);
    }
    Engine::ProgressionAnalytics::NewProgressionEvent(Engine::LevelStatus::Start,
                                                      std::to_string(CurrentLevel() + 1), "", -1);

    EventManager::instance->SubscribeFlowHandlers(this);
}

void CanvasController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void CanvasController::Start() {
    Show(currencyObj, hasCurrency);
    if (hasLevelInfo) {
        if (levelInfo != nullptr) {
            levelInfo->text = "Level " + std::to_string(CurrentLevel() + 1);
            Show(levelInfo->gameObject(), true);
        }
    } else if (levelInfo != nullptr) {
        Show(levelInfo->gameObject(), false);
    }
    Show(levelSlider, hasLevelSlider);
    if (hasLevelSlider && sliderLevelText != nullptr)
        sliderLevelText->text = "LEVEL " + std::to_string(Level() + 1);
    if (const float stored = PlayerPrefs::GetFloat(kCurrencyKey, 0.0f); stored < 0.0f)
        Engine::Debug::Diagnostic("preference \"" + kCurrencyKey + "\" is " +
                                  FormatCurrency(stored) + ", expected 0 or more; taken as 0");
    StoreCurrency(Currency());
    lastLevelCurreny = Currency();
}

// A damaged store's negative currency would make every price look unaffordable forever, and
// could never have been earned: it reads as none.
float CanvasController::Currency() const {
    const float stored = PlayerPrefs::GetFloat(kCurrencyKey, 0.0f);
    return stored > 0.0f ? stored : 0.0f;
}

void CanvasController::StoreCurrency(float value) {
    currency = value;
    if (!PlayerPrefs::HasKey(kCurrencyKey)) {
        // The first write ever (or after the store was wiped) gives the starting currency.
        currency = kStartingCurrency;
    }
    PlayerPrefs::SetFloat(kCurrencyKey, currency);
    std::string shown = FormatCurrency(currency);
    if (currencyText != nullptr)
        currencyText->text = shown;
    if (winCurrencyText != nullptr)
        winCurrencyText->text = shown;
}

void CanvasController::SetLevel(int value) {
    level = value;
    PlayerPrefs::SetInt(kLevelKey, value);
}

void CanvasController::SetCurrentLevel(int value) {
    currentLevel = value;
    PlayerPrefs::SetInt(kCurrentLevelKey, value);
}

void CanvasController::SetSliderValueField(float value) {
    sliderValue = value;
    if (sliderFillImage != nullptr)
        sliderFillImage->fillAmount = value;
}

void CanvasController::SetSliderValue(float value) {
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

void CanvasController::NextLevel() {
    Zephyrtiles::LevelManager* levels = Zephyrtiles::LevelManager::instance;
    Zephyrtiles::GridManager::Instance->ResetAllHandler(false);
    Zephyrtiles::WordAreaManager::Instance->ResetAllHandler(false);
    int finished = Level();
    SetLevel(Level() < maxLevel ? Level() + 1 : loopStartLevel);
    SetCurrentLevel(CurrentLevel() + 1);
    levels->ResetLevel(finished);
    // The level counters are saved with the records they index.
    Zephyrtiles::DataManager::Instance->SaveEverything();
    Engine::SceneManager::LoadScene(Zephyrtiles::SceneIndex::kGame);
}

void CanvasController::RestartLevel() {
    Zephyrtiles::LevelManager* levels = Zephyrtiles::LevelManager::instance;
    Zephyrtiles::GridManager::Instance->ResetAllHandler(false);
    Zephyrtiles::WordAreaManager::Instance->ResetAllHandler(false);
    levels->ResetLevel(Level());
    Zephyrtiles::DataManager::Instance->SaveEverything();
    // The save holds the emptied board; the new deal goes into the next one.
    Zephyrtiles::GridManager::Instance->GenerateLevelWords(*levels->currentLevel);
    Zephyrtiles::HammerController::Instance->SetCurrentUseCount(0, 0);
    Zephyrtiles::DealButtonController::Instance->SetCurrentUseCount(0, 0);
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

glm::vec3 CanvasController::GetGoalUIPosition() const {
    const Engine::Camera* camera = Engine::Camera::main();
    // On the overlay canvas an element's world position is already its screen point.
    const glm::vec3 screen = currencyText->transform()->position();
    const float depth =
        glm::distance(camera->transform()->position(), glm::vec3(0.0f, 0.0f, 90.0f));
    return camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
}

void CanvasController::SceneObjectActivater(Engine::SceneObject* obj, bool enable) {
    obj->SetActive(enable);
}

std::string CanvasController::FormatCurrency(float value) {
    char buffer[32];
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    }
    return buffer;
}
