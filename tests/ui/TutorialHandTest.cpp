// Where the pointing hand goes: beside its target on the side that covers least, never over it,
// and never off the screen.
#include <vector>

#include <gtest/gtest.h>

#include "ui/TutorialHand.h"

namespace Zephyrtiles::Testing {
namespace {

using Rect = TutorialHand::Rect;

// The size is the full extent, half of it to either side: a 74-unit card centred at y = -80 spans
// -117 to -43, which leaves 6 units below a target centred at the origin.
Rect Box(glm::vec2 centre, glm::vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Both comparisons are strict, so a point on the edge counts as outside and a fingertip that just
// touches its target still passes.
bool Inside(glm::vec2 point, const Rect& r) {
    return glm::all(glm::greaterThan(point, r.min)) && glm::all(glm::lessThan(point, r.max));
}

// The last case rests on the screen bounds alone: the target's lower edge is at -937, only 23
// units above the bottom at -960, while the caption is 80 high.
TEST(TutorialHandTest, TheHandComesFromTheSideThatCoversLeast) {
    const Rect screen{{-540, -960}, {540, 960}};
    const glm::vec2 card(74, 74);
    const glm::vec2 caption(400, 80);
    const struct {
        const char* what;
        Rect target;
        std::vector<Rect> obstacles;
        float degrees;  // 0 below, 180 above, 90 right, -90 left
    } cases[] = {
        {"nothing near: from below", Box({0, 0}, card), {}, 0.0f},
        {"a card below: from above", Box({0, 0}, card), {Box({0, -80}, card)}, 180.0f},
        {"cards below and above: from the right",
         Box({0, 0}, card),
         {Box({0, -80}, card), Box({0, 80}, card), Box({0, -240}, card), Box({0, 240}, card)},
         90.0f},
        {"at the screen's foot: from above", Box({0, -900}, card), {}, 180.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TutorialHand::Placement placed =
            TutorialHand::Place(c.target, caption, c.obstacles, screen);
        EXPECT_EQ(placed.degrees, c.degrees);
        EXPECT_FALSE(Inside(placed.tip, c.target)) << "the fingertip hides the target";
        // The tip touches the target's edge, a few units off it.
        const glm::vec2 nearest = glm::clamp(placed.tip, c.target.min, c.target.max);
        EXPECT_LE(glm::distance(placed.tip, nearest), 2.0f * TutorialHand::kGap);
        EXPECT_GE(placed.caption.min.x, screen.min.x);
        EXPECT_LE(placed.caption.max.x, screen.max.x);
    }
}

TEST(TutorialHandTest, AWideCaptionIsKeptWithinTheScreenBesideAnEdgeTarget) {
    const Rect screen{{-540, -960}, {540, 960}};
    // Centred on the target, a 700-wide caption would start at x = -850, 310 units past the left
    // edge.
    const TutorialHand::Placement placed =
        TutorialHand::Place(Box({-500, 0}, {74, 74}), {700, 80}, {}, screen);
    EXPECT_GE(placed.caption.min.x, screen.min.x);
    // The full width must remain: the caption fits by moving sideways, not by being narrowed.
    EXPECT_NEAR(placed.caption.max.x - placed.caption.min.x, 700.0f, 0.01f);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
