/*
 * Copies the state of the level from the game's managers into plain values. FromGame asks each
 * manager in turn, and one that is null leaves its fields at their defaults, so a view can be
 * partly filled. The copied values do not follow later play, so a new view is needed after a move.
 * The vocabulary is the exception: it is a pointer to the live controller and is valid only as
 * long as that is.
 */
#include "solver/PlayerView.h"

#include <algorithm>

#include "board/GridElementHandler.h"
#include "board/GridLockHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "words/CheckButtonController.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

PlayerView PlayerView::FromGame() {
    PlayerView view;
    if (const GridManager* grid = GridManager::Instance) {
        for (const GridElementHandler* handler : grid->GridElementHandlers) {
            // Inactive cells are left out, so a cell's place in view.cells can differ from its
            // index: with cell 1 inactive, cell 2 sits at place 1. Use the stored index to name a
            // cell.
            if (!handler->IsActive)
                continue;
            Cell cell;
            cell.index = handler->Index;
            cell.locked = handler->IsLock;
            // When the lock object or its component is absent the cost stays 0, so a locked cell
            // with cost 0 may just have no known price.
            if (cell.locked && handler->LockHandler != nullptr) {
                if (const auto* lock = handler->LockHandler->GetComponent<GridLockHandler>())
                    cell.lockCost = lock->Cost;
            }
            cell.depth = static_cast<int>(handler->WordCards.size());
            // A top card whose collider is off cannot be touched, so its letter is withheld while
            // depth still counts it: a stack of 3 can give depth 3 with an empty top.
            if (!handler->WordCards.empty() && handler->WordCards.back()->IsColliderOn())
                cell.top = handler->WordCards.back()->Letter;
            view.cells.push_back(cell);
        }
        if (grid->LevelWordsList != nullptr) {
            for (const LevelWords& word : *grid->LevelWordsList) {
                if (!word.IsFind)
                    view.targets.push_back(word.Word);
            }
        }
    }
    if (const WordAreaManager* area = WordAreaManager::Instance) {
        for (const WordHandler* handler : area->WordHandlers) {
            Slot slot;
            slot.index = handler->Index;
            // A slot locked for this level has its collider off: no card can reach it.
            slot.usable = handler->IsActive && !handler->IsLock && handler->IsColliderOn();
            if (handler->IsFull && handler->GetLetter())
                slot.letter = *handler->GetLetter();
            view.slots.push_back(slot);
        }
    }
    if (const LevelManager* levels = LevelManager::instance; levels && levels->currentLevel) {
        const LevelDatas& record = levels->currentLevel->LevelDatas;
        // Held at 0 when more letters are completed than the level wants: 20 wanted and 23
        // completed gives 0, not -3.
        view.lettersToGo = std::max(0, record.TotalLetterCount - record.CompletedCount);
    }
    if (const DealButtonController* deal = DealButtonController::Instance) {
        view.dealsLeft = deal->TotalLetterCount - deal->GetCurrentUseCount();
        view.canDeal = deal->CanPress;
    }
    if (const HammerController* hammer = HammerController::Instance)
        view.hammersLeft = hammer->TotalHammerCount - hammer->GetCurrentUseCount();
    if (const CheckButtonController* check = CheckButtonController::Instance)
        view.canCheck = check->CanPress;
    if (const PlayerProgress* progress = PlayerProgress::instance)
        view.currency = progress->Currency();
    if (const Engine::World* world = Engine::World::Current())
        view.hasBin = world->Find("Bin") != nullptr;
    view.vocabulary = VocabularyController::Instance;
    return view;
}

// Counts open slots whether or not they hold a letter, so this is the room for a word, not the
// number of free slots.
int PlayerView::UsableSlotCount() const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.usable; }));
}

}  // namespace Zephyrtiles
