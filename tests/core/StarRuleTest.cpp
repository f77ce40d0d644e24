// The star rule: what a won level's play leaned on, as a score and the stars it lights.
#include <climits>

#include <gtest/gtest.h>

#include "core/StarRule.h"

namespace Zephyrtiles::Testing {
namespace {

TEST(StarRuleTest, PurchasesCostAStarAndSlipsPastTheFreeOnesCostLess) {
    const struct {
        StarRule::Play play;  // purchases, strikes, bins
        int accuracy;
        int stars;
        const char* line;
    } rows[] = {
        {{0, 0, 0}, 100, 3, "Bought: 0   Binned or struck: 0"},
        {{0, 1, 1}, 100, 3, "Bought: 0   Binned or struck: 2"},  // a little is free
        {{0, 2, 1}, 80, 3, "Bought: 0   Binned or struck: 3"},
        {{0, 0, 4}, 60, 2, "Bought: 0   Binned or struck: 4"},  // bins and strikes alike
        {{0, 3, 2}, 40, 2, "Bought: 0   Binned or struck: 5"},
        {{0, 5, 1}, 20, 1, "Bought: 0   Binned or struck: 6"},
        {{1, 0, 0}, 65, 2, "Bought: 1   Binned or struck: 0"},  // one purchase: no third star
        {{1, 2, 0}, 65, 2, "Bought: 1   Binned or struck: 2"},
        {{1, 1, 2}, 45, 2, "Bought: 1   Binned or struck: 3"},
        {{1, 2, 2}, 25, 1, "Bought: 1   Binned or struck: 4"},
        {{2, 0, 0}, 30, 1, "Bought: 2   Binned or struck: 0"},
        {{3, 0, 0}, 0, 1, "Bought: 3   Binned or struck: 0"},  // never below nothing
        {{0, 40, 0}, 0, 1, "Bought: 0   Binned or struck: 40"},
        // Counts a damaged record could hold: no overflow, nothing below zero.
        {{INT_MAX, INT_MAX, INT_MAX}, 0, 1, "Bought: 2147483647   Binned or struck: 4294967294"},
        {{-5, -1, 0}, 100, 3, "Bought: 0   Binned or struck: 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(StarRule::Line(row.play));
        const int accuracy = StarRule::Accuracy(row.play);
        EXPECT_EQ(accuracy, row.accuracy);
        EXPECT_EQ(StarRule::Stars(accuracy), row.stars);
        EXPECT_EQ(StarRule::Line(row.play), row.line);
    }
}

// The stars change where the finish's slider lights them: above a third and above two thirds.
TEST(StarRuleTest, StarsFollowTheSlidersThresholds) {
    const struct {
        int accuracy;
        int stars;
    } rows[] = {{0, 1}, {33, 1}, {34, 2}, {66, 2}, {67, 3}, {100, 3}};
    for (const auto& row : rows)
        EXPECT_EQ(StarRule::Stars(row.accuracy), row.stars) << row.accuracy;
}

}  // namespace
}  // namespace Zephyrtiles::Testing
