/*
 * Builds two-key curves and evaluates a curve at a given time. Evaluate holds the end values
 * outside the keys' range, then takes the first segment that reaches the time and blends its two
 * ends. That search relies on keys in ascending time order.
 */
#include "platform/ui/AnimationCurve.h"

namespace Engine {

AnimationCurve AnimationCurve::Linear(float from, float to) {
    float slope = to - from;
    return AnimationCurve({{0.0f, from, slope, slope}, {1.0f, to, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float from, float to) {
    return AnimationCurve({{0.0f, from, 0.0f, 0.0f}, {1.0f, to, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    for (std::size_t i = 0; i + 1 < _keys.size(); ++i) {
        const Keyframe& a = _keys[i];
        const Keyframe& b = _keys[i + 1];
        if (time > b.time)
            continue;
        float span = b.time - a.time;
        if (span <= 0.0f)
            return b.value;
        float t = (time - a.time) / span;
        float t2 = t * t;
        float t3 = t2 * t;
        float h00 = 2 * t3 - 3 * t2 + 1;
        float h10 = t3 - 2 * t2 + t;
        float h01 = -2 * t3 + 3 * t2;
        float h11 = t3 - t2;
        // Tangents are slopes per unit of time, so span scales them to the segment: Linear(2, 6)
        // at 0.25 gives 1.6875 + 0.5625 + 0.9375 - 0.1875 = 3.
        return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
    return _keys.back().value;
}

}  // namespace Engine
