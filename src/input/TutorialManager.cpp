#include "input/TutorialManager.h"

#include <array>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "input/InteractionController.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Routine.h"
#include "ui/CanvasController.h"
#include "ui/TutorialHand.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

constexpr float kStepPause = 0.5f;
constexpr int kLastStep = 9;
constexpr std::size_t kWordSlots = 3;

// The top card of an open cell that shows the letter, first in board order; null when none.
LetterHandler* TopCardShowing(const std::string& letter) {
    if (GridManager::Instance == nullptr)
        return nullptr;
    for (GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        if (cell->IsActive && !cell->IsLock && !cell->WordCards.empty() &&
            cell->WordCards.back()->Letter == letter && !cell->WordCards.back()->IsLeaving())
            return cell->WordCards.back();
    }
    return nullptr;
}

WordHandler* Slot(std::size_t index) {
    const WordAreaManager* area = WordAreaManager::Instance;
    return area != nullptr && index < area->WordHandlers.size() ? area->WordHandlers[index]
                                                                : nullptr;
}

Engine::SceneObject* ObjectOf(const Engine::Component* component) {
    return component != nullptr ? component->gameObject() : nullptr;
}

}  // namespace

void TutorialManager::Awake() {
    Instance = this;
    // A win on the tutorial level completes the tutorial, whichever word won it.
    EventManager::instance->AddOnFinishLevel([this](bool isWin) {
        if (isWin && InProgress())
            FinishTutorial();
    });
}

void TutorialManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void TutorialManager::StartTutorial() {
    if (Engine::PlayerPrefs::GetInt(kTutorialDoneKey, 0) == 1) {
        TutorialDone = true;
        return;
    }
    StartCoroutine(OpenTutorial());
}

Engine::Routine TutorialManager::OpenTutorial() {
    co_await Engine::WaitForSeconds{TutorialStartDelay};
    // A saved level that was won before the opening has finished the tutorial already.
    if (TutorialDone)
        co_return;
    _opened = true;
    CanvasController::instance->ActivateTutorialHand();
    // A relaunch opens on the saved board: the first step is the one it calls for.
    FollowBoard();
}

void TutorialManager::StartNextStep() {
    GoToStep(TutorialStepCount + 1);
}

void TutorialManager::GoToStep(int step) {
    CanvasController::instance->DeactivateTutorialHand();
    TutorialStepCount = step;
    // Not stopped by the next step: two quick steps show the hand once, at the later target.
    StartCoroutine(ShowHandAfterPause());
}

Engine::Routine TutorialManager::ShowHandAfterPause() {
    co_await Engine::WaitForSeconds{kStepPause};
    // A check tapped within the pause finishes the tutorial first; the hint must stay hidden.
    if (!TutorialDone && !_offPath && TutorialStepCount <= kLastStep)
        CanvasController::instance->ActivateTutorialHand();
}

void TutorialManager::FinishTutorial() {
    if (!Engine::PlayerPrefs::HasKey(kTutorialDoneKey))
        Engine::PlayerPrefs::SetInt(kTutorialDoneKey, 1);
    // Kept at once, with the set the preferences belong to.
    if (DataManager::Instance != nullptr)
        DataManager::Instance->SaveEverything();
    TutorialDone = true;
    CanvasController::instance->DeactivateTutorialHand();
}

bool TutorialManager::InProgress() const {
    const LevelManager* levels = LevelManager::instance;
    return !TutorialDone && levels != nullptr && levels->currentLevel != nullptr &&
           levels->currentLevel->LevelDatas.LevelIndex == 1;
}

