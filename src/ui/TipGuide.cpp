#include "ui/TipGuide.h"

#include "board/LetterHandler.h"
#include "core/LevelController.h"
#include "input/InteractionController.h"
#include "platform/input/Input.h"
#include "platform/input/TouchPoint.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "solver/MovePlanner.h"
#include "solver/PlayerView.h"
#include "ui/CanvasController.h"
#include "ui/NoticeView.h"
#include "ui/TutorialHand.h"

namespace Zephyrtiles {

void TipGuide::Awake() {
    instance = this;
}

void TipGuide::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool TipGuide::ShowNextMove() {
    const InteractionController* input = InteractionController::instance;
    if (input == nullptr || input->IsTutorialRunning() || Showing())
        return false;
    if (LevelController::instance == nullptr ||
        LevelController::instance->currentGameState != GameStates::Start)
        return false;
    const Move move = MovePlanner().NextMove(PlayerView::FromGame());
    if (move.kind == Move::Kind::Wait)
        return false;
    _targets = MoveTargets::For(move);
    _captions = Captions(move.kind, _targets);
    _next = 0;
    if (_targets.empty()) {
        // Nothing can be spelled and no tool is left: say so rather than take the coins.
        NoticeView::Tell(kNoMoveText, noMoveSeconds);
        return false;
    }
    CanvasController::instance->ActivateTutorialHand();
    Update();  // the hand starts on its object, not where it last was
    return !_targets.empty();
}

void TipGuide::EndTip() {
    if (!Showing())
        return;
    _targets.clear();
    _captions.clear();
    _next = 0;
    CanvasController::instance->DeactivateTutorialHand();
}

std::vector<std::string> TipGuide::PointedNames() const {
    std::vector<std::string> names;
    for (std::size_t i = _next; i < _targets.size(); ++i) names.push_back(_targets[i].name);
    return names;
}

std::vector<std::string> TipGuide::Captions(Move::Kind kind,
                                            const std::vector<MoveTargets::Target>& targets) {
    // The letter on a target that is a card.
    auto letter = [&targets](std::size_t i) {
        const LetterHandler* card =
            i < targets.size() ? targets[i].object->GetComponent<LetterHandler>() : nullptr;
        return card != nullptr ? card->Letter : std::string();
    };
    std::vector<std::string> captions;
    switch (kind) {
        case Move::Kind::Take:
            captions = {"Tap " + letter(0), "Put it in this slot"};
            break;
        case Move::Kind::Swap:
            captions = {"Tap " + letter(0), "Swap it with " + letter(1)};
            break;
        case Move::Kind::Bin:
            captions = {"Tap " + letter(0), "Throw it in the bin"};
            break;
        case Move::Kind::Hammer:
            captions = {"Take the hammer", "Strike out " + letter(1)};
            break;
        case Move::Kind::Check:
            captions = {"Check the word"};
            break;
        case Move::Kind::Deal:
            captions = {"Deal a letter"};
            break;
        case Move::Kind::BuyLock:
            captions = {"Open this cell"};
            break;
        default:
            break;
    }
    captions.resize(targets.size());
    return captions;
}

Engine::SceneObject* TipGuide::PointedObject() const {
    return Showing() ? _targets[_next].object : nullptr;
}

void TipGuide::Update() {
    if (!Showing())
        return;
    const MoveTargets::Target& target = _targets[_next];
    // A finished level, or a card gone back to the pool, leaves nothing to point at. The hand
    // comes beside the object, as the tutorial's does, so that its letter stays in sight.
    TutorialHand* hand = CanvasController::instance->tutorialHand;
    if (LevelController::instance->currentGameState != GameStates::Start ||
        !target.object->activeInHierarchy() || hand == nullptr ||
        !hand->PointAt(target.object, _captions[_next])) {
        EndTip();
        return;
    }
    if (Engine::Input::touchCount() == 0 ||
        Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Began)
        return;
    const glm::vec2 touch(Engine::Input::mousePosition());
    // A HUD button (the tip button itself among them), or a panel that keeps presses from the
    // board, leaves the board, and the tip, as they are.
    if (Engine::EventSystem::IsPointerOverUI(touch))
        return;
    if (!Engine::TouchPoint::Hits(target.object, touch)) {
        EndTip();
        return;
    }
    if (++_next == _targets.size())
        EndTip();
}

}  // namespace Zephyrtiles
