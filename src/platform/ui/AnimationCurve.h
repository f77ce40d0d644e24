/*
 * Keeps a curve's keys as given: the constructor neither sorts nor checks them, so callers pass
 * them in ascending time order.
 */
#pragma once

#include <vector>

namespace Engine {

// Keyframes (time, value) evaluated on [0, 1] with smooth (Hermite) interpolation.
class AnimationCurve {
public:
    struct Keyframe {
        float time;
        float value;
        // Slope used by the segment ending at this key; outTangent serves the one starting here.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}
    static AnimationCurve Linear(float from, float to);
    static AnimationCurve EaseInOut(float from, float to);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
