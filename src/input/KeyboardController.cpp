#include "input/KeyboardController.h"

#include <algorithm>
#include <vector>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "input/InteractionController.h"
#include "platform/input/Input.h"
#include "platform/input/TouchPoint.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/ModalPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"
#include "ui/StatisticsPanel.h"
#include "ui/TipGuide.h"
#include "ui/WordsFoundPanel.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

using Engine::KeyCode;

// The objects that the command keys tap, by the names the scene gives them. A letter key is
// always a card's, so the tools and the flows that undo or leave a level sit on Ctrl chords and
// function keys; a new command is one more row.
struct CommandKey {
    KeyCode key;
    bool ctrl;
    const char* object;
};
// clang-format off
constexpr CommandKey kCommandKeys[] = {
    {KeyCode::Return, false, "CheckButton"},
    {KeyCode::Space, false, "DealButton"},
    {KeyCode::Backspace, false, "Bin"},
    {KeyCode::Alpha0, false, SettingsPanel::kGearButton},
    {KeyCode::T, true, "TipButton"},
    {KeyCode::F1, false, "TipButton"},
    {KeyCode::H, true, "HammerButton"},
    {KeyCode::F2, false, "HammerButton"},
    {KeyCode::N, true, "NextButton"},
    {KeyCode::F3, false, "NextButton"},
    {KeyCode::R, true, "RestartButton"},
    {KeyCode::F5, false, "RestartButton"},
    {KeyCode::L, true, WordsFoundPanel::kWordsButton},
    {KeyCode::F6, false, WordsFoundPanel::kWordsButton},
    {KeyCode::D, true, "DailyButton"},
    {KeyCode::F4, false, "DailyButton"},
};
// clang-format on

const char* CommandObject(Engine::KeyPress press) {
    for (const CommandKey& command : kCommandKeys) {
        if (command.key == press.key && command.ctrl == press.ctrl)
            return command.object;
    }
    return nullptr;
}

}  // namespace

void KeyboardController::Awake() {
    instance = this;
    // Keys pressed while the scene was loading were meant for what the player saw before.
    Engine::Input::DropKeys();
}

void KeyboardController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void KeyboardController::Update() {
    // One tap at a time: the next key is taken once the last one's press has been played, and
    // never into a press of the mouse or a finger.
    if (Engine::Input::HasQueuedEvents() || Engine::Input::GetMouseButton(0))
        return;
    const std::optional<Engine::KeyPress> press = Engine::Input::TakeKey();
    if (!press)
        return;
    if (press->ctrl && press->key == KeyCode::M) {
        // Sound on or off is the game's own switch, not a tap on anything.
        if (SoundManager::instance != nullptr)
            SoundManager::instance->ToggleMute();
        return;
    }
    if ((press->ctrl && press->key == KeyCode::I) || (!press->ctrl && press->key == KeyCode::F7)) {
        // The statistics have no button of their own on the HUD: the key opens (or closes) them
        // over whatever is shown.
        if (StatisticsPanel::instance != nullptr)
            StatisticsPanel::instance->Toggle();
        return;
    }
    Engine::SceneObject* target = Target(*press);
    glm::vec2 point;
    if (target == nullptr || !Engine::TouchPoint::Of(target, point)) {
        // No panel to close: Escape takes the tip's hand away instead.
        if (press->key == KeyCode::Escape && TipGuide::instance != nullptr)
            TipGuide::instance->EndTip();
        return;
    }
    Engine::Input::QueuePress(point);
    Engine::Input::QueueRelease(point);
}

