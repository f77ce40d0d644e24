#include "input/InteractionController.h"

#include <array>
#include <string>

#include "board/GridElementHandler.h"
#include "board/GridLockHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/TutorialManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/ModalLayer.h"
#include "ui/CanvasController.h"
#include "ui/GameSounds.h"
#include "ui/ParticlePoolManager.h"
#include "ui/SoundManager.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

WordHandler* Slot(int index) {
    return WordAreaManager::Instance->WordHandlers[static_cast<std::size_t>(index)];
}

// The tap each tutorial step lets through: a card with one of the tutorial's letters, or a slot.
using Gate = InteractionController::Gate;
struct GateRow {
    Gate gate;
    int step;
    std::string TutorialManager::*letter;
    int slotIndex;
};
const std::array<GateRow, 8> kGates{{
    {Gate::Select, 1, &TutorialManager::FirstLetter, -1},
    {Gate::Select, 3, &TutorialManager::SecondLetter, -1},
    {Gate::Select, 5, &TutorialManager::ThirdLetter, -1},
    {Gate::Select, 7, &TutorialManager::SecondLetter, -1},
    {Gate::Place, 2, nullptr, 0},
    {Gate::Place, 4, nullptr, 1},
    {Gate::Place, 6, nullptr, 2},
    {Gate::Swap, 8, &TutorialManager::ThirdLetter, -1},
}};
constexpr int kCheckStep = 9;

}  // namespace

void InteractionController::Awake() {
    instance = this;
    EventManager::instance->AddOnFinishLevel([this](bool isWin) { ResetLevel(isWin); });
}

void InteractionController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void InteractionController::ResetLevel(bool /*isWin*/) {
    DropSelection();
}

void InteractionController::Update() {
    DropLeftSelection();
    if (LevelController::LevelOver())
        return;
    if (Engine::Input::touchCount() == 0 ||
        Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Began)
        return;
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr)
        return;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
    if (Engine::ModalLayer::TakesPointer())
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit) || hit.collider == nullptr)
        return;
    Dispatch(hit);
}

void InteractionController::Dispatch(const Engine::RaycastHit& hit) {
    const std::string& tag = hit.tag();
    if (tag == "Letter") {
        TapLetter(hit.collider->GetComponentInParent<LetterHandler>(), hit);
    } else if (tag == "WordArea") {
        if (_currentLetter != nullptr)
            Place(hit.collider->GetComponentInParent<WordHandler>());
    } else if (tag == "DealButton") {
        TapDealButton();
    } else if (tag == "CheckButton") {
        TapCheckButton();
    } else if (tag == "GridLock") {
        TapLock(hit);
    } else if (tag == "Bin") {
        TapBin(hit);
    } else if (tag == "HammerButton") {
        TapHammerButton();
    }
}

void InteractionController::TapLetter(LetterHandler* tapped, const Engine::RaycastHit& hit) {
    // A card rising away from a completed word is out of play though still touchable: selected,
    // struck or moved now, it would be in a slot and in the pool at once when its rise ends.
    if (tapped->IsLeaving())
        return;
    if (IsHammerActive) {
        if (tapped->LastWordAreaIndex != -1) {
            Strike(tapped, hit);
            return;
        }
        HammerController::Instance->PressButtonUp();
    }
    if (_currentLetter != nullptr && _currentLetter->LastWordAreaIndex != -1 &&
        tapped->LastWordAreaIndex != -1 && _currentLetter != tapped) {
        Swap(tapped);
    } else {
        Select(tapped);
    }
}

void InteractionController::TapDealButton() {
    DealButtonController* deal = DealButtonController::Instance;
    if (!deal->CanPress && !IsTutorialRunning())
        return;
    if (deal->GetCurrentUseCount() == deal->TotalLetterCount) {
        CanvasController::instance->OpenLetterPanel(0.0f);
        return;
    }
    deal->PressButton();
    DropSelection();
}

void InteractionController::TapCheckButton() {
    CheckButtonController* check = CheckButtonController::Instance;
    if (!check->CanPress)
        return;
    if (IsTutorialRunning() && TutorialManager::Instance->TutorialStepCount == kCheckStep)
        TutorialManager::Instance->FinishTutorial();
    check->PressButton();
    DropSelection();
}

void InteractionController::TapLock(const Engine::RaycastHit& hit) {
    PlayerProgress* progress = PlayerProgress::instance;
    GridLockHandler* lock = hit.collider->GetComponentInParent<GridLockHandler>();
    if (IsTutorialRunning() || !progress->CanAfford(lock->Cost))
        return;
    lock->SetActivateGridElement();
    SoundManager::Cue(GameSounds::kUnlock);
    progress->StoreCurrency(progress->Currency() - static_cast<float>(lock->Cost));
    GridManager::Instance->ControlLockGridElementsOpenable();
}

void InteractionController::TapBin(const Engine::RaycastHit& hit) {
    // No step asks for the bin: a tutorial letter thrown away would end the lesson unfinished.
    if (_currentLetter == nullptr || IsTutorialRunning())
        return;
    _currentLetter->ResetOffOutline();
    _currentLetter->GoToBin(hit.transform()->localPosition());
    _currentLetter = nullptr;
    SoundManager::Cue(GameSounds::kBin);
    LevelManager::instance->tally.bins += 1;
}

