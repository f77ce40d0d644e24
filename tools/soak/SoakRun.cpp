/*
 * Plays one seeded game in a temporary folder of its own and gathers the outcome. Starting
 * progress goes into the preferences first, then a session opens on the same folder. In each turn
 * of the loop the player acts, the world runs one fixed step, and the tally and the invariants
 * look at the frame just run. Screen size, the log switch, preferences and input are process-wide,
 * so two runs must not overlap in one process.
 */
#include "soak/SoakRun.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "core/PlayerProgress.h"
#include "core/SceneIndex.h"
#include "input/TutorialManager.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameSession.h"
#include "scenes/GameStateReport.h"
#include "soak/SoakPlayer.h"

namespace Zephyrtiles {

SoakRun::Result SoakRun::Play(const Options& options) {
    Result result;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zephyrtiles-soak-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the name of the folder it
    // made.
    if (::mkdtemp(pattern.data()) == nullptr) {
        result.error =
            "cannot create a temporary folder from " + pattern + ": " + std::strerror(errno);
        return result;
    }
    const std::filesystem::path data = pattern;
    Engine::Screen::width = 540;
    Engine::Screen::height = 960;
    Engine::Debug::logEnabled = false;

    // One game in four starts fresh, with the tutorial; the others at a level of their own.
    SoakPlayer player(options.seed);
    player.SetTrace(options.trace);
    // The order of the draws is part of what a seed means: tutorial, level (0 to 39), whether
    // currency is set, then its amount (0 to 3000). An added or moved draw gives known seeds a
    // different game.
    std::mt19937 setup(options.seed);
    result.tutorial = setup() % 4 == 0;
    Engine::PlayerPrefs::Open(data);
    if (!result.tutorial) {
        result.startLevel = static_cast<int>(setup() % 40);
        Engine::PlayerPrefs::SetInt(PlayerProgress::kLevelKey, result.startLevel);
        Engine::PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, result.startLevel);
        Engine::PlayerPrefs::SetInt(TutorialManager::kTutorialDoneKey, 1);
        // As a player who has earned (or spent) currency, so that purchases are made and refused.
        if (setup() % 2 == 0)
            Engine::PlayerPrefs::SetFloat(PlayerProgress::kCurrencyKey,
                                          static_cast<float>(setup() % 3001));
    }
    Engine::PlayerPrefs::Save();
    {
        // The inner scope ends the session before its data folder is removed.
        GameSession session;
        GameSession::Options open;
        open.assetDir = options.assetDir;
        open.dataDir = data;
        open.seed = options.seed;
        open.firstScene = SceneIndex::kBoot;
        result.started = session.Open(open, result.error);
        if (result.started) {
            Engine::World& world = session.world();
            SoakInvariants invariants;
            SoakTally tally;
            while (result.frames < options.frames) {
                player.BeforeFrame(world, tally);
                world.Frame(Engine::HeadlessDriver::kFrameTime);
                // Counted before the check, so a failure in the 57th frame leaves frames at 57.
                ++result.frames;
                tally.Observe();
                result.failure = invariants.Check();
                if (result.failure)
                    break;
            }
            result.counts = tally.counts();
            if (options.stateAtEnd)
                result.state = GameStateReport::Build().dump();
        }
    }
    Engine::Input::Reset();
    std::error_code ignored;
    // With an error_code a failed removal does not throw, and the result is still returned.
    std::filesystem::remove_all(data, ignored);
    return result;
}

}  // namespace Zephyrtiles
