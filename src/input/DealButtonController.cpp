#include "input/DealButtonController.h"

#include "board/GridManager.h"
#include "platform/tween/Tween.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"
#include "words/CheckButtonController.h"

namespace Zephyrtiles {

DealButtonController::DealButtonController()
    : ToolUseCounter(&LevelDatas::CurrentLetterCount, &LevelDatas::ExtraLetterUseCount) {}

void DealButtonController::Awake() {
    Instance = this;
    UseAll();
}

void DealButtonController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

ToolRule DealButtonController::Rule() const {
    return {TotalLetterCount, ExtraLetterCount, ExtraLetterStartCost,
            ExtraLetterCostIncreaseFactor};
}

void DealButtonController::PressButton() {
    // Counted at once: the tutorial lets taps through mid-press, and each must see this deal.
    CanPress = false;
    IncreaseUseCount();
    SoundManager::Cue(GameSounds::kDeal);
    CheckButtonController::Instance->CanPress = false;
    // No ease is chosen, so the tweening default applies to both halves. The tweens die with the
    // button, so the callbacks never reach a destroyed controller.
    Engine::Tweens::ScaleY(*transform(), _animScaleSize, _animDuration).OnComplete([this] {
        GenerateNewLetters();
        Engine::Tweens::ScaleY(*transform(), 1.0f, _animDuration).OnComplete([this] {
            CanPress = true;
            CheckButtonController::Instance->CanPress = true;
        });
    });
}

void DealButtonController::GenerateNewLetters() {
    GridManager::Instance->GenerateNewLetters(transform()->position());
}

}  // namespace Zephyrtiles