void InteractionController::TapHammerButton() {
    if (IsTutorialRunning())
        return;
    HammerController* hammer = HammerController::Instance;
    if (hammer->GetCurrentUseCount() == hammer->TotalHammerCount) {
        CanvasController::instance->OpenHammerPanel(0.0f);
        return;
    }
    if (IsHammerActive) {
        hammer->PressButtonUp();
    } else {
        DropSelection();
        hammer->PressButtonDown();
    }
}

void InteractionController::Strike(LetterHandler* tapped, const Engine::RaycastHit& hit) {
    Engine::Transform* struck = hit.transform();
    tapped->GoToBin(struck->localPosition());
    HammerController* hammer = HammerController::Instance;
    hammer->PressButtonUp();
    hammer->IncreaseUseCount();
    SoundManager::Cue(GameSounds::kHammer);
    // Not pooled: each strike has a copy of its own, at the card, turned as the template is.
    Engine::SceneObject* effect =
        Engine::Instantiate(ParticlePoolManager::Instance->HammerParticle);
    effect->transform().SetPosition(struck->position());
    Engine::Destroy(effect, 1.0f);
}

void InteractionController::Select(LetterHandler* tapped) {
    if (!PassGate(Gate::Select, tapped, nullptr))
        return;
    DropSelection();
    _currentLetter = tapped;
    _currentLetterReturns = tapped->ReturnCount();
    tapped->SetOffOutline();
    SoundManager::Cue(GameSounds::kSelect);
}

void InteractionController::Place(WordHandler* slot) {
    if (slot->IsFull || !PassGate(Gate::Place, nullptr, slot))
        return;
    LetterHandler* card = _currentLetter;
    const bool fromBoard = card->LastWordAreaIndex == -1;
    card->GoToTarget(slot);
    card->SetLastWordAreaIndex(slot->Index);
    slot->CurrentLetterHandler = card;
    slot->SetLetter(card->Letter);
    card->ResetOffOutline();
    _currentLetter = nullptr;
    SoundManager::Cue(GameSounds::kPlace);
    if (fromBoard)
        OnLetterPlaced.Invoke();
}

void InteractionController::Swap(LetterHandler* tapped) {
    if (!PassGate(Gate::Swap, tapped, nullptr))
        return;
    LetterHandler* a = _currentLetter;
    LetterHandler* b = tapped;
    WordHandler* slotI = Slot(a->LastWordAreaIndex);
    WordHandler* slotJ = Slot(b->LastWordAreaIndex);
    a->GoToTarget(slotJ);
    b->GoToTarget(slotI);
    // Each call empties the slot its card stood in, so the letters are written only after both.
    a->SetLastWordAreaIndex(slotJ->Index);
    b->SetLastWordAreaIndex(slotI->Index);
    slotJ->CurrentLetterHandler = a;
    slotI->CurrentLetterHandler = b;
    slotJ->SetLetter(a->Letter);
    slotI->SetLetter(b->Letter);
    a->ResetOffOutline();
    _currentLetter = nullptr;
    SoundManager::Cue(GameSounds::kSwap);
}

bool InteractionController::IsTutorialRunning() const {
    const TutorialManager* tutorial = TutorialManager::Instance;
    return tutorial->InProgress() && !tutorial->OffPath();
}

bool InteractionController::PassGate(Gate gate, const LetterHandler* card,
                                     const WordHandler* slot) {
    TutorialManager* tutorial = TutorialManager::Instance;
    // A restart or a deal in this very frame may have moved the board under the step.
    if (tutorial != nullptr)
        tutorial->FollowBoard();
    if (!IsTutorialRunning())
        return true;
    for (const GateRow& row : kGates) {
        if (row.gate != gate || row.step != tutorial->TutorialStepCount)
            continue;
        bool passes = row.letter != nullptr ? card->Letter == tutorial->*row.letter
                                            : slot->Index == row.slotIndex;
        if (passes)
            tutorial->StartNextStep();
        return passes;
    }
    return false;
}

void InteractionController::DropSelection() {
    if (_currentLetter == nullptr)
        return;
    _currentLetter->ResetOffOutline();
    _currentLetter = nullptr;
}

// A selected card can go back to the pool without a word to the dispatcher (a restart in place
// returns every card; a completed word takes its cards after their rise), and the pool may hand
// it out again at once. A deal lands, and a checked word rises away, at the bottom of its
// press's squash, after the press has dropped the selection: a card selected in between is
// buried (only a top card may leave its stack) or on its way to the pool. Such a selection is
// dropped before any tap can use it.
void InteractionController::DropLeftSelection() {
    if (_currentLetter == nullptr)
        return;
    bool buried = false;
    if (const int cell = _currentLetter->LastGridIndex; cell != -1) {
        const auto& stack =
            GridManager::Instance->GridElementHandlers[static_cast<std::size_t>(cell)]->WordCards;
        buried = stack.empty() || stack.back() != _currentLetter;
    }
    if (_currentLetter->ReturnCount() != _currentLetterReturns || buried ||
        _currentLetter->IsLeaving())
        DropSelection();
}

}  // namespace Zephyrtiles
