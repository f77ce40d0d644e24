#include "input/HammerController.h"

#include "input/InteractionController.h"
#include "platform/tween/Tween.h"

namespace Zephyrtiles {

HammerController::HammerController()
    : ToolUseCounter(&LevelDatas::HammerCurrentUseCount, &LevelDatas::ExtraHammerUseCount) {}

void HammerController::Awake() {
    Instance = this;
    UseAll();
}

void HammerController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

ToolRule HammerController::Rule() const {
    return {TotalHammerCount, ExtraHammerCount, ExtraHammerStartCost,
            ExtraHammerCostIncreaseFactor};
}

void HammerController::PressButtonDown() {
    // No ease is chosen, so the tweening default applies; the button stays down until released.
    Engine::Tweens::ScaleY(ButtonMesh->transform(), _animScaleSize, _animDuration);
    InteractionController::instance->IsHammerActive = true;
}

void HammerController::PressButtonUp() {
    // Started over a press that may still run; the later tween writes last.
    Engine::Tweens::ScaleY(ButtonMesh->transform(), 1.0f, _animDuration);
    InteractionController::instance->IsHammerActive = false;
}

}  // namespace Zephyrtiles
