#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Words of A to Z held whole as numbers, for the dictionary's hash table of them: its lookup is
// inlined where words are checked, so the code of a word is worked out in this header.
namespace Zephyrtiles::PackedWord {

// Five bits a letter (A is 1, so 0 ends the word): twelve letters fill 60 bits of a hash slot.
constexpr std::size_t kPackedLetters = 12;
constexpr std::uint32_t kPackedLetterBits = 5;

constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
// What Shape gives for a byte that is A to Z.
constexpr std::uint64_t kCapitalShape = 0x48 * kEachByte;

// Per byte 0x48 when it is A to Z, anything else when it is not, and 0 for a zero byte: its
// top three bits (010 for A to Z), the top bit set when its low five bits are past 26, and 0x08
// when they are not 0. No byte carries into the next.
inline std::uint64_t Shape(std::uint64_t bytes) {
    const std::uint64_t low = bytes & (0x1F * kEachByte);
    const std::uint64_t pastZ = (low + (0x80 - 27) * kEachByte) & (0x80 * kEachByte);
    const std::uint64_t pastNone = (low + 0x7F * kEachByte) & (0x80 * kEachByte);
    return (bytes & (0xE0 * kEachByte)) | pastZ | (pastNone >> 4);
}

// The low five bits of eight bytes side by side in 40 bits, the first lowest.
inline std::uint64_t FiveBitsEach(std::uint64_t value) {
    value &= 0x1F * kEachByte;
    value = (value & 0x00FF00FF00FF00FFull) | ((value & 0xFF00FF00FF00FF00ull) >> 3);
    value = (value & 0x0000FFFF0000FFFFull) | ((value & 0xFFFF0000FFFF0000ull) >> 6);
    return (value & 0xFFFFFFFFull) | ((value >> 32) << 20);
}

// A word of 1 to kPackedLetters letters A to Z as its letters' numbers (A is 1), the first
// lowest; 0 for any other word. Two such words are equal exactly when their codes are. A
// letter's low five bits are its number, so the code is built eight bytes at a time from loads
// that may overlap (an overlapping byte lands on itself), not byte by byte.
[[gnu::always_inline]] inline std::uint64_t PackedCode(std::string_view text) {
    const std::size_t size = text.size();
    if (size - 1 >= kPackedLetters)  // also an empty word, by wrapping
        return 0;
    const char* bytes = text.data();
    std::uint64_t first;     // the first eight bytes, zeros after the word's end
    std::uint64_t rest = 0;  // the bytes past the eighth
    std::uint64_t expectedFirst = kCapitalShape;
    std::uint64_t expectedRest = 0;
    if (size >= 8) {
        std::memcpy(&first, bytes, 8);
        std::uint32_t last;
        std::memcpy(&last, bytes + size - 4, 4);
        rest = std::uint64_t{last} >> (8 * (kPackedLetters - size));
        expectedRest = (kCapitalShape & 0xFFFFFFFFull) >> (8 * (kPackedLetters - size));
    } else {
        if (size >= 4) {
            std::uint32_t low;
            std::uint32_t high;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + size - 4, 4);
            first = low | std::uint64_t{high} << (8 * (size - 4));
        } else {
            const auto byte = [bytes](std::size_t at) {
                return std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
            };
            first = byte(0) | byte(size / 2) | byte(size - 1);
        }
        expectedFirst >>= 8 * (8 - size);
    }
    if (((Shape(first) ^ expectedFirst) | (Shape(rest) ^ expectedRest)) != 0)
        return 0;
    return FiveBitsEach(first) | FiveBitsEach(rest) << (8 * kPackedLetterBits);
}

// The home slot of a code in a table of 2^(64 - shift) slots: the high bits of one multiply,
// after folding the last letters down, which a multiply alone would hardly mix in.
inline std::size_t PackedSlot(std::uint64_t code, std::uint32_t shift) {
    return static_cast<std::size_t>(((code ^ (code >> 29)) * 0x9E3779B97F4A7C15ull) >> shift);
}

}  // namespace Zephyrtiles::PackedWord
