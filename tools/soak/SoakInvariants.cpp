/*
 * Compares what the running game shows with what its records and pools say, and reports the first
 * disagreement with a readable detail. Check first drops what it remembers if a scene was loaded,
 * then refreshes its lists of pooled objects, then runs the single checks, several of which read
 * those lists. Some checks judge one frame alone. Others allow a state for a limited time and keep
 * the moment it began between calls, so they work only when Check is called again and again as
 * game time runs.
 */
#include "soak/SoakInvariants.h"

#include <cmath>
#include <deque>
#include <set>
#include <vector>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/GameStates.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "data/LetterText.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/InteractionController.h"
#include "platform/input/TouchPoint.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/ModalPanel.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "ui/CompletedParticleHandler.h"
#include "ui/LootParticleHandler.h"
#include "ui/ParticlePoolManager.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

using Engine::SceneObject;

// Null counts as not shown, so an unset object needs no test of its own.
bool Shown(const SceneObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// Gives the object's name beside the letter, because several cards can carry the same letter.
std::string CardName(const LetterHandler* card) {
    return "card '" + card->Letter + "' (" + card->gameObject()->name + ")";
}

// The result is false in every case, so that a check can set the detail and give up in a single
// return statement.
bool Fail(std::string& detail, std::string text) {
    detail = std::move(text);
    return false;
}

// A pool's idle list: each object once, hidden, a child of the pool.
bool IdleListSound(const std::deque<SceneObject*>& idle, const Engine::Transform* pool,
                   const std::string& kind, std::set<const SceneObject*>& seen,
                   std::string& detail) {
    // The set also carries a result out: callers go on using seen as the pool's idle objects, and
    // it is complete only when this returns true.
    for (const SceneObject* object : idle) {
        if (!seen.insert(object).second)
            return Fail(detail, kind + " " + object->name + " is twice in its idle list");
        if (object->activeSelf())
            return Fail(detail, kind + " " + object->name + " is idle but shown");
        // Compares the direct parent, so an idle object nested deeper under the pool is reported
        // too.
        if (object->transform().parent() != pool)
            return Fail(detail, kind + " " + object->name + " is idle but not in its pool");
    }
    return true;
}

}  // namespace

// Forgets the scene, the census and the start times. A time kept from an earlier scene would count
// against the new one and could report a limit as passed too early.
void SoakInvariants::Reset() {
    _sceneLoad = -1;
    _census = Census{};
    _outSince.clear();
    _pressLockedSince.reset();
    _panelBlockedSince.clear();
    _finishWithoutPanelSince.reset();
}

void SoakInvariants::FollowScene() {
    const int load = Engine::World::Current()->sceneLoadCount();
    if (load == _sceneLoad)
        return;
    // Reset puts _sceneLoad back to -1, so the new count has to be stored after it; the other way
    // round, each later call would reset again and no time limit could ever run out.
    Reset();
    _sceneLoad = load;
}

// Looks up components on every object only when the census differs from the last one. The census
// is made of the scene load count, the number of objects and what the two pools have created, so
// on most frames where nothing was made or removed the lists are kept as they are.
void SoakInvariants::FindPooledObjects() {
    const Engine::World* world = Engine::World::Current();
    const std::vector<SceneObject*> objects = world->AllObjects();
    const ParticlePoolManager* particles = ParticlePoolManager::Instance;
    // -1 stands for a scene without a particle pool, which keeps it apart from a pool that has
    // created nothing yet.
    const Census now{world->sceneLoadCount(), objects.size(),
                     LetterPoolManager::Instance->CreatedCount(),
                     particles != nullptr ? particles->CreatedCount() : -1};
    if (now == _census)
        return;
    _census = now;
    // The lists are rebuilt from nothing, since appending to the old ones would count objects
    // twice and upset the comparisons with the created counts.
    _cards.clear();
    _rainbows.clear();
    _clouds.clear();
    for (const SceneObject* object : objects) {
        if (const auto* card = object->GetComponent<LetterHandler>())
            _cards.push_back(card);
        if (object->GetComponent<LootParticleHandler>() != nullptr)
            _rainbows.push_back(object);
        if (object->GetComponent<CompletedParticleHandler>() != nullptr)
            _clouds.push_back(object);
    }
}