Engine::SceneObject* KeyboardController::Target(Engine::KeyPress press) {
    if (press.key == KeyCode::Escape)
        return ShownCloseButton();
    if (const char* object = CommandObject(press))
        return Engine::World::Current()->Find(object);
    if (press.ctrl) {
        // Ctrl and a digit: a lock still shut, in reading order.
        const int digit = Engine::KeyNames::Digit(press.key);
        return digit >= 1 ? LockTarget(digit - 1) : nullptr;
    }
    if (const char letter = Engine::KeyNames::Letter(press.key)) {
        const InteractionController* input = InteractionController::instance;
        return NextCard(std::string(1, letter),
                        input != nullptr ? input->CurrentLetter() : nullptr);
    }
    if (const int digit = Engine::KeyNames::Digit(press.key); digit >= 1) {
        // A panel on top that has options takes the digits for them, in reading order.
        if (const Engine::ModalPanel* panel = Engine::ModalLayer::TakingKeys())
            return panel->optionButton(static_cast<std::size_t>(digit - 1));
        return SlotTarget(digit - 1);
    }
    return nullptr;
}

Engine::SceneObject* KeyboardController::NextCard(const std::string& letter,
                                                  const LetterHandler* after) {
    const GridManager* grid = GridManager::Instance;
    if (grid == nullptr)
        return nullptr;
    std::vector<LetterHandler*> cards;
    for (const GridElementHandler* cell : grid->GridElementHandlers) {
        for (LetterHandler* card : cell->WordCards) {
            if (card->IsColliderOn() && card->Letter == letter)
                cards.push_back(card);
        }
    }
    if (cards.empty())
        return nullptr;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == after)
            return cards[(i + 1) % cards.size()]->gameObject();
    }
    return cards.front()->gameObject();
}

// The locks in the board's reading order: its rows from the top, each row from the left, which is
// the order of the cells' indices.
Engine::SceneObject* KeyboardController::LockTarget(int lockIndex) {
    const GridManager* grid = GridManager::Instance;
    if (grid == nullptr)
        return nullptr;
    std::vector<const GridElementHandler*> locks;
    for (const GridElementHandler* cell : grid->GridElementHandlers) {
        if (cell->IsLock && cell->LockHandler != nullptr && cell->LockHandler->activeInHierarchy())
            locks.push_back(cell);
    }
    std::sort(locks.begin(), locks.end(),
              [](const GridElementHandler* a, const GridElementHandler* b) {
                  return a->Index < b->Index;
              });
    if (lockIndex >= static_cast<int>(locks.size()))
        return nullptr;
    return locks[static_cast<std::size_t>(lockIndex)]->LockHandler;
}

// A slot's key taps the card in it, as a finger on a full slot does: that selects the card,
// swaps it with a selected card of the word area, or strikes it with the hammer. A card selected
// on the board cannot go into a full slot, and the key leaves it selected.
Engine::SceneObject* KeyboardController::SlotTarget(int slotIndex) {
    const WordAreaManager* words = WordAreaManager::Instance;
    if (words == nullptr || slotIndex >= static_cast<int>(words->WordHandlers.size()))
        return nullptr;
    const WordHandler* slot = words->WordHandlers[static_cast<std::size_t>(slotIndex)];
    if (!slot->IsFull || slot->CurrentLetterHandler == nullptr)
        return slot->gameObject();
    const InteractionController* input = InteractionController::instance;
    const LetterHandler* selected = input != nullptr ? input->CurrentLetter() : nullptr;
    const bool hammer = input != nullptr && input->IsHammerActive;
    if (!hammer && selected != nullptr && selected->LastWordAreaIndex == -1)
        return nullptr;
    return slot->CurrentLetterHandler->gameObject();
}

// The close button of the panel on top, when a finger could press it now: shown, and not
// covered by another panel.
Engine::SceneObject* KeyboardController::ShownCloseButton() {
    const Engine::ModalPanel* top = Engine::ModalLayer::Top();
    Engine::SceneObject* close = top != nullptr ? top->closeButton : nullptr;
    const Engine::Button* button =
        close != nullptr ? close->GetComponent<Engine::Button>() : nullptr;
    glm::vec2 point;
    if (button != nullptr && Engine::TouchPoint::Of(close, point) &&
        Engine::EventSystem::ButtonAt(point) == button)
        return close;
    return nullptr;
}

}  // namespace Zephyrtiles
