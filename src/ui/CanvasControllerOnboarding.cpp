#include <cstddef>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"
#include "ui/TipGuide.h"

using Engine::NextFrame;
using Engine::Routine;

namespace {

// The message of each onboarding type, by its value; the types past the table keep the text
// shown before.
constexpr const char* kOnboardingTexts[] = {
    "Have to get all the cards to",
    "There\u2019s nothing left to do. It\u2019s time to move any card to stock area!",
    "New cards will come automatically after the card is moved to the stock area.",
    "If your stock area is full and you have no moves, the game may be over.",
};

// The preference key that records a type as seen; TUTORIAL7 has none.
constexpr const char* kOnboardingKeys[] = {"TUTORIAL1", "TUTORIAL2", "TUTORIAL3",
                                           "TUTORIAL4", "TUTORIAL5", "TUTORIAL6"};

template <std::size_t N>
const char* ByType(const char* const (&table)[N], CanvasController::OnboardingType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < N ? table[index] : nullptr;
}

// The primary pointer went down in this frame: the first finger, or the mouse's left button.
bool PrimaryPointerDown() {
    return (Engine::Input::touchCount() > 0 &&
            Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) ||
           Engine::Input::GetMouseButtonDown(0);
}

}  // namespace

// Start tutorials

void CanvasController::StartTutorial(TutorialTypes tutorialType) {
    HideFinishPanels();
    switch (tutorialType) {
        case TutorialTypes::Endless:
            SceneObjectActivater(tutorialPanel, true);
            SceneObjectActivater(endlessTutorialPanel, true);
            SceneObjectActivater(horizontalTutorialPanel, false);
            break;
        case TutorialTypes::Horizontal:
            SceneObjectActivater(tutorialPanel, true);
            SceneObjectActivater(horizontalTutorialPanel, true);
            SceneObjectActivater(endlessTutorialPanel, false);
            // A second start would leave two sweeps writing the one hand.
            if (horizontalMoveHandIcon)
                StopCoroutine(horizontalMoveHandIcon);
            horizontalMoveHandIcon = StartCoroutine(MoveHandIcon());
            break;
        case TutorialTypes::None:
            SceneObjectActivater(endlessTutorialPanel, false);
            SceneObjectActivater(horizontalTutorialPanel, false);
            SceneObjectActivater(tutorialPanel, false);
            break;
        default:
            Engine::Debug::Log(kNoSuchTutorialType);
            break;
    }
}

// Sweeps the hand from one end to the other and back, cycle after cycle while movable.
Routine CanvasController::MoveHandIcon() {
    Engine::Transform* hand = sweepHandIcon->transform();
    while (movable) {
        float x = minPosX;
        for (const float end : {maxPosX, minPosX}) {
            while (hand->localPosition().x != end) {
                x = MoveTowards(x, end, Engine::Time::deltaTime * swipeAnimSpeed);
                hand->SetLocalPosition({x, hand->localPosition().y, hand->localPosition().z});
                co_await NextFrame{};
            }
        }
        co_await NextFrame{};
    }
}

Routine CanvasController::CheckScreenClicked() {
    while (LevelController::instance->currentGameState == GameStates::Tutorial) {
        if (PrimaryPointerDown()) {
            switch (LevelController::instance->currentTutorialType) {
                case TutorialTypes::Horizontal:
                    if (horizontalMoveHandIcon) {
                        StopCoroutine(horizontalMoveHandIcon);
                        horizontalMoveHandIcon.Reset();
                    }
                    SceneObjectActivater(horizontalTutorialPanel, false);
                    EventManager::instance->StartLevel();
                    break;
                case TutorialTypes::Endless:
                    SceneObjectActivater(endlessTutorialPanel, false);
                    EventManager::instance->StartLevel();
                    break;
                default:
                    Engine::Debug::Log(kNoSuchTutorialType);
                    break;
            }
        }
        co_await NextFrame{};
    }
}

// Onboarding panel

void CanvasController::OpenOnboardingPanel(OnboardingType onboardingType, float waitTime) {
    StartCoroutine(OpenOnboarding(onboardingType, waitTime));
}

Routine CanvasController::OpenOnboarding(OnboardingType onboardingType, float waitTime) {
    if (const char* text = ByType(kOnboardingTexts, onboardingType))
        onboardingText->text = text;
    onboardingPanel->gameObject()->SetActive(true);
    // Until then the animated part keeps the scale it was left with.
    co_await Engine::WaitForSeconds{waitTime};
    currentOnboardingType = onboardingType;
    StartScaleAnimation(onboardingAnimationPanel, scaleUpCurve, 0.0f);
    co_await scaleEnumarator;
}

void CanvasController::CloseOnboardingPanel() {
    StartCoroutine(ICloseOnboardingPanel());
}

// Like the purchase panels, the panel ends hidden even when another animation stops its shrink.
Routine CanvasController::ICloseOnboardingPanel() {
    StartScaleAnimation(onboardingAnimationPanel, scaleDownCurve, 0.0f);
    co_await scaleEnumarator;
    onboardingPanel->gameObject()->SetActive(false);
    if (const char* key = ByType(kOnboardingKeys, currentOnboardingType))
        Engine::PlayerPrefs::SetInt(key, 1);
}

// Tip button

void CanvasController::OnClickTipButton() {
    if (!CanAfford(kTipPrice))
        return;
    // Paid only for a move shown: with none to show the guide says so and keeps the coins.
    if (Zephyrtiles::TipGuide::instance == nullptr ||
        !Zephyrtiles::TipGuide::instance->ShowNextMove())
        return;
    StoreCurrency(Currency() - static_cast<float>(kTipPrice));
    SoundManager::Cue(GameSounds::kBuy);
    Zephyrtiles::LevelManager::instance->tally.tipsBought += 1;
}
