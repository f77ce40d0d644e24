#include <gtest/gtest.h>

#include "platform/ui/AnimationCurve.h"

using Engine::AnimationCurve;

namespace {

// Keys are hit exactly, the ends hold outside the keys, and between keys the tangents shape
// the way: a linear curve is a straight line, an ease in-out is flat at both ends.
TEST(AnimationCurveTest, EvaluatesKeysTangentsAndHoldsBeyondTheEnds) {
    const AnimationCurve overshoot({{0.0f, 0.0f}, {0.7f, 1.08f}, {1.0f, 1.0f}});
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 0.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 1.0f);
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {"first key", overshoot, 0.0f, 0.0f},
        {"middle key", overshoot, 0.7f, 1.08f},
        {"last key", overshoot, 1.0f, 1.0f},
        {"before the first key", overshoot, -2.0f, 0.0f},
        {"after the last key", overshoot, 3.0f, 1.0f},
        {"linear, a quarter", linear, 0.25f, 0.75f},
        {"linear, half", linear, 0.5f, 0.5f},
        {"ease, half", ease, 0.5f, 0.5f},
        {"ease, a quarter", ease, 0.25f, 0.15625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;

    // Flat ends: the ease barely moves in its first and last hundredth.
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);
    EXPECT_GT(ease.Evaluate(0.99f), 0.999f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f) << "a curve without keys";
    EXPECT_EQ(AnimationCurve({{0.3f, 2.0f}}).Evaluate(0.9f), 2.0f) << "one key holds everywhere";
}

}  // namespace
