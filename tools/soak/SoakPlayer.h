#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace Zephyrtiles {

class SoakTally;

// A random player for the soak, with a generator of its own. Before each frame it goes on with
// what it is doing (a touch held down, a planned tap, a wait, a pause) or picks something new:
// a touch at a random point, weighted towards the objects that take touches (cards, slots, the
// tools, locks, the bin, the HUD's and the panels' buttons) and empty space; a move of the
// planner, tapped as a player would, now and then so that levels are won; a pause and resume;
// rarely a failed level raised through the hub; or a wait.
class SoakPlayer {
public:
    explicit SoakPlayer(std::uint32_t seed);

    // Queues this frame's input, or acts on the game, before the frame runs.
    void BeforeFrame(Engine::World& world, SoakTally& tally);
    // Each touch, pause and planned move goes to `trace` as a line with its frame (null: none).
    void SetTrace(std::ostream* trace) { _trace = trace; }

private:
    enum class StepKind { Press, Move, Release, Wait, Resume, TapObject };
    struct Step {
        StepKind kind = StepKind::Wait;
        glm::vec2 point{0.0f};
        Engine::SceneObject* object = nullptr;
        int frames = 0;  // Wait: frames left; TapObject: frames to hold
    };

    void Choose(Engine::World& world, SoakTally& tally);
    // A touch on an object, at its screen point give or take a few pixels, held a few frames.
    void QueueTap(Engine::SceneObject* object);
    void QueueTouch(glm::vec2 point);
    void QueueWait(int frames);
    void RandomTouch();
    // A strike, a few deals or a card in the bin.
    void UseTool();
    // The planner's next move, or the tutorial's next tap; false when the board is busy.
    bool PlannedMove();
    bool TutorialTap();
    // A shown button of the panel on top, or null when no panel is shown.
    Engine::SceneObject* ShownPanelButton();
    Engine::SceneObject* RandomCard();
    Engine::SceneObject* RandomSlot();
    Engine::SceneObject* RandomLock();
    Engine::SceneObject* RandomCanvasButton();
    glm::vec2 RandomScreenPoint();
    glm::vec2 Jitter(glm::vec2 point);
    bool Chance(double p);
    int Between(int low, int high);  // both included
    template <typename T>
    T* Pick(const std::vector<T*>& from) {
        return from.empty()
                   ? nullptr
                   : from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }

    void Trace(const std::string& line);

    std::ostream* _trace = nullptr;
    std::mt19937 _rng;
    std::deque<Step> _steps;
    int _stepsScene = -1;     // the scene the queued steps' objects belong to
    double _toolShare = 0.0;  // of the choices, this game's
    int _framesSinceTouch = 0;
    int _plannedLeft = 0;  // planned moves still to make in the current run of them
    int _restWait = 0;     // waits for a board at rest in that run
};

}  // namespace Zephyrtiles