// The caller owns since, one for each condition it watches. The first call with the condition true
// stores the current time, and a single call with it false clears it, so only an unbroken stretch
// counts. When this returns true, since holds a value and may be read for the message.
bool SoakInvariants::LastsLongerThan(bool condition, std::optional<double>& since, double limit) {
    if (!condition) {
        since.reset();
        return false;
    }
    if (!since)
        since = Engine::Time::time;
    // Strictly longer: with a limit of 5 s and a start at 10 s, a call at 15 s still returns false
    // and the next later one returns true.
    return Engine::Time::time - *since > limit;
}

// An empty result means either that the checks held or that the managers they need are not there
// yet. In the second case the remembered times are left untouched.
std::optional<SoakInvariants::Failure> SoakInvariants::Check() {
    if (LevelManager::instance == nullptr || LevelManager::instance->currentLevel == nullptr ||
        LetterPoolManager::Instance == nullptr || GridManager::Instance == nullptr ||
        WordAreaManager::Instance == nullptr || CanvasController::instance == nullptr)
        return std::nullopt;
    // The scene must be followed before the lists are refreshed, because Reset also clears the
    // census that FindPooledObjects compares and stores.
    FollowScene();
    FindPooledObjects();
    std::string detail;
    // The checks stop at the first failure, so the order decides which name is reported when one
    // mistake breaks several of them.
    if (!EveryCardInOnePlace(detail))
        return Failure{"EveryCardInOnePlace", detail};
    if (!OpenStacksMatchRecords(detail))
        return Failure{"OpenStacksMatchRecords", detail};
    if (!FullSlotsShowRecordLetters(detail))
        return Failure{"FullSlotsShowRecordLetters", detail};
    if (!PoolsBalance(detail))
        return Failure{"PoolsBalance", detail};
    if (!CurrencyIsValid(detail))
        return Failure{"CurrencyIsValid", detail};
    if (!PressLockReleased(detail))
        return Failure{"PressLockReleased", detail};
    if (!NoPanelLeftBlocking(detail))
        return Failure{"NoPanelLeftBlocking", detail};
    if (!RecordCountersInBounds(detail))
        return Failure{"RecordCountersInBounds", detail};
    if (!SelectionIsCoherent(detail))
        return Failure{"SelectionIsCoherent", detail};
    return std::nullopt;
}

// Counts for each card the places that claim it: the idle list, a cell's stack, a full slot, or
// the rise back to the pool. The total must be exactly 1. A card left on a stack while also idle
// counts 2, and a card that no place holds counts 0.
bool SoakInvariants::EveryCardInOnePlace(std::string& detail) const {
    const LetterPoolManager* pool = LetterPoolManager::Instance;
    std::map<const LetterHandler*, int> places;
    std::set<const SceneObject*> idle;
    if (!IdleListSound(pool->IdleCards(), pool->transform(), "card", idle, detail))
        return false;
    // IdleListSound has already refused duplicates, so each idle card adds exactly one here.
    for (const SceneObject* object : idle) ++places[object->GetComponent<LetterHandler>()];

    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        for (const LetterHandler* card : cell->WordCards) {
            ++places[card];
            // A card carries one index at a time: on a stack it has the cell's index and -1 for
            // the slot, in a slot the slot's index and -1 for the grid.
            if (card->LastGridIndex != cell->Index || card->LastWordAreaIndex != -1)
                return Fail(detail, CardName(card) + " on the stack of cell " +
                                        std::to_string(cell->Index) + " has grid index " +
                                        std::to_string(card->LastGridIndex) + ", slot index " +
                                        std::to_string(card->LastWordAreaIndex));
            if (card->transform()->parent() != cell->transform())
                return Fail(detail, CardName(card) + " on the stack of cell " +
                                        std::to_string(cell->Index) + " is not its child");
        }
    }
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        // A slot that is not full claims no card here, even if a leaving card is still its child;
        // that card is counted in the last loop.
        if (!slot->IsFull)
            continue;
        const LetterHandler* card = slot->CurrentLetterHandler;
        if (card == nullptr)
            return Fail(detail, "slot " + std::to_string(slot->Index) + " is full without a card");
        ++places[card];
        if (card->LastWordAreaIndex != slot->Index || card->LastGridIndex != -1)
            return Fail(detail, CardName(card) + " in slot " + std::to_string(slot->Index) +
                                    " has slot index " + std::to_string(card->LastWordAreaIndex) +
                                    ", grid index " + std::to_string(card->LastGridIndex));
        if (card->transform()->parent() != slot->transform())
            return Fail(detail, CardName(card) + " in slot " + std::to_string(slot->Index) +
                                    " is not its child");
    }
    int cards = 0;
    for (const LetterHandler* card : _cards) {
        ++cards;
        const bool isIdle = idle.contains(card->gameObject());
        // A leaving card counts as a place of its own, so it must already be out of its slot's
        // books, or it would count 2. Its transform still has to hang under a slot while it rises.
        if (card->IsLeaving()) {
            ++places[card];
            const Engine::Transform* parent = card->transform()->parent();
            if (parent == nullptr || parent->gameObject()->GetComponent<WordHandler>() == nullptr)
                return Fail(detail, CardName(card) + " rises to the pool away from any slot");
        }
        // Indexing the map makes a missing entry with 0, so a card that was lost from every place
        // is caught instead of being passed over.
        const int count = places[card];
        if (count != 1)
            return Fail(detail, CardName(card) + " is in " + std::to_string(count) +
                                    " places (idle " + std::to_string(isIdle ? 1 : 0) +
                                    ", leaving " + std::to_string(card->IsLeaving() ? 1 : 0) +
                                    ", grid index " + std::to_string(card->LastGridIndex) +
                                    ", slot index " + std::to_string(card->LastWordAreaIndex) +
                                    ")");
        if (!isIdle && !card->gameObject()->activeInHierarchy())
            return Fail(detail, CardName(card) + " is in play but hidden");
    }
    // The scene must hold as many cards as the pool says it made, which catches a card that was
    // destroyed or made elsewhere.
    if (cards != pool->CreatedCount())
        return Fail(detail, std::to_string(cards) + " cards exist, the pool made " +
                                std::to_string(pool->CreatedCount()));
    return true;
}

