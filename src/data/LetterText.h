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

}  // namespace Zephyrtiles
