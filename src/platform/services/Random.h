#pragma once

#include <cstdint>

namespace Engine {

// The shared random generator. Integer draws exclude the upper bound, float draws include both.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
};

}  // namespace Engine
