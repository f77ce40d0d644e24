#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "board/GridManager.h"
#include "core/LevelManager.h"
#include "core/StarRule.h"
#include "data/DataManager.h"
#include "platform/scene/World.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/Star.h"
#include "words/WordAreaManager.h"

using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitForSeconds;

namespace {

// Above every other canvas of the scene, until it reloads.
constexpr int kFinishSortingOrder = 100;
// The fill a star is lit above, star by star.
constexpr float kStarThresholds[] = {0.0f, 0.33f, 0.66f};

}  // namespace

void CanvasController::FinishLevel(bool isWin) {
    StartCoroutine(FinishSequence(isWin));
}

Routine CanvasController::FinishSequence(bool isWin) {
    co_await WaitForSeconds{0.5f};
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->sortingOrder = kFinishSortingOrder;
    if (!isWin) {
        // A fail only shows its panel: the level stays as it is, unsaved and unreported.
        co_await WaitForSeconds{0.5f};
        SceneObjectActivater(finishPanel, true);
        SceneObjectActivater(failPanel, true);
        co_return;
    }
    if (confetti)
        Engine::Instantiate(confetti);
    co_await WaitForSeconds{2.0f};

    // Measured before the board and the word area are emptied; the stars follow the score.
    const Zephyrtiles::StarRule::Play play = Zephyrtiles::LevelManager::instance->Play();
    SetAccuracyRate(static_cast<float>(Zephyrtiles::StarRule::Accuracy(play)));
    if (starRuleText != nullptr)
        starRuleText->text = Zephyrtiles::StarRule::Line(play);
    SceneObjectActivater(finishPanel, true);
    Zephyrtiles::GridManager::Instance->ResetAllHandler(false);
    Zephyrtiles::WordAreaManager::Instance->ResetAllHandler(false);
    // The record keeps its completed count until the player moves on.
    Zephyrtiles::DataManager::Instance->SaveEverything();
    SceneObjectActivater(winPanel, true);
    // What the level's words paid; the currency itself was credited word by word. Wide, as a
    // saved count could be anything.
    const std::int64_t earned =
        static_cast<std::int64_t>(
            Zephyrtiles::LevelManager::instance->currentLevel->LevelDatas.CompletedCount) *
        Zephyrtiles::WordAreaManager::Instance->GoldFactor;
    winCurrencyText->text = std::to_string(earned);
    levelCompletedTMP->text = (Zephyrtiles::LevelManager::instance->DailyPlaying()
                                   ? LevelTitle()
                                   : "Level  " + std::to_string(CurrentLevel() + 1)) +
                              "\nCompleted!";
    if (hasAccuracySlider)
        SceneObjectActivater(accuracySliderGroup, true);
    if (hasStars) {
        SceneObjectActivater(starGroup, true);
        co_await WaitForSeconds{0.2f};
        stars[0]->StarAnim();
    }
    if (hasAccuracySlider || hasStars)
        StartCoroutine(FillAccuracySlider());
    Engine::ProgressionAnalytics::NewProgressionEvent(Engine::LevelStatus::Complete,
                                                      std::to_string(CurrentLevel() + 1), "", -1);
}

// Counts the slider up to the accuracy, lighting the stars whose thresholds it passes.
Routine CanvasController::FillAccuracySlider() {
    SetAccuracyFill(0.0f);
    while (accuracySliderIMG->fillAmount < accuracyRate / 100.0f) {
        // 0.6 of the bar, sixty percentage points, a second.
        SetAccuracyFill(accuracySliderIMG->fillAmount + Engine::Time::deltaTime * 0.01f * 60.0f);
        for (std::size_t i = 0; i < std::size(kStarThresholds); ++i) {
            if (accuracySliderIMG->fillAmount > kStarThresholds[i])
                stars[i]->StarAnim();
        }
        co_await NextFrame{};
    }
    SetAccuracyFill(accuracyRate / 100.0f);
}

// A fill cannot leave [0, 1]: with a rate above 100 the count stops at 100% and keeps trying.
void CanvasController::SetAccuracyFill(float fill) {
    accuracySliderIMG->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    accuracySliderTMP->text =
        std::to_string(static_cast<int>(accuracySliderIMG->fillAmount * 100.0f)) + "%";
}
