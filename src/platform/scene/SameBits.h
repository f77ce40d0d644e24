#pragma once

#include <cstring>

namespace Engine {

// Whether two values are equal bit for bit: a setter given the value it holds can then do
// nothing, while any other value, a zero of the other sign or a NaN included, counts as a change.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