// Pairs cell i with board record i. Cells beyond the last record are allowed and not examined.
bool SoakInvariants::OpenStacksMatchRecords(std::string& detail) const {
    auto& records = LevelManager::instance->GridData->dealingGrid.DealWordCards;
    const auto& cells = GridManager::Instance->GridElementHandlers;
    if (cells.size() < records.size())
        return Fail(detail, std::to_string(cells.size()) + " cells for " +
                                std::to_string(records.size()) + " board records");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const GridElementHandler* cell = cells[i];
        DealWordCard& record = records[i];
        const std::string name = "cell " + std::to_string(i);
        // An inactive cell only has to be empty; its record is not compared.
        if (!cell->IsActive) {
            if (!cell->WordCards.empty())
                return Fail(detail, name + " is inactive but holds cards");
            continue;
        }
        // The lock has to agree on both sides: here the record must be locked too, and below an
        // unlocked cell needs an open record.
        if (cell->IsLock) {
            if (!record.IsLock)
                return Fail(detail, name + " is locked, its record open");
            if (!cell->WordCards.empty())
                return Fail(detail, name + " is locked but holds cards");
            continue;
        }
        if (record.IsLock)
            return Fail(detail, name + " is open, its record locked");
        // Compares addresses, not contents. The cell has to work on the record's own list; a copy
        // with equal letters would pass the letter comparison now and drift apart at the next
        // change.
        if (cell->LinkedLetters != &record.LinkedLetters)
            return Fail(detail, name + " does not share its record's letter list");
        const auto& cards = cell->WordCards;
        std::string stack;
        for (const LetterHandler* card : cards) stack += card->Letter;
        std::string letters;
        // Record letters may be in any case, so they are raised before comparing, while the card's
        // letter must already be upper case. Cards A, B, C match a record of a, b, c, in that
        // order.
        for (const std::string& letter : record.LinkedLetters) letters += UpperCase(letter);
        // The sizes are compared as well as the joined text, because a card with an empty letter
        // would leave no trace in the text.
        if (cards.size() != record.LinkedLetters.size() || stack != letters)
            return Fail(detail, name + " holds " + stack + ", its record " + letters);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            // The last card is the top one and alone has its collider on. In a stack of three,
            // card 2 is on and cards 0 and 1 are off.
            const bool top = k + 1 == cards.size();
            if (cards[k]->IsColliderOn() != top)
                return Fail(detail, name + ": card " + std::to_string(k) + " of " +
                                        std::to_string(cards.size()) + " has its collider " +
                                        (top ? "off" : "on"));
        }
    }
    return true;
}

