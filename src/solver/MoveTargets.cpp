/*
 * Turns a planned move into the scene objects to tap, in tap order, each with a readable label.
 * For chooses by move kind which small finders to ask; each finder reads the live board, the slot
 * area or the scene and answers nullopt when its object is not there. All then joins the answers,
 * so the list is either complete or empty. For tests both manager instances before any finder
 * runs, because Cell and Slot use them unchecked.
 */
#include "solver/MoveTargets.h"

#include <optional>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

using Target = MoveTargets::Target;

const GridElementHandler* Cell(int cell) {
    const auto& cells = GridManager::Instance->GridElementHandlers;
    if (cell < 0 || cell >= static_cast<int>(cells.size()))
        return nullptr;
    return cells[static_cast<std::size_t>(cell)];
}

const WordHandler* Slot(int slot) {
    const auto& slots = WordAreaManager::Instance->WordHandlers;
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return nullptr;
    return slots[static_cast<std::size_t>(slot)];
}

// The back of WordCards is the top of the stack, so that is the card to tap. An empty stack gives
// nullopt, which also keeps back() from being called on an empty list.
std::optional<Target> TopCard(int cell) {
    const GridElementHandler* handler = Cell(cell);
    if (handler == nullptr || handler->WordCards.empty())
        return std::nullopt;
    const LetterHandler* card = handler->WordCards.back();
    return Target{card->gameObject(),
                  "card " + card->Letter + " on cell " + std::to_string(handler->Index)};
}

// The slot must both be marked full and hold a card pointer, since the pointer is dereferenced for
// the object and the letter.
std::optional<Target> SlotCard(int slot) {
    const WordHandler* handler = Slot(slot);
    if (handler == nullptr || !handler->IsFull || handler->CurrentLetterHandler == nullptr)
        return std::nullopt;
    const LetterHandler* card = handler->CurrentLetterHandler;
    return Target{card->gameObject(),
                  "card " + card->Letter + " in slot " + std::to_string(handler->Index)};
}

// A cell of 0 or more means that the card comes from the board; a negative cell means that it
// comes from the slot fromSlot. Cell 0 is a real cell, so it must count as a board card.
std::optional<Target> Card(const Move& move) {
    return move.cell >= 0 ? TopCard(move.cell) : SlotCard(move.fromSlot);
}

// Goes by the slot's existence alone and does not look at whether it holds a card.
std::optional<Target> EmptySlot(int slot) {
    const WordHandler* handler = Slot(slot);
    if (handler == nullptr)
        return std::nullopt;
    return Target{handler->gameObject(), "slot " + std::to_string(handler->Index)};
}

std::optional<Target> Lock(int cell) {
    const GridElementHandler* handler = Cell(cell);
    if (handler == nullptr || handler->LockHandler == nullptr)
        return std::nullopt;
    return Target{handler->LockHandler, "lock on cell " + std::to_string(handler->Index)};
}

// The tools carry their tag as their name.
std::optional<Target> Named(const std::string& name) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* object = world != nullptr ? world->Find(name) : nullptr;
    if (object == nullptr)
        return std::nullopt;
    return Target{object, name};
}

// One absent target empties the whole result: a take whose card is found but whose slot is not
// gives 0 targets, not 1, so a caller never gets half a move to tap.
std::vector<Target> All(std::initializer_list<std::optional<Target>> targets) {
    std::vector<Target> all;
    for (const std::optional<Target>& target : targets) {
        if (!target.has_value())
            return {};
        all.push_back(*target);
    }
    return all;
}

}  // namespace

std::vector<Target> MoveTargets::For(const Move& move) {
    if (GridManager::Instance == nullptr || WordAreaManager::Instance == nullptr)
        return {};
    switch (move.kind) {
        case Move::Kind::Take:
            return All({Card(move), EmptySlot(move.toSlot)});
        case Move::Kind::Swap:
            return All({SlotCard(move.fromSlot), SlotCard(move.toSlot)});
        case Move::Kind::Bin:
            return All({Card(move), Named("Bin")});
        case Move::Kind::Hammer:
            // A strike aims at a card in a slot, so move.cell is not read here, unlike for a take
            // or a bin.
            return All({Named("HammerButton"), SlotCard(move.fromSlot)});
        case Move::Kind::Check:
            return All({Named("CheckButton")});
        case Move::Kind::Deal:
            return All({Named("DealButton")});
        case Move::Kind::BuyLock:
            return All({Lock(move.cell)});
        case Move::Kind::Wait:
        case Move::Kind::None:
            break;
    }
    return {};
}

}  // namespace Zephyrtiles
