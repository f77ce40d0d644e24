#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PlayerProgress.h"
#include "platform/scene/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/DiagnosticCapture.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {
namespace {

using Engine::PlayerPrefs;

// The counters alone, on a scene of their own, over an empty store; every value that is written
// is recorded as shown.
class PlayerProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Open(_data.path());
        _world.RegisterScene(0, [] {
            Engine::World::Current()
                ->CreateObject("PlayerProgress")
                ->AddComponent<PlayerProgress>();
        });
        _world.LoadSceneNow(0);
        Progress().OnCurrencyChanged += [this](float value) { shown.push_back(value); };
    }

    static PlayerProgress& Progress() { return *PlayerProgress::instance; }

    std::vector<float> shown;

private:
    TempDir _data;
    Engine::World _world;
};

// The store is the currency of record: what is written is stored and shown, except that the very
// first write gives the starting currency, and a negative store reads as none.
TEST_F(PlayerProgressTest, TheStoreHoldsTheCurrencyAndEveryWriteShowsWhatItStored) {
    struct Case {
        const char* name;
        std::optional<float> stored;  // none: the key is missing
        float written;
        float expected;
    };
    const Case cases[] = {
        {"a first write", std::nullopt, 1000.0f, PlayerProgress::kStartingCurrency},
        {"none stays none", 0.0f, 0.0f, 0.0f},
        {"a purchase", 120.0f, 70.0f, 70.0f},
        {"over a negative store", -5.0f, 30.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.stored)
            PlayerPrefs::SetFloat(PlayerProgress::kCurrencyKey, *c.stored);
        EXPECT_EQ(Progress().Currency(), c.stored ? std::max(*c.stored, 0.0f) : 0.0f);
        shown.clear();
        Progress().StoreCurrency(c.written);
        EXPECT_EQ(PlayerPrefs::GetFloat(PlayerProgress::kCurrencyKey, -1.0f), c.expected);
        EXPECT_EQ(Progress().Currency(), c.expected);
        EXPECT_EQ(shown, std::vector<float>{c.expected});
    }
}

TEST_F(PlayerProgressTest, ANegativeStoredCurrencyIsWrittenBackAsNoneAndSaidOnce) {
    PlayerPrefs::SetFloat(PlayerProgress::kCurrencyKey, -5.0f);
    EXPECT_FALSE(Progress().CanAfford(1));
    EXPECT_TRUE(Progress().CanAfford(0)) << "equal is enough";
    DiagnosticCapture capture;
    Progress().KeepStoredCurrency();
    EXPECT_TRUE(capture.OneLineWith({"\"Currency\" is -5", "taken as 0"}));
    EXPECT_EQ(PlayerPrefs::GetFloat(PlayerProgress::kCurrencyKey, -1.0f), 0.0f);
    EXPECT_EQ(shown, std::vector<float>{0.0f});
}

// Level loops from the last level back to the loop start, also from past the last one (a stored
// index from before the last level was lowered); the count of levels played never loops.
TEST_F(PlayerProgressTest, NextLevelLoopsTheIndexButNotTheCountOfLevelsPlayed) {
    Progress().SetLevelLoop(/*maxLevel=*/3, /*loopStartLevel=*/1);
    struct Case {
        int from;
        int to;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 1}, Case{7, 1}}) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        Progress().SetLevel(c.from);
        Progress().SetCurrentLevel(40);
        EXPECT_EQ(Progress().AdvanceLevel(), c.from) << "the finished level";
        EXPECT_EQ(Progress().Level(), c.to);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerProgress::kLevelKey, -1), c.to);
        EXPECT_EQ(Progress().CurrentLevel(), 41);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerProgress::kCurrentLevelKey, -1), 41);
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
