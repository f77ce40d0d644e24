#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/LevelSource.h"
#include "core/SceneIndex.h"
#include "platform/scene/World.h"
#include "scenes/GameSession.h"
#include "support/AssetCopy.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {

// The real game scene, built from the small test assets in tests/fixtures/assets (or a copy of
// them that a test has changed), in a fresh temporary data folder, with a fixed seed, stepped by
// the headless clock.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Starts the game straight in the game scene and runs its first frame.
    void SetUp() override;
    void TearDown() override;

    // A new process on the same data folder: the world is torn down and built again.
    void Restart();
    // A new start on this data folder that plays levels[index].
    void PlayLevel(int index);
    // Builds the world without running a frame (for tests of what happens on the first frame).
    void Open(int firstScene = SceneIndex::kGame);
    void Close();

    void Frames(int count);
    void Step(float seconds);
    void Pause();
    // A tap at a canvas point (reference units, centre origin), over two frames.
    void TapCanvas(float x, float y);
    // Taps the centre of the named object's collider or rectangle; false when there is none.
    bool TapObject(const std::string& name);
    bool Press(const std::string& button);
    // Presses the HUD's restart button, and its confirmation when the level has progress to lose.
    bool PressRestart();
    // The touchable top card showing the letter, first in board order; the slot with index i.
    bool TapCard(const std::string& letter);
    bool TapSlot(int index);
    // "card L", "slot I", "object NAME" or a name alone, as the three above.
    bool TapNamed(const std::string& what);

    // Runs a headless script with the game's commands; its state lines, parsed. The driver's
    // messages go to `errors` when given.
    std::vector<nlohmann::json> RunScript(const std::string& script, int expectedStatus = 0,
                                          std::string* errors = nullptr);

    // A copy of the assets (made on first use, then used by every Open) that a test may edit.
    std::filesystem::path EditableAssets();
    // Edits one JSON file of that copy; the next Open uses it.
    void EditAsset(const std::string& file, const std::function<void(nlohmann::json&)>& edit);
    // Saves the whole set, edits the levels save (an array of level records) and starts again
    // on it.
    void EditSavedLevels(const std::function<void(nlohmann::json&)>& edit);

    Engine::World& world() { return _session->world(); }
    GameSession& session() { return *_session; }
    const std::filesystem::path& dataDir() const { return _data.path(); }

    std::filesystem::path assetDir = FixtureAssetDir();
    // The levels made past the authored ones, for the next Open; empty: the game's own.
    LevelSource levelSource;

private:
    bool Tap(Engine::SceneObject* object);

    TempDir _data;
    std::unique_ptr<AssetCopy> _assetsCopy;
    std::unique_ptr<GameSession> _session;
};

}  // namespace Zephyrtiles::Testing
