#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessDriver.h"

#include "solver/Move.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

// Plays a level to its end as a player would: the planner picks each move from what is shown,
// and the move is carried out by taps at the objects' screen points, through the input queue
// and the game's own touch dispatcher. It never buys deals or hammer uses.
class AutoPlayer {
public:
    struct Result {
        bool won = false;
        int taps = 0;
        int deals = 0;
        int hammers = 0;
        int locks = 0;
        int moves = 0;
        std::string stop;  // why a level that was not won ended: the last move asked, ...
    };

    // More moves than any level needs: a plan that goes round in circles ends here.
    static constexpr int kMaxMoves = 600;

    explicit AutoPlayer(Engine::World& world) : _world(world), _driver(world, _unused) {}

    // Plays the level that the world runs now until it is won or no move is left.
    Result Play();
    // Asks the planner for one move, carries it out and lets the game come to rest; false,
    // with the reason in the result's `stop`, when there is no move or it cannot be tapped.
    bool PlayMove(Move* played = nullptr);
    const Result& result() const { return _result; }
    // Each move, and what the player saw before it, goes to `trace` as a line (null: none).
    void SetTrace(std::ostream* trace) { _trace = trace; }
    bool Finished() const;
    // A card of a completed word rises over its slot until the pool takes it back, and would
    // take a tap meant for the slot: the board is not at rest.
    static bool CardLeaving();

    // The game in a fresh data folder of its own, with the tutorial recorded as done, started
    // at levels[levelIndex] with `seed`, played to its end. False with the reason in `error`
    // when the game does not start (a broken asset, no temporary folder).
    static bool PlayLevel(const std::filesystem::path& assetDir, int levelIndex, std::uint32_t seed,
                          Result& result, std::string& error, std::ostream* trace = nullptr);

private:
    // Runs frames until the cards and buttons are at rest (or the level is over).
    void Settle();
    // Taps the centre of the object as the camera shows it; false when it cannot be tapped.
    bool Tap(Engine::SceneObject* object);
    bool Carry(const Move& move);

    Engine::World& _world;
    std::ostringstream _unused;      // the driver's script output; no script runs
    Engine::HeadlessDriver _driver;  // taps and frames as a script has them
    Result _result;
    std::ostream* _trace = nullptr;
};

}  // namespace Zephyrtiles