// Holds three views of a slot against each other: the saved record, the letter the slot keeps and
// the letter on the card lying in it.
bool SoakInvariants::FullSlotsShowRecordLetters(std::string& detail) const {
    const auto& records = LevelManager::instance->WordAreaData->wordAreaGrid.WordAreaCards;
    const int level = LevelManager::instance->currentLevel->LevelDatas.LevelIndex;
    const auto& slots = WordAreaManager::Instance->WordHandlers;
    for (std::size_t i = 0; i < records.size() && i < slots.size(); ++i) {
        const WordHandler* slot = slots[i];
        const WordAreaCard& record = records[i];
        const std::string name = "slot " + std::to_string(i);
        // A slot opens at the level equal to its LockLevelCount: with 5 it is locked at level 4
        // and usable at level 5. A locked slot is not compared with its record's letter.
        if (level < record.LockLevelCount) {
            if (slot->IsFull || slot->IsColliderOn())
                return Fail(detail, name + " is locked but full or touchable");
            continue;
        }
        if (slot->IsFull != record.IsFull)
            return Fail(detail, name + std::string(slot->IsFull ? " is full" : " is empty") +
                                    ", its record not");
        // A slot that keeps no letter reads as empty text, so it is treated the same as one that
        // keeps an empty letter.
        const std::string shown = slot->GetLetter().value_or("");
        // Emptying a slot has to clear the letter in the slot and in the record; a letter left in
        // either is reported.
        if (!slot->IsFull) {
            if (!record.Letter.empty() || !shown.empty())
                return Fail(detail, name + " is empty but keeps the letter '" + shown +
                                        "', its record '" + record.Letter + "'");
            continue;
        }
        const LetterHandler* card = slot->CurrentLetterHandler;
        const std::string wanted = UpperCase(record.Letter);
        // Only the record's letter is raised to upper case; the card and the slot must hold it
        // that way already.
        if (card == nullptr || card->Letter != wanted || shown != wanted)
            return Fail(detail, name + " records '" + record.Letter + "', keeps '" + shown +
                                    "', its card shows '" +
                                    (card != nullptr ? card->Letter : "(none)") + "'");
    }
    return true;
}

