/*
 * Tests the seeded random source: one seed repeats one sequence, and draws keep to their bounds.
 * The generator is shared by all kinds of draw, so tests that depend on a sequence call InitState
 * first.
 */
#include "platform/services/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Interleaves the three kinds of draw, 150 in all, to show that the seed fixes them together. A
// double holds these int and float values exactly, so sequences can be compared with ==.
std::vector<double> MixedDraws() {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::value());
    }
    return draws;
}

TEST(RandomTest, SeedFixesTheSequence) {
    Random::InitState(42);
    const std::vector<double> first = MixedDraws();
    Random::InitState(42);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(43);
    EXPECT_NE(MixedDraws(), first);
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
    Random::InitState(7);
    struct Case {
        int min;
        int max;
    };
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{10, 11}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int draw = Random::Range(c.min, c.max);
            ASSERT_GE(draw, c.min);
            ASSERT_LT(draw, c.max);
            seen.insert(draw);
        }
        // The range holds max - min integers, so a set of that size means each came up: -2..2 must
        // give -2, -1, 0 and 1.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so computing it as one
        // would overflow.
        const int draw = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(draw, INT_MAX);
    }
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatDrawsStayWithinBothBounds) {
    Random::InitState(11);
    // Both start beyond the far end of the range, so the first draw replaces them.
    float low = 2.0f;
    float high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float draw = Random::Range(0.25f, 1.75f);
        ASSERT_GE(draw, 0.25f);
        ASSERT_LE(draw, 1.75f);
        low = std::min(low, draw);
        high = std::max(high, draw);
        // Reversed float bounds still span the interval between them, unlike reversed integer
        // bounds, which give the first argument.
        const float reversed = Random::Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Spread over the range, not stuck in one corner of it.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 1.7f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace Engine
