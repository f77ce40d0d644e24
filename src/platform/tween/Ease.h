#pragma once

namespace Engine {

// Easing functions. Unset stands for "none chosen": tweens then use the default, OutQuad.
enum class Ease {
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

constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps t in [0, 1] to the eased fraction (0 at 0, 1 at 1).
float Evaluate(Ease ease, float t);

}  // namespace Engine