// Checks the particle, coin and card pools in turn. It cannot be const because it remembers in
// _outSince when each particle or coin was first seen out of its pool.
bool SoakInvariants::PoolsBalance(std::string& detail) {
    const double now = Engine::Time::time;
    std::set<const SceneObject*> inPlay;
    // What is out of its pool must come back within `limit`.
    auto outFor = [&](const SceneObject* object, double limit, const std::string& kind) {
        inPlay.insert(object);
        // emplace leaves an existing entry alone, so the stored time stays that of the first
        // sighting. With a limit of 3 s, an object first seen out at 20 s still passes at 23 s and
        // fails after that.
        auto [at, added] = _outSince.emplace(object, now);
        if (now - at->second <= limit)
            return true;
        return Fail(detail, kind + " " + object->name + " has been out of its pool for " +
                                std::to_string(now - at->second) + " s");
    };

    const ParticlePoolManager* particles = ParticlePoolManager::Instance;
    // A scene may lack the particle pool, and then this part is skipped.
    if (particles != nullptr) {
        struct Kind {
            std::string name;
            const std::vector<const SceneObject*>* objects;
            const std::deque<SceneObject*>* idle;
        };
        const Kind kinds[] = {{"rainbow particle", &_rainbows, &particles->IdleRainbows()},
                              {"cloud particle", &_clouds, &particles->IdleClouds()}};
        for (const Kind& kind : kinds) {
            std::set<const SceneObject*> idle;
            if (!IdleListSound(*kind.idle, particles->transform(), kind.name, idle, detail))
                return false;
            // Both kinds are held to the same CreatedCount, so there must be as many rainbows as
            // clouds.
            if (static_cast<int>(kind.objects->size()) != particles->CreatedCount())
                return Fail(detail, std::to_string(kind.objects->size()) + " " + kind.name +
                                        "s exist, the pool made " +
                                        std::to_string(particles->CreatedCount()));
            for (const SceneObject* object : *kind.objects) {
                if (idle.contains(object))
                    continue;
                // An object that is not idle has to be visible; one that is hidden yet missing
                // from the idle list would never be handed out again.
                if (!object->activeInHierarchy())
                    return Fail(detail,
                                kind.name + " " + object->name + " is neither idle nor shown");
                if (!outFor(object, kMaxParticleSeconds, kind.name))
                    return false;
            }
        }
    }

    const RunTime::Managers::CoinManager* coins = RunTime::Managers::CoinManager::instance;
    if (coins != nullptr) {
        std::set<const SceneObject*> idle;
        for (const SceneObject* coin : coins->goldsQueue) {
            if (!idle.insert(coin).second)
                return Fail(detail, "coin " + coin->name + " is twice in the idle queue");
            if (coin->activeSelf())
                return Fail(detail, "coin " + coin->name + " is idle but shown");
        }
        int made = 0;
        // Every child of the coin manager is taken for a coin, so adding a child of another sort
        // there would upset the count below.
        for (const Engine::Transform* child : coins->transform()->children()) {
            const SceneObject* coin = child->gameObject();
            ++made;
            if (idle.contains(coin))
                continue;
            if (!coin->activeSelf())
                return Fail(detail, "coin " + coin->name + " is neither idle nor flying");
            // A flight may last the longest animation plus some slack before the coin counts as
            // lost.
            if (!outFor(coin, coins->maxAnimDuration + kCoinSlackSeconds, "coin"))
                return false;
        }
        // The number of coins is fixed at maxCoins. More idle coins than children would mean that
        // some idle ones are not under the manager.
        if (made != coins->maxCoins || static_cast<int>(idle.size()) > made)
            return Fail(detail, std::to_string(made) + " coins exist (" +
                                    std::to_string(idle.size()) + " idle), the pool holds " +
                                    std::to_string(coins->maxCoins));
    }
    // Drops objects that are back in their pool, so the next flight is timed afresh. This has to
    // wait until particles and coins have both been gathered in inPlay; run between them, it would
    // erase the coins' times on every frame.
    std::erase_if(_outSince, [&](const auto& entry) { return !inPlay.contains(entry.first); });

    // Adds up the cards from the places that hold them and compares the sum with the number made.
    // With 40 made, 25 idle, 12 on stacks, 2 in slots and 1 leaving balance.
    const LetterPoolManager* pool = LetterPoolManager::Instance;
    int onStacks = 0;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers)
        onStacks += static_cast<int>(cell->WordCards.size());
    int inSlots = 0;
    int leaving = 0;
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        inSlots += slot->IsFull ? 1 : 0;
        // Leaving cards are looked for among the slots' children, since they no longer belong to
        // the slot's full state but still hang under it.
        for (const Engine::Transform* child : slot->transform()->children()) {
            const auto* card = child->gameObject()->GetComponent<LetterHandler>();
            leaving += card != nullptr && card->IsLeaving() ? 1 : 0;
        }
    }
    if (pool->IdleCount() + onStacks + inSlots + leaving != pool->CreatedCount())
        return Fail(detail, "cards idle " + std::to_string(pool->IdleCount()) + " + on stacks " +
                                std::to_string(onStacks) + " + in slots " +
                                std::to_string(inSlots) + " + leaving " + std::to_string(leaving) +
                                " != made " + std::to_string(pool->CreatedCount()));
    return true;
}

bool SoakInvariants::CurrencyIsValid(std::string& detail) const {
    // As stored: reading takes a negative store as none, which would hide the fault.
    const float currency = Engine::PlayerPrefs::GetFloat(PlayerProgress::kCurrencyKey, 0.0f);
    // Finiteness needs its own test, because a NaN compares false with 0 and would pass the test
    // for a negative amount.
    if (!std::isfinite(currency) || currency < 0.0f)
        return Fail(detail, "the currency is " + std::to_string(currency));
    // The coin manager keeps its own amount, which is tested in the same way when the manager
    // exists.
    if (const auto* coins = RunTime::Managers::CoinManager::instance) {
        const float gold = coins->Gold();
        if (!std::isfinite(gold) || gold < 0.0f)
            return Fail(detail, "the gold store is " + std::to_string(gold));
    }
    return true;
}

