#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The vector form needs SSE2 and 64-bit moves out of its registers: x86-64, or the web build,
// whose compiler maps these to WebAssembly's vector instructions.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__EMSCRIPTEN__))
#define ZEPHYRTILES_PACKED_CODE_VECTOR 1
#include <emmintrin.h>
#endif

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

// The word's bytes as two numbers, the first eight in `first` and the rest in `rest`, each with
// zeros past the word's end, from loads that may overlap (an overlapping byte lands on itself)
// rather than byte by byte. For 1 to kPackedLetters bytes only.
[[gnu::always_inline]] inline void LoadPackable(std::string_view text, std::uint64_t& first,
                                                std::uint64_t& rest) {
    const std::size_t size = text.size();
    const char* bytes = text.data();
    rest = 0;
    if (size >= 8) {
        std::memcpy(&first, bytes, 8);
        std::uint32_t last;
        std::memcpy(&last, bytes + size - 4, 4);
        rest = std::uint64_t{last} >> (8 * (kPackedLetters - size));
    } else if (size >= 4) {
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
}

// PackedCode without vector instructions: what other builds use, and the reference that
// the vector form is tested against.
[[gnu::always_inline]] inline std::uint64_t PackedCodeScalar(std::string_view text) {
    const std::size_t size = text.size();
    if (size - 1 >= kPackedLetters)  // also an empty word, by wrapping
        return 0;
    std::uint64_t first;
    std::uint64_t rest;
    LoadPackable(text, first, rest);
    std::uint64_t expectedFirst = kCapitalShape;
    std::uint64_t expectedRest = 0;
    if (size >= 8)
        expectedRest = (kCapitalShape & 0xFFFFFFFFull) >> (8 * (kPackedLetters - size));
    else
        expectedFirst >>= 8 * (8 - size);
    if (((Shape(first) ^ expectedFirst) | (Shape(rest) ^ expectedRest)) != 0)
        return 0;
    return FiveBitsEach(first) | FiveBitsEach(rest) << (8 * kPackedLetterBits);
}

#if defined(ZEPHYRTILES_PACKED_CODE_VECTOR)
// PackedCode on both halves of the word at once: the letter test is a compare on all sixteen
// bytes, and the letters' five bits are gathered pairwise, 8 to 16 to 32 to 64 bits, with about
// a third fewer instructions than the scalar form, which matters in a lookup that is otherwise
// one load.
[[gnu::always_inline]] inline std::uint64_t PackedCodeVector(std::string_view text) {
    const std::size_t size = text.size();
    if (size - 1 >= kPackedLetters)
        return 0;
    std::uint64_t first;
    std::uint64_t rest;
    LoadPackable(text, first, rest);
    const __m128i bytes =
        _mm_set_epi64x(static_cast<long long>(rest), static_cast<long long>(first));
    // A byte is a letter when byte - 'A' (wrapping) is at most 25; the zeros past the end are not,
    // so the letters must be exactly the word's first `size` bytes.
    const __m128i fromA = _mm_sub_epi8(bytes, _mm_set1_epi8('A'));
    const __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
    if (static_cast<unsigned>(_mm_movemask_epi8(letter)) != (1u << size) - 1)
        return 0;
    // Each letter's number (A is 1) is its low five bits.
    const __m128i numbers = _mm_and_si128(bytes, _mm_set1_epi8(0x1F));
    const __m128i pairs = _mm_or_si128(_mm_and_si128(numbers, _mm_set1_epi16(0x00FF)),
                                       _mm_slli_epi16(_mm_srli_epi16(numbers, 8), 5));
    const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(1 | (1 << 10) << 16));
    const __m128i eights =
        _mm_or_si128(_mm_and_si128(quads, _mm_set_epi32(0, -1, 0, -1)),
                     _mm_slli_epi64(_mm_srli_epi64(quads, 32), 4 * kPackedLetterBits));
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    const auto high =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(eights, eights)));
    return low | high << (8 * kPackedLetterBits);
}
#endif

// A word of 1 to kPackedLetters letters A to Z as its letters' numbers (A is 1), the first
// lowest; 0 for any other word. Two such words are equal exactly when their codes are.
[[gnu::always_inline]] inline std::uint64_t PackedCode(std::string_view text) {
#if defined(ZEPHYRTILES_PACKED_CODE_VECTOR)
    return PackedCodeVector(text);
#else
    return PackedCodeScalar(text);
#endif
}

// The home slot of a code in a table of 2^(64 - shift) slots: the high bits of one multiply,
// after folding the last letters down, which a multiply alone would hardly mix in.
inline std::size_t PackedSlot(std::uint64_t code, std::uint32_t shift) {
    return static_cast<std::size_t>(((code ^ (code >> 29)) * 0x9E3779B97F4A7C15ull) >> shift);
}

}  // namespace Zephyrtiles::PackedWord
