#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// Asks for every cache line that `bytes` from `at` span, wherever in a line they start: a pass
// over many things scattered in memory asks for each a few turns ahead of its own, so that the
// waits for them overlap instead of following one another.
inline void PrefetchBytes(const void* at, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~(kLine - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(at) + bytes - 1;
    for (std::uintptr_t line = first; line <= last; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace Engine
