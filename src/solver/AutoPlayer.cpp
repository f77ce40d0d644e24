#include "solver/AutoPlayer.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <system_error>
#include <vector>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/LevelController.h"
#include "core/SceneIndex.h"
#include "input/DealButtonController.h"
#include "input/TutorialManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameCommands.h"
#include "scenes/GameSession.h"
#include "solver/MovePlanner.h"
#include "solver/PlayerView.h"
#include "ui/CanvasController.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

// Longer than any animation of a move (a completed word's cards rise for 0.75 s, its coins fly
// for up to a second).
constexpr int kMaxSettleFrames = 180;

Engine::SceneObject* TopCard(int cell) {
    const auto& cells = GridManager::Instance->GridElementHandlers;
    if (cell < 0 || cell >= static_cast<int>(cells.size()) || cells[cell]->WordCards.empty())
        return nullptr;
    return cells[cell]->WordCards.back()->gameObject();
}

Engine::SceneObject* SlotCard(int slot) {
    const auto& slots = WordAreaManager::Instance->WordHandlers;
    if (slot < 0 || slot >= static_cast<int>(slots.size()) ||
        slots[slot]->CurrentLetterHandler == nullptr || !slots[slot]->IsFull)
        return nullptr;
    return slots[slot]->CurrentLetterHandler->gameObject();
}

Engine::SceneObject* Card(const Move& move) {
    return move.cell >= 0 ? TopCard(move.cell) : SlotCard(move.fromSlot);
}

Engine::SceneObject* Lock(int cell) {
    const auto& cells = GridManager::Instance->GridElementHandlers;
    if (cell < 0 || cell >= static_cast<int>(cells.size()))
        return nullptr;
    return cells[cell]->LockHandler;
}

// The board's top cards (with the stack's height when cards lie under them), the slots and the
// tools, on one line: "tops C A2 T | slots CA__ | deals 10 hammers 3 currency 500".
std::string Sketch(const PlayerView& view) {
    std::string line = "tops";
    for (const PlayerView::Cell& cell : view.cells) {
        if (cell.locked || cell.top.empty())
            continue;
        line += " " + cell.top + (cell.depth > 1 ? std::to_string(cell.depth) : "");
    }
    line += " | slots ";
    for (const PlayerView::Slot& slot : view.slots) {
        if (slot.usable)
            line += slot.letter.empty() ? "_" : slot.letter;
    }
    line += " | deals " + std::to_string(view.dealsLeft) + " hammers " +
            std::to_string(view.hammersLeft) + " currency " +
            std::to_string(static_cast<int>(view.currency));
    return line;
}

// Where every card on the board and in the slots lies, relative to its cell or slot: a card
// that lies where it lay a frame ago has ended its move.
std::vector<glm::vec3> CardPlaces() {
    std::vector<glm::vec3> places;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        for (const LetterHandler* card : cell->WordCards)
            places.push_back(card->transform()->localPosition);
    }
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        if (slot->IsFull && slot->CurrentLetterHandler != nullptr)
            places.push_back(slot->CurrentLetterHandler->transform()->localPosition);
    }
    return places;
}

// A card of a completed word rises over its slot until the pool takes it back, and would take
// a tap meant for the slot.
bool CardLeaving() {
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        for (const Engine::Transform* child : slot->transform()->children()) {
            const auto* card = child->gameObject()->GetComponent<LetterHandler>();
            if (card != nullptr && card->IsLeaving())
                return true;
        }
    }
    return false;
}

}  // namespace

bool AutoPlayer::Finished() const {
    return LevelController::instance != nullptr &&
           LevelController::instance->currentGameState == GameStates::Finish;
}

// At rest, what a tap can hit is where it belongs: the buttons take presses, no card moves and
// none rises away. Coins and particles may still fly.
void AutoPlayer::Settle() {
    std::vector<glm::vec3> before = CardPlaces();
    for (int frame = 0; frame < kMaxSettleFrames && !Finished(); ++frame) {
        _driver.Frames(1);
        std::vector<glm::vec3> now = CardPlaces();
        if (now == before && DealButtonController::Instance->CanPress &&
            CheckButtonController::Instance->CanPress && !CardLeaving())
            return;
        before = std::move(now);
    }
}

