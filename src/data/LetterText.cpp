/*
 * Groups UTF-8 bytes into characters, converts a single character to its code point and back, and
 * builds a 16-bit alphabet from those steps. Splitting checks nothing: a malformed group is found
 * only when it is decoded. Decoding reports failure as U+FFFD, so a caller that must tell this
 * from a real U+FFFD has to compare the bytes.
 */
#include "data/LetterText.h"

#include <cctype>
#include <utility>

namespace Zephyrtiles {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// Works byte by byte. In the default C locale only a to z change, so the bytes of é pass through
// and do not become É.
std::string UpperCase(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// No byte is dropped: a continuation byte with nothing before it starts an entry of its own, and a
// surplus one lengthens the entry before it. DecodeUtf8 refuses both.
std::vector<std::string> SplitUtf8(std::string_view text) {
    std::vector<std::string> characters;
    for (char byte : text) {
        if (IsContinuation(byte) && !characters.empty()) {
            characters.back().push_back(byte);
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

char32_t DecodeUtf8(std::string_view character) {
    if (character.empty()) {
        return Replacement;
    }
    const auto lead = static_cast<unsigned char>(character[0]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t smallest = 0;  // below this the same length is an overlong form
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return Replacement;
    }
    // Must precede the loop, which indexes up to length; it also refuses surplus bytes.
    if (character.size() != length) {
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(character[i])) {
            return Replacement;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // C0 80 decodes to 0, below 0x80, and is refused as overlong. Four bytes can carry up to
    // 0x1FFFFF, hence the upper bound.
    if (point < smallest || point > 0x10FFFF || surrogate) {
        return Replacement;
    }
    return point;
}

std::string EncodeUtf8(char32_t point) {
    if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        point = Replacement;
    std::string bytes;
    if (point < 0x80) {
        bytes.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        // 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        bytes.push_back(static_cast<char>(0xC0 | (point >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (point >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (point >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
    return bytes;
}

// On failure letters keeps its old content and problem names the character, counted from 0. Empty
// text succeeds and empties letters.
bool DecodeAlphabet(std::string_view text, std::vector<char16_t>& letters, std::string& problem) {
    std::vector<char16_t> decoded;
    const std::vector<std::string> characters = SplitUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t point = DecodeUtf8(characters[i]);
        // U+FFFD also stands for bytes that are not a character; only its own bytes mean it.
        if (point == Replacement && characters[i] != EncodeUtf8(Replacement)) {
            problem = "letter " + std::to_string(i) + " is not well-formed UTF-8";
            return false;
        }
        // Each letter must fit one element, since DataManager uses the element's position as the
        // letter's index; a surrogate pair would take two.
        if (point > 0xFFFF) {
            problem = "letter " + std::to_string(i) + " needs more than 16 bits";
            return false;
        }
        decoded.push_back(static_cast<char16_t>(point));
    }
    letters = std::move(decoded);
    return true;
}

}  // namespace Zephyrtiles
