#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zephyrtiles {

// Counts the level states that a soak reached, frame by frame, from what the game shows and
// from the hub's flow events: words completed, deals and hammer uses spent, purchase panels
// opened, purchases, locks opened, levels won and failed, restarts, next levels and reloads.
class SoakTally {
public:
    struct Counts {
        long words = 0;
        long deals = 0;
        long hammers = 0;
        long hammerPanels = 0;
        long letterPanels = 0;
        long purchases = 0;
        long locks = 0;
        long tips = 0;
        long wins = 0;
        long fails = 0;
        long restarts = 0;
        long nextLevels = 0;
        long retries = 0;
        long tutorials = 0;
        long pauses = 0;

        Counts& operator+=(const Counts& other);
        // Each count with its name, in report order.
        std::vector<std::pair<std::string, long>> Named() const;
    };

    // Looks at the game after a frame.
    void Observe();
    void CountPause() { ++_counts.pauses; }
    const Counts& counts() const { return _counts; }

private:
    // The hub of each new game scene is followed from its first frame on.
    void FollowHub();

    Counts _counts;
    int _sceneLoad = -1;
    int _currentLevel = -1;
    bool _started = false;  // the scene's level has been loaded and seen once
    int _completed = 0;
    int _dealCount = 0;
    int _hammerCount = 0;
    int _purchases = 0;
    int _locked = 0;
    bool _hammerPanel = false;
    bool _letterPanel = false;
    bool _tipShown = false;
    bool _tutorialDone = false;
};

}  // namespace Zephyrtiles
