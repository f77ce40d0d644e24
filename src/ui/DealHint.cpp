#include "ui/DealHint.h"

#include "core/LevelController.h"
#include "data/DataManager.h"
#include "input/InteractionController.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/ModalLayer.h"
#include "solver/MovePlanner.h"
#include "solver/PlayerView.h"
#include "ui/NoticeView.h"

namespace Zephyrtiles {

namespace {

bool Playing() {
    const InteractionController* input = InteractionController::instance;
    return LevelController::instance != nullptr &&
           LevelController::instance->currentGameState == GameStates::Start && input != nullptr &&
           !input->IsTutorialRunning() && Engine::ModalLayer::Shown().empty();
}

// The letters a player sees: the top cards and the slots, in order.
std::string Seen(const PlayerView& view) {
    std::string seen;
    for (const PlayerView::Cell& cell : view.cells) seen += cell.top + ",";
    seen += "|";
    for (const PlayerView::Slot& slot : view.slots) seen += slot.letter + ",";
    return seen;
}

}  // namespace

bool DealHint::Shown() {
    return Engine::PlayerPrefs::GetInt(kShownKey, 0) == 1;
}

void DealHint::Update() {
    if (Shown() || !Playing())
        return;
    const PlayerView view = PlayerView::FromGame();
    // Mid-move the buttons are busy and a card in flight shows nowhere; judge the board at rest.
    if (!view.canDeal || !view.canCheck) {
        _seen.clear();
        return;
    }
    std::string seen = Seen(view);
    if (seen != _seen) {
        _seen = std::move(seen);
        _stuck = !MovePlanner::CanSpellAWord(view);
        _stuckSince = Engine::Time::time;
    }
    if (!_stuck || Engine::Time::time - _stuckSince < stuckSeconds)
        return;
    NoticeView::Tell(kText, NoticeView::kHintSeconds);
    Engine::PlayerPrefs::SetInt(kShownKey, 1);
    // The preference store is written only with the save set.
    if (DataManager::Instance != nullptr)
        DataManager::Instance->SaveEverything();
}

}  // namespace Zephyrtiles
