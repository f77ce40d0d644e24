/*
 * Checks the conversions between UTF-8 text and characters with two tables. SplitUtf8 gets whole
 * strings, malformed ones included, and its parts must join back into the input. DecodeUtf8 gets
 * one character at a time and answers U+FFFD for anything that is not exactly one well-formed
 * character; EncodeUtf8 is checked as its inverse.
 */
#include "data/LetterText.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Zephyrtiles {
namespace {

using Parts = std::vector<std::string>;

TEST(LetterText, SplitUtf8GivesEachCharacterItsBytesAndJoinsBackIntoTheText) {
    struct Case {
        const char* what;
        std::string text;
        Parts parts;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"ASCII", "CAT", {"C", "A", "T"}},
        {"two, three and four bytes",
         "D\xC3\x9C\xE2\x82\xAC\xF0\x9F\x98\x80",
         {"D", "\xC3\x9C", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
        // Not UTF-8: no byte is dropped.
        {"leading continuation bytes",
         "\x80\x80"
         "A",
         {"\x80\x80", "A"}},
        {"a cut-off character",
         "\xE2\x82"
         "A",
         {"\xE2\x82", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Parts parts = SplitUtf8(c.text);
        EXPECT_EQ(parts, c.parts);
        std::string joined;
        for (const std::string& part : parts) joined += part;
        EXPECT_EQ(joined, c.text);
    }
}

TEST(LetterText, DecodeUtf8ReadsOneWellFormedCharacter) {
    struct Case {
        const char* what;
        std::string character;
        char32_t point;
    };
    // C0 AF would decode to U+002F, ED A0 80 to U+D800 and F4 90 80 80 to U+110000, one past the
    // largest. Their lead and continuation bits look right, so a decoder must check the resulting
    // value as well to refuse them.
    const Case cases[] = {
        {"ASCII", "A", U'A'},
        {"two bytes", "\xC3\x9C", U'\u00DC'},
        {"three bytes", "\xE2\x82\xAC", U'\u20AC'},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600'},
        {"largest", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
        {"empty", "", 0xFFFD},
        {"two characters", "AB", 0xFFFD},
        {"a lone continuation byte", "\x9C", 0xFFFD},
        {"cut off", "\xE2\x82", 0xFFFD},
        {"a bad continuation",
         "\xC3"
         "A",
         0xFFFD},
        {"overlong", "\xC0\xAF", 0xFFFD},
        {"a surrogate", "\xED\xA0\x80", 0xFFFD},
        {"beyond the last code point", "\xF4\x90\x80\x80", 0xFFFD},
        {"not a lead byte", "\xF8\x88\x80\x80\x80", 0xFFFD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<std::uint32_t>(DecodeUtf8(c.character)),
                  static_cast<std::uint32_t>(c.point));
        // Many different inputs give U+FFFD, so the original bytes cannot be recovered from it.
        if (c.point != 0xFFFD) {
            EXPECT_EQ(EncodeUtf8(c.point), c.character) << "encoding gives the bytes back";
        }
    }
}

}  // namespace
}  // namespace Zephyrtiles
