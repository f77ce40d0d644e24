/*
 * Plays words through the real check button and follows the pay on two separate paths: the canvas
 * currency, which rises as soon as the word counts, and the coin manager's stored gold, which
 * rises only when flying coins land. The pool size, set in the scene asset before play starts,
 * limits how many coins fly and so how much gold arrives. A second test drives the gold store
 * directly with negative landings and removals.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "words/CheckFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using Engine::PlayerPrefs;
using RunTime::Managers::CoinManager;
using RunTime::Managers::CoinType;

class CoinTest : public CheckFixture {
protected:
    static CoinManager& Coins() { return *CoinManager::instance; }
    // Pooled coins stay children of the manager whether idle or in flight, so the active flag is
    // what tells them apart.
    static int Flying() {
        int flying = 0;
        for (const Engine::Transform* coin : Coins().transform()->children())
            flying += coin->gameObject()->activeSelf() ? 1 : 0;
        return flying;
    }
};

TEST_F(CoinTest, AWordPaysAtOnceAndItsCoinsCreditTheGoldAsTheyLand) {
    struct Case {
        int maxCoins;
        const char* word;
        int flying;  // fewer than the letters when the pool is short
    };
    const Case cases[] = {{20, "MOON", 4}, {3, "MOON", 3}, {0, "CAT", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("maxCoins " + std::to_string(c.maxCoins));
        EditAsset("scene.json",
                  [&](nlohmann::json& scene) { scene["CoinManager"]["maxCoins"] = c.maxCoins; });
        PlayWith({"DOG"}, 20);
        // A fresh device: the scene start stored the starting gold.
        EXPECT_EQ(Coins().Gold(), CoinManager::kStartingGold);
        Lay(c.word);
        const float currency = CanvasController::instance->Currency();
        ASSERT_TRUE(TapObject("CheckButton"));
        while (Record().CompletedCount == 0) Frames(1);

        const int letters = Record().CompletedCount;
        // The pay follows the letters, not the coins: MOON with a pool of 3 adds 20 to the
        // currency, but its three coins bring only 15 gold.
        EXPECT_EQ(CanvasController::instance->Currency(), currency + 5.0f * letters);
        EXPECT_EQ(Flying(), c.flying);
        EXPECT_EQ(static_cast<int>(Coins().goldsQueue.size()), c.maxCoins - c.flying);
        EXPECT_EQ(Coins().Gold(), CoinManager::kStartingGold) << "credited before landing";

        Step(1.05f);  // the longest flight
        EXPECT_EQ(Flying(), 0);
        EXPECT_EQ(static_cast<int>(Coins().goldsQueue.size()), c.maxCoins);
        EXPECT_EQ(static_cast<int>(Coins().transform()->children().size()), c.maxCoins);
        EXPECT_EQ(Coins().Gold(), CoinManager::kStartingGold + 5.0f * c.flying);
        EXPECT_EQ(Coins().LevelGold(), 5.0f * c.flying);
        EXPECT_EQ(GameStateReport::Build()["gold"], Coins().Gold());
        EXPECT_EQ(GameStateReport::Build()["levelGold"], Coins().LevelGold());
    }
}

// Nothing in the game spends gold; the store's floor and its removal are kept as designed.
TEST_F(CoinTest, ANegativeLandingStopsAtZeroAndRemovalOnlyWhenThereIsGold) {
    struct Case {
        float stored;
        int landing;
        float afterLanding;
        int removed;
        float afterRemoval;
    };
    // The floor applies to landings only: 20 - 30 stops at 0, and removing 10 from 0 changes
    // nothing. 50 - 30 leaves 20, and as that is above zero, removing 25 goes through in full and
    // ends at -5.
    const Case cases[] = {{20.0f, -30, 0.0f, 10, 0.0f}, {50.0f, -30, 20.0f, 25, -5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Coins().SetGold(c.stored);
        Coins().AddGolds(Slot(0).transform()->position(), 1, c.landing, 0.35f);
        // The landing amount is credited at the end of the flight, so the gold is read only after
        // this wait.
        Step(1.05f);
        EXPECT_EQ(Coins().Gold(), c.afterLanding);
        Coins().RemoveCoins(c.removed);
        EXPECT_EQ(Coins().Gold(), c.afterRemoval);
    }
    EXPECT_EQ(Coins().GetCoinIcon(CoinType::VIDEO), Coins().GetCoinIcon(CoinType::GEM));
    EXPECT_NE(Coins().GetCoinIcon(CoinType::GOLD), Coins().GetCoinIcon(CoinType::GEM));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
