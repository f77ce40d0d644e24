#include "platform/services/Random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace Engine {

namespace {

// std::mt19937's sequence is fixed by the standard; the distributions are not, so the mapping
// from raw draws to ranges is done here to give the same game for a seed everywhere.
std::mt19937& Generator() {
    static std::mt19937 generator = [] {
        std::random_device device;
        auto now = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{device(), static_cast<std::uint32_t>(now),
                          static_cast<std::uint32_t>(now >> 32)};
        return std::mt19937(seq);
    }();
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The span fits 32 bits unsigned even for the widest int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely: draws past the last whole multiple of the span
    // would favour the low values.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = 0;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float result = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding in the product must not step past either end.
    const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    if (result < low) {
        result = low;
    }
    if (result > high) {
        result = high;
    }
    return result;
}

float Random::value() {
    // Divide by the largest draw, not 2^32, so that both 0 and 1 can come out.
    const double draw = static_cast<double>(Generator()());
    return static_cast<float>(draw / static_cast<double>(std::mt19937::max()));
}

}  // namespace Engine
