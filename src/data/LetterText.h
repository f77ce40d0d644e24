#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zephyrtiles {

// Letters travel as one-character strings and are shown and compared in upper case.
std::string UpperCase(const std::string& text);

// The characters of a UTF-8 text, each as its bytes: "DÜNE" gives "D", "Ü", "N", "E". A part
// starts at every byte that is not a continuation byte, so the parts always join back into the
// text, even when it is not well-formed.
std::vector<std::string> SplitUtf8(std::string_view text);

// The code point of one character's bytes (a part of SplitUtf8); U+FFFD when they are not
// exactly one well-formed character.
char32_t DecodeUtf8(std::string_view character);
// The UTF-8 bytes of a code point (U+FFFD for one that is not a character).
std::string EncodeUtf8(char32_t point);

// The alphabet's letters as 16-bit characters, one entry per character of the UTF-8 text (not
// per byte, or an accented letter would take two entries and never be found). False, with the
// problem and the letter's position, when a character is not well-formed UTF-8 or needs more
// than 16 bits.
bool DecodeAlphabet(std::string_view text, std::vector<char16_t>& letters, std::string& problem);

}  // namespace Zephyrtiles
