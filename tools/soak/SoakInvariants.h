#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

class LetterHandler;

// What must hold after every frame of a game scene that has started its level, whatever the
// player did. Each check returns false with a line that says what it found; the checks that bound
// a duration remember, between frames, since when something has lasted.
class SoakInvariants {
public:
    struct Failure {
        std::string invariant;
        std::string detail;
    };

    // Longest a press of the deal or the check button may hold both buttons (a press takes
    // under half a second).
    static constexpr double kMaxPressLockSeconds = 3.0;
    // Longest a shown panel may go without a reachable button that closes or leaves it: its
    // open or close animation takes about a quarter of a second.
    static constexpr double kMaxBlockedPanelSeconds = 1.5;
    // Longest the finish state may go without its panel (a win shows it after 2.5 s).
    static constexpr double kMaxFinishWithoutPanelSeconds = 3.5;
    // Longest a particle may be out of its pool (its effect lasts 1 s) and slack beyond a coin's
    // longest flight.
    static constexpr double kMaxParticleSeconds = 1.5;
    static constexpr double kCoinSlackSeconds = 0.5;

    // Runs every check on the current game scene; the first that fails. Nothing is checked while
    // no level is loaded (the boot scene, or a game scene before its first frame).
    std::optional<Failure> Check();

    // Forgets what the duration checks remember (a new session).
    void Reset();

private:
    // Each check, named as its failure names it; they read the census that Check takes.
    // Every letter card is in exactly one place: idle in the pool, on one cell's stack, in one
    // slot, or rising on its way to the pool; its indices, parent and activity agree.
    bool EveryCardInOnePlace(std::string& detail) const;
    // Each open cell's stack is its board record's letter list, in order, and only its top card
    // can be touched; a locked cell holds no card.
    bool OpenStacksMatchRecords(std::string& detail) const;
    // Each full slot holds a card showing its record's letter; an empty open slot's record is
    // empty; a locked slot holds nothing and takes no touch.
    bool FullSlotsShowRecordLetters(std::string& detail) const;
    // Idle plus in play equals created for the cards, the two particle kinds and the coins, and
    // what is in play is on its way back within its effect's time.
    bool PoolsBalance(std::string& detail);
    // The currency and the gold store are finite and not below 0.
    bool CurrencyIsValid(std::string& detail) const;
    // The press lock shared by the deal and check buttons is released within
    // kMaxPressLockSeconds.
    bool PressLockReleased(std::string& detail);
    // A shown panel that blocks touches has a reachable button that closes or leaves it, or
    // stops being shown soon; the finish state gets its panel.
    bool NoPanelLeftBlocking(std::string& detail);
    // The level record's counters stay within what play allows and agree with the tools.
    bool RecordCountersInBounds(std::string& detail) const;
    // Only the selected card shows its outline, and hammer mode holds no selection.
    bool SelectionIsCoherent(std::string& detail) const;

    // Remembers objects of one scene only: a new scene's objects may reuse old addresses.
    void FollowScene();
    // Finds every card and particle of the scene again when objects were made or destroyed
    // since the last look; looking at every component of every object each frame would cost
    // more than the game's own frame.
    void FindPooledObjects();
    // Whether `since` shows the condition lasting longer than `limit`, starting it when new.
    static bool LastsLongerThan(bool condition, std::optional<double>& since, double limit);

    int _sceneLoad = -1;
    struct Census {
        int sceneLoad = -1;
        std::size_t objects = 0;
        int cardsMade = -1;
        int particlesMade = -1;
        friend bool operator==(const Census&, const Census&) = default;
    };
    Census _census;
    std::vector<const LetterHandler*> _cards;
    std::vector<const Engine::SceneObject*> _rainbows;
    std::vector<const Engine::SceneObject*> _clouds;
    std::map<const Engine::SceneObject*, double> _outSince;  // particles and coins in play
    std::optional<double> _pressLockedSince;
    std::map<std::string, double> _panelBlockedSince;
    std::optional<double> _finishWithoutPanelSince;
};

}  // namespace Zephyrtiles
