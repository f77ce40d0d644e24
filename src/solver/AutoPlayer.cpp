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
#include "core/PlayerProgress.h"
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
#include "solver/MoveTargets.h"
#include "solver/PlayerView.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

// Longer than any animation of a move (a completed word's cards rise for 0.75 s, its coins fly
// for up to a second).
constexpr int kMaxSettleFrames = 180;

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
            places.push_back(card->transform()->localPosition());
    }
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        if (slot->IsFull && slot->CurrentLetterHandler != nullptr)
            places.push_back(slot->CurrentLetterHandler->transform()->localPosition());
    }
    return places;
}

}  // namespace

bool AutoPlayer::CardLeaving() {
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        for (const Engine::Transform* child : slot->transform()->children()) {
            const auto* card = child->gameObject()->GetComponent<LetterHandler>();
            if (card != nullptr && card->IsLeaving())
                return true;
        }
    }
    return false;
}

bool AutoPlayer::Finished() const {
    return LevelController::LevelOver();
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
    if (move.kind == Move::Kind::Wait) {
        _driver.Frames(5);
        return true;
    }
    const std::vector<MoveTargets::Target> targets = MoveTargets::For(move);
    if (targets.empty())
        return false;
    for (const MoveTargets::Target& target : targets) {
        if (!Tap(target.object))
            return false;
    }
    _result.deals += move.kind == Move::Kind::Deal ? 1 : 0;
    _result.hammers += move.kind == Move::Kind::Hammer ? 1 : 0;
    _result.locks += move.kind == Move::Kind::BuyLock ? 1 : 0;
    return true;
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
    // The folder is new and holds no save set, so these counters cannot go out of step with any
    // record: they only put a new player at the level.
    Engine::PlayerPrefs::Open(data);
    Engine::PlayerPrefs::SetInt(PlayerProgress::kLevelKey, levelIndex);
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
