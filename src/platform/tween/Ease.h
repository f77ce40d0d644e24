/*
 * Turns a tween's linear progress into an eased fraction. Evaluate pins both ends, then applies
 * one formula per Ease value, leaving the bounce to EaseDetail::OutBounce. No state is kept, so
 * the result depends on the ease and t alone.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

// Easing functions. Unset stands for "none chosen": tweens then use the default, OutQuad.
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// Evaluate gives Unset the OutQuad case, and its static_assert stops the build if this constant
// changes without that case label moving too.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The bounce ease, piece by piece.
namespace EaseDetail {
inline float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas of one steepness, each shifted to its own low point. At t = 0.5 the second
    // applies: t becomes about -0.0455, giving 0.0156 + 0.75 = 0.7656.
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace EaseDetail

// Maps t in [0, 1] to the eased fraction (0 at 0, 1 at 1). Inline: tweens call it for every
// running tween every frame.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    static_assert(kDefaultEase == Ease::OutQuad, "Unset shares the default's case");
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            // InBack mirrored, so it passes 1 before settling: t = 0.5 gives about 1.088.
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = back * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) +
                          2.0f) /
                             2.0f;
        }
        case Ease::OutBounce:
            return EaseDetail::OutBounce(t);
    }
    return t;
}

}  // namespace Engine