int TutorialManager::StepOnBoard() const {
    std::array<std::string, kWordSlots> word;
    for (std::size_t i = 0;; ++i) {
        const WordHandler* slot = Slot(i);
        if (slot == nullptr) {
            if (i < kWordSlots)
                return 0;
            break;
        }
        // The slot's own letter: its card pointer outlives a restart that emptied it.
        const std::string letter =
            slot->IsFull && slot->GetLetter().has_value() ? *slot->GetLetter() : "";
        if (i < kWordSlots)
            word[i] = letter;
        else if (!letter.empty())
            return 0;  // the tutorial's word uses the first three slots alone
    }
    const InteractionController* input = InteractionController::instance;
    const LetterHandler* selected = input != nullptr ? input->CurrentLetter() : nullptr;
    // Each place in the word: the step that takes the next letter from the board, or the one
    // that puts the selected letter into its slot. Any other selection is none of the steps.
    const std::array<const std::string*, kWordSlots> letters = {&FirstLetter, &SecondLetter,
                                                                &ThirdLetter};
    for (std::size_t placed = 0; placed < kWordSlots; ++placed) {
        bool rest = word[placed].empty();
        for (std::size_t i = placed; i < kWordSlots; ++i) rest = rest && word[i].empty();
        bool before = true;
        for (std::size_t i = 0; i < placed; ++i) before = before && word[i] == *letters[i];
        if (!before || !rest)
            continue;
        const std::string& wanted = *letters[placed];
        const int take = static_cast<int>(placed) * 2 + 1;
        if (selected == nullptr)
            return TopCardShowing(wanted) != nullptr ? take : 0;
        return selected->LastWordAreaIndex == -1 && selected->Letter == wanted ? take + 1 : 0;
    }
    if (word[0] == FirstLetter && word[1] == SecondLetter && word[2] == ThirdLetter) {
        if (selected == nullptr)
            return 7;
        return selected->LastWordAreaIndex == 1 ? 8 : 0;
    }
    if (word[0] == FirstLetter && word[1] == ThirdLetter && word[2] == SecondLetter)
        return selected == nullptr ? kLastStep : 0;
    return 0;
}

void TutorialManager::FollowBoard() {
    if (!_opened || TutorialDone || LevelController::instance == nullptr ||
        LevelController::instance->currentGameState != GameStates::Start)
        return;
    const int step = StepOnBoard();
    if (step == 0) {
        // Nothing the steps ask for is there: the gates open rather than hold the level shut.
        if (!_offPath) {
            _offPath = true;
            TutorialStepCount = 0;
            CanvasController::instance->DeactivateTutorialHand();
        }
        return;
    }
    _offPath = false;
    if (step != TutorialStepCount)
        GoToStep(step);
}

Engine::SceneObject* TutorialManager::StepTarget() const {
    if (!_opened || TutorialDone || _offPath)
        return nullptr;
    auto slotCard = [](std::size_t index) -> Engine::SceneObject* {
        const WordHandler* slot = Slot(index);
        return slot != nullptr && slot->IsFull ? ObjectOf(slot->CurrentLetterHandler) : nullptr;
    };
    switch (TutorialStepCount) {
        case 1:
            return ObjectOf(TopCardShowing(FirstLetter));
        case 3:
            return ObjectOf(TopCardShowing(SecondLetter));
        case 5:
            return ObjectOf(TopCardShowing(ThirdLetter));
        case 2:
        case 4:
        case 6:
            return ObjectOf(Slot(static_cast<std::size_t>(TutorialStepCount / 2 - 1)));
        case 7:
            return slotCard(1);
        case 8:
            return slotCard(2);
        case kLastStep:
            return ObjectOf(CheckButtonController::Instance);
        default:
            return nullptr;
    }
}

std::string TutorialManager::StepCaption() const {
    if (StepTarget() == nullptr)
        return "";
    switch (TutorialStepCount) {
        case 1:
            return "Tap " + FirstLetter;
        case 2:
            return "Put it in the first slot";
        case 3:
            return "Tap " + SecondLetter;
        case 4:
            return "Put it in the second slot";
        case 5:
            return "Tap " + ThirdLetter;
        case 6:
            return "Put it in the third slot";
        case 7:
        case 8:
            return "Swap these two to spell " + FirstLetter + ThirdLetter + SecondLetter;
        default:
            return "Check the word";
    }
}

void TutorialManager::Update() {
    FollowBoard();
    Engine::SceneObject* target = StepTarget();
    // A restart at a card's step deals another card for it, which flies in: the hand waits for
    // it as it waits at a new step.
    if (target != _lastTarget && _lastTarget != nullptr && target != nullptr)
        GoToStep(TutorialStepCount);
    _lastTarget = target;
    if (target != nullptr && CanvasController::instance->tutorialHand != nullptr)
        CanvasController::instance->tutorialHand->PointAt(target, StepCaption());
}

}  // namespace Zephyrtiles