bool AutoPlayer::Tap(Engine::SceneObject* object) {
    glm::vec2 point;
    if (object == nullptr || !GameCommands::TapPoint(object, point))
        return false;
    _driver.TapScreen(point);
    ++_result.taps;
    return true;
}

bool AutoPlayer::Carry(const Move& move) {
    switch (move.kind) {
        case Move::Kind::Take: {
            const auto& slots = WordAreaManager::Instance->WordHandlers;
            if (move.toSlot < 0 || move.toSlot >= static_cast<int>(slots.size()))
                return false;
            return Tap(Card(move)) && Tap(slots[move.toSlot]->gameObject());
        }
        case Move::Kind::Swap:
            return Tap(SlotCard(move.fromSlot)) && Tap(SlotCard(move.toSlot));
        case Move::Kind::Bin:
            return Tap(Card(move)) && Tap(_world.Find("Bin"));
        case Move::Kind::Hammer:
            if (!Tap(_world.Find("HammerButton")) || !Tap(SlotCard(move.fromSlot)))
                return false;
            ++_result.hammers;
            return true;
        case Move::Kind::Check:
            return Tap(_world.Find("CheckButton"));
        case Move::Kind::Deal:
            if (!Tap(_world.Find("DealButton")))
                return false;
            ++_result.deals;
            return true;
        case Move::Kind::BuyLock:
            if (!Tap(Lock(move.cell)))
                return false;
            ++_result.locks;
            return true;
        case Move::Kind::Wait:
            _driver.Frames(5);
            return true;
        case Move::Kind::None:
            break;
    }
    return false;
}

bool AutoPlayer::PlayMove(Move* played) {
    Settle();
    const PlayerView view = PlayerView::FromGame();
    const Move move = MovePlanner().NextMove(view);
    if (_trace != nullptr)
        *_trace << Sketch(view) << "  -> " << move.Describe() << "\n";
    if (played != nullptr)
        *played = move;
    ++_result.moves;
    if (move.kind == Move::Kind::None) {
        _result.stop = "no move left";
        return false;
    }
    if (!Carry(move)) {
        _result.stop = "cannot tap for: " + move.Describe();
        return false;
    }
    Settle();
    return true;
}

AutoPlayer::Result AutoPlayer::Play() {
    _result = Result{};
    while (!Finished()) {
        if (_result.moves >= kMaxMoves) {
            _result.stop = "gave up after " + std::to_string(kMaxMoves) + " moves";
            return _result;
        }
        if (!PlayMove())
            return _result;
    }
    _result.won = LevelController::instance->currentFinishType == FinishTypes::Win;
    if (!_result.won)
        _result.stop = "the level finished without a win";
    return _result;
}

bool AutoPlayer::PlayLevel(const std::filesystem::path& assetDir, int levelIndex,
                           std::uint32_t seed, Result& result, std::string& error,
                           std::ostream* trace) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zephyrtiles-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot create a temporary folder from " + pattern + ": " + std::strerror(errno);
        return false;
    }
    const std::filesystem::path data = pattern;
    Engine::Screen::width = 540;
    Engine::Screen::height = 960;
    Engine::Debug::logEnabled = false;
    Engine::PlayerPrefs::Open(data);
    Engine::PlayerPrefs::SetInt(CanvasController::kLevelKey, levelIndex);
    Engine::PlayerPrefs::SetInt(TutorialManager::kTutorialDoneKey, 1);
    Engine::PlayerPrefs::Save();
    bool opened = false;
    {
        GameSession session;
        GameSession::Options options;
        options.assetDir = assetDir;
        options.dataDir = data;
        options.seed = seed;
        options.firstScene = SceneIndex::kGame;
        opened = session.Open(options, error);
        if (opened) {
            session.world().Frame(Engine::HeadlessDriver::kFrameTime);
            AutoPlayer player(session.world());
            player.SetTrace(trace);
            result = player.Play();
        }
    }
    Engine::Input::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return opened;
}

}  // namespace Zephyrtiles