bool SoakInvariants::PressLockReleased(std::string& detail) {
    const bool deal = DealButtonController::Instance->CanPress;
    const bool check = CheckButtonController::Instance->CanPress;
    // Both buttons share one start time. If one lock is taken over by the other with no free frame
    // between them, the time runs on as a single hold.
    if (LastsLongerThan(!deal || !check, _pressLockedSince, kMaxPressLockSeconds))
        return Fail(detail, std::string("the press lock (deal ") + (deal ? "free" : "held") +
                                ", check " + (check ? "free" : "held") + ") has been held for " +
                                std::to_string(Engine::Time::time - *_pressLockedSince) + " s");
    return true;
}

bool SoakInvariants::NoPanelLeftBlocking(std::string& detail) {
    const CanvasController* hud = CanvasController::instance;
    // A button that a finger can reach: shown, and the topmost button under its centre.
    auto reachable = [](SceneObject* object) {
        glm::vec2 point;
        // A missing object, or one for which no touch point is found, is not reachable.
        if (object == nullptr || !Engine::TouchPoint::Of(object, point))
            return false;
        const Engine::Button* button = object->GetComponent<Engine::Button>();
        // Asks which button a touch at that point would meet, so an exit covered by another button
        // does not count as a way out.
        return button != nullptr && Engine::EventSystem::ButtonAt(point) == button;
    };
    // A panel under another is left by leaving the one above first: it blocks only while no
    // panel from it up to the top has a way out that a finger can reach.
    const std::vector<Engine::ModalPanel*> shown = Engine::ModalLayer::Shown();
    // The times are gathered in a new map, so a panel that is no longer shown drops out and starts
    // from zero when it is opened again.
    std::map<std::string, double> blockedSince;
    bool leavable = false;
    // Goes from the top panel down. Once a reachable exit is found, leavable stays true for the
    // panels below: with an exit on the top one alone, neither it nor those underneath count as
    // blocked.
    for (auto panel = shown.rbegin(); panel != shown.rend(); ++panel) {
        for (SceneObject* exit : (*panel)->Exits()) leavable = leavable || reachable(exit);
        const std::string& name = (*panel)->gameObject()->name;
        // The stored time is copied into an optional for LastsLongerThan and back afterwards. If
        // the panel can be left, the optional comes back empty and no entry is kept.
        std::optional<double> since;
        if (auto at = _panelBlockedSince.find(name); at != _panelBlockedSince.end())
            since = at->second;
        const bool tooLong = LastsLongerThan(!leavable, since, kMaxBlockedPanelSeconds);
        if (since)
            blockedSince[name] = *since;
        if (tooLong) {
            _panelBlockedSince = blockedSince;
            return Fail(detail, "the " + name + " has been shown for " +
                                    std::to_string(Engine::Time::time - *since) +
                                    " s with no reachable button to close or leave it");
        }
    }
    _panelBlockedSince = blockedSince;
    // The finish panel may appear some time after the state changes, so its absence is an error
    // only once it has lasted past the limit.
    const bool finishing = LevelController::instance != nullptr &&
                           LevelController::instance->currentGameState == GameStates::Finish &&
                           !Shown(hud->finishPanel);
    if (LastsLongerThan(finishing, _finishWithoutPanelSince, kMaxFinishWithoutPanelSeconds))
        return Fail(detail, "the level has been finished for " +
                                std::to_string(Engine::Time::time - *_finishWithoutPanelSince) +
                                " s without its finish panel");
    return true;
}

