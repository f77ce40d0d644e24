#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "words/PackedWord.h"

namespace Zephyrtiles {
namespace {

// The code worked out a letter at a time: what both forms of PackedCode must give.
std::uint64_t CodeByLetters(const std::string& word) {
    if (word.empty() || word.size() > PackedWord::kPackedLetters)
        return 0;
    std::uint64_t code = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c < 'A' || c > 'Z')
            return 0;
        code |= std::uint64_t(c - 'A' + 1) << (PackedWord::kPackedLetterBits * i);
    }
    return code;
}

void ExpectBothFormsGive(std::string_view word, std::uint64_t expected) {
    EXPECT_EQ(PackedWord::PackedCodeScalar(word), expected) << '"' << word << "\" scalar";
#if defined(ZEPHYRTILES_PACKED_CODE_VECTOR)
    EXPECT_EQ(PackedWord::PackedCodeVector(word), expected) << '"' << word << "\" vector";
#endif
}

// Every length from empty to past the longest packed word, each letter position taking every
// byte in turn (the others stay letters), so that a byte next to A or Z, a NUL, a lower-case letter
// or a byte past 0x7F anywhere in the word leaves it without a code.
TEST(PackedWordTest, BothFormsGiveTheLetterByLetterCodeForEveryByteAtEveryPlace) {
    for (std::size_t size = 0; size <= PackedWord::kPackedLetters + 2; ++size) {
        std::string word;
        for (std::size_t i = 0; i < size; ++i)
            word.push_back(static_cast<char>('A' + (i * 7) % 26));
        ExpectBothFormsGive(word, CodeByLetters(word));
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed = word;
            for (int byte = 0; byte < 256; ++byte) {
                changed[at] = static_cast<char>(byte);
                ExpectBothFormsGive(changed, CodeByLetters(changed));
            }
        }
    }
    ExpectBothFormsGive("ZZZZZZZZZZZZ", CodeByLetters("ZZZZZZZZZZZZ"));
}

// Words cut from inside a longer text: the loads may reach only the word's own bytes, and the
// bytes beside it, letters or not, must not change its code.
TEST(PackedWordTest, AWordInsideALongerTextHasTheCodeOfItsOwnLetters) {
    std::mt19937 random(7);
    const std::string text = "QWERTYUIOPASDFGHJKLZXCVBNM";
    for (int trial = 0; trial < 2000; ++trial) {
        const std::size_t size = 1 + random() % PackedWord::kPackedLetters;
        const std::size_t start = random() % (text.size() - size + 1);
        const std::string_view word = std::string_view(text).substr(start, size);
        const std::uint64_t expected = CodeByLetters(std::string(word));
        ASSERT_NE(expected, 0u);
        ExpectBothFormsGive(word, expected);
    }
}

}  // namespace
}  // namespace Zephyrtiles
