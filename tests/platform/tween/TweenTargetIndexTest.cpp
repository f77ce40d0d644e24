#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/TweenTargetIndex.h"

using namespace Engine;

namespace {

// Targets added, replaced and erased in a random order, checked against a plain map: erasing from
// the middle of a probe run must leave every other target reachable, through every growth.
TEST(TweenTargetIndexTest, AgreesWithAMapThroughGrowthAndErasure) {
    // Addresses only, never read through: spaced as objects on the heap would be.
    std::vector<std::uint64_t> arena(2 * 1500);
    auto targetAt = [&](std::size_t i) {
        return reinterpret_cast<const SceneObject*>(&arena[2 * i]);
    };
    std::mt19937 rng(12345);
    TweenTargetIndex index;
    std::unordered_map<const SceneObject*, std::uint32_t> expected;
    for (std::uint32_t step = 0; step < 30000; ++step) {
        // Grow to about a thousand targets, then shrink back to none, twice over.
        const bool growing = (step / 7500) % 2 == 0;
        const SceneObject* target = targetAt(rng() % 1500);
        if (rng() % 100 < (growing ? 70u : 30u)) {
            index.Set(target, step);
            expected[target] = step;
        } else {
            index.Erase(target);
            expected.erase(target);
        }
        if (step % 500 == 0 || step == 29999) {
            ASSERT_EQ(index.Size(), expected.size()) << "at step " << step;
            for (std::size_t i = 0; i < 1500; ++i) {
                auto found = expected.find(targetAt(i));
                ASSERT_EQ(index.Find(targetAt(i)),
                          found == expected.end() ? TweenTargetIndex::kNone : found->second)
                    << "target " << i << " at step " << step;
            }
        }
    }
    EXPECT_EQ(index.Find(nullptr), TweenTargetIndex::kNone);
}

}  // namespace