bool SoakInvariants::RecordCountersInBounds(std::string& detail) const {
    const LevelDatas& record = LevelManager::instance->currentLevel->LevelDatas;
    const std::string level = "level " + std::to_string(record.LevelIndex) + ": ";
    const bool finished = LevelController::instance != nullptr &&
                          LevelController::instance->currentGameState == GameStates::Finish;
    // One check completes at most one word, no longer than the usable slots, and the level
    // finishes in that check once the count reaches its total.
    const int mostOver = WordAreaManager::Instance->GetActiveHandlerCount() - 1;
    // The count may pass the total only by the last word. With a total of 10, 9 letters completed
    // and 7 usable slots, a seven-letter word gives 16, which is 10 + 6, the most allowed. While
    // the level is in play the count must stay below the total.
    const int total = record.TotalLetterCount;
    if (record.CompletedCount < 0 || record.CompletedCount > total + mostOver ||
        (!finished && record.CompletedCount >= total))
        return Fail(detail, level + "CompletedCount " + std::to_string(record.CompletedCount) +
                                " of " + std::to_string(total) +
                                (finished ? " (finished)" : " (in play)"));
    // The letters of the found words may not exceed CompletedCount; a count ahead of them is
    // accepted.
    int found = 0;
    for (const LevelWords& word : record.LevelWords)
        found += word.IsFind ? static_cast<int>(word.Word.size()) : 0;
    if (found > record.CompletedCount)
        return Fail(detail, level + "the found words hold " + std::to_string(found) +
                                " letters, CompletedCount is " +
                                std::to_string(record.CompletedCount));
    // A level in play must be marked as started in its record; a finished one is not held to this.
    if (!record.StartBefore && !finished)
        return Fail(detail, level + "in play with StartBefore false");

    // A tool's counter is its uses less the uses bought; it never passes the allowance, and
    // the uses themselves are never negative.
    struct Tool {
        // One set of numbers for either tool, so that the hammer and the deal button go through
        // the same tests. recorded comes from the level record and shown from the tool itself.
        const char* name;
        int recorded;
        int shown;
        int allowance;
        int bought;
        int perPurchase;
        int price;
        int startPrice;
        int priceStep;
    };
    const HammerController* hammer = HammerController::Instance;
    const DealButtonController* deal = DealButtonController::Instance;
    // The rows are filled by position and nearly every field is an int, so a new or moved field
    // must be changed in both rows; a swap would still compile.
    const Tool tools[] = {
        {"hammer", record.HammerCurrentUseCount, hammer->GetCurrentUseCount(),
         hammer->TotalHammerCount, record.ExtraHammerUseCount, hammer->ExtraHammerCount,
         hammer->ExtraHammerCurrentCost(), hammer->ExtraHammerStartCost,
         hammer->ExtraHammerCostIncreaseFactor},
        {"deal", record.CurrentLetterCount, deal->GetCurrentUseCount(), deal->TotalLetterCount,
         record.ExtraLetterUseCount, deal->ExtraLetterCount, deal->ExtraLetterCurrentCost(),
         deal->ExtraLetterStartCost, deal->ExtraLetterCostIncreaseFactor},
    };
    for (const Tool& tool : tools) {
        const std::string what = level + tool.name + " counter " + std::to_string(tool.recorded) +
                                 " (tool " + std::to_string(tool.shown) + ") of " +
                                 std::to_string(tool.allowance) + ", " +
                                 std::to_string(tool.bought) + " purchases";
        if (tool.recorded != tool.shown)
            return Fail(detail, what + ": the record and the tool disagree");
        // Purchases are subtracted from the counter, so it may be negative. After 1 use and one
        // purchase of 2 it is 1 - 2 = -1, and adding the 2 back gives 1 use. A counter of -3 would
        // give -1 uses and fails.
        if (tool.bought < 0 || tool.recorded > tool.allowance ||
            tool.recorded + tool.bought * tool.perPurchase < 0)
            return Fail(detail, what + ": out of bounds");
        // The price grows by a fixed amount with each purchase, though the tools call that amount
        // a factor: from 100 with a step of 50, it is 200 after two purchases.
        if (tool.price != tool.startPrice + tool.bought * tool.priceStep)
            return Fail(detail, what + ": the price is " + std::to_string(tool.price));
    }
    return true;
}

bool SoakInvariants::SelectionIsCoherent(std::string& detail) const {
    const InteractionController* input = InteractionController::instance;
    // Without an interaction controller there is no selection to judge, so the check holds.
    if (input == nullptr)
        return true;
    const LetterHandler* selected = input->CurrentLetter();
    // Hammer mode and a selected card exclude each other.
    if (selected != nullptr && input->IsHammerActive)
        return Fail(detail, "hammer mode is on with " + CardName(selected) + " selected");
    for (const LetterHandler* card : _cards) {
        // The outline must be on for the selected card and off for the others, including idle and
        // leaving ones, since _cards lists them too. With nothing selected, selected is null and
        // no card may show an outline.
        if (card->IsOutlineOn() != (card == selected))
            return Fail(detail,
                        CardName(card) + (card == selected ? " is selected without its outline"
                                                           : " shows its outline unselected"));
    }
    return true;
}

}  // namespace Zephyrtiles
