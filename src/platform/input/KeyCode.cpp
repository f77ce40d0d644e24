/*
 * Converts key names to KeyPress values and back. Parse lowers the case, strips the modifiers and
 * leaves the rest to ParseKey; Name asks Letter, Digit and Function in turn, then searches the
 * kNamed table. Letters, digits and function keys are found by offset from the first of their run,
 * so each run must stay unbroken and in order in KeyCode.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace Engine {

namespace {

// These are the lengths of the runs in KeyCode and must change with them.
constexpr int kLetters = 26;
constexpr int kDigits = 10;
constexpr int kFunctionKeys = 12;

struct NamedKey {
    const char* name;
    KeyCode key;
};
// Read in both directions. The names are lower case because Parse lowers its input before
// comparing; Name raises the first letter again.
constexpr std::array<NamedKey, 4> kNamed{{
    {"enter", KeyCode::Return},
    {"space", KeyCode::Space},
    {"backspace", KeyCode::Backspace},
    {"escape", KeyCode::Escape},
}};

int Ordinal(KeyCode key) {
    return static_cast<int>(key);
}

constexpr std::string_view kShift = "shift+";
constexpr std::string_view kCtrl = "ctrl+";

std::optional<KeyCode> ParseKey(const std::string& lower) {
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(Ordinal(KeyCode::A) + (lower[0] - 'a'));
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(Ordinal(KeyCode::Alpha0) + (lower[0] - '0'));
    for (const NamedKey& named : kNamed) {
        if (lower == named.name)
            return named.key;
    }
    for (int n = 1; n <= kFunctionKeys; ++n) {
        // Comparing whole names turns away "f0", "f01" and "f13"; a lone "f" was already taken as
        // a letter above.
        if (lower == "f" + std::to_string(n))
            return static_cast<KeyCode>(Ordinal(KeyCode::F1) + n - 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> KeyNames::Parse(const std::string& name) {
    std::string lower = name;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    KeyPress press;
    // Each modifier once, in either order.
    for (int i = 0; i < 2; ++i) {
        // "ctrl+shift+a" loses ctrl in the first pass and shift in the second, leaving "a".
        // "shift+shift+a" loses only one, and ParseKey refuses the "shift+a" that is left.
        if (!press.shift && lower.starts_with(kShift)) {
            press.shift = true;
            lower.erase(0, kShift.size());
        } else if (!press.ctrl && lower.starts_with(kCtrl)) {
            press.ctrl = true;
            lower.erase(0, kCtrl.size());
        }
    }
    const std::optional<KeyCode> key = ParseKey(lower);
    if (!key)
        return std::nullopt;
    press.key = *key;
    return press;
}

std::string KeyNames::Name(KeyPress press) {
    // Ctrl comes first whatever order was parsed, so "shift+ctrl+a" is named "Ctrl+Shift+A".
    std::string name = std::string(press.ctrl ? "Ctrl+" : "") + (press.shift ? "Shift+" : "");
    if (const char letter = Letter(press.key))
        return name + letter;
    // Zero is a real digit, so "no digit" is -1 here, while Letter and Function can use 0 for
    // none.
    if (const int digit = Digit(press.key); digit >= 0)
        return name + static_cast<char>('0' + digit);
    if (const int function = Function(press.key))
        return name + "F" + std::to_string(function);
    for (const NamedKey& named : kNamed) {
        if (named.key == press.key) {
            std::string word = named.name;
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            return name + word;
        }
    }
    return name + "?";
}

char KeyNames::Letter(KeyCode key) {
    const int offset = Ordinal(key) - Ordinal(KeyCode::A);
    return offset >= 0 && offset < kLetters ? static_cast<char>('A' + offset) : '\0';
}

int KeyNames::Digit(KeyCode key) {
    const int offset = Ordinal(key) - Ordinal(KeyCode::Alpha0);
    return offset >= 0 && offset < kDigits ? offset : -1;
}

int KeyNames::Function(KeyCode key) {
    const int offset = Ordinal(key) - Ordinal(KeyCode::F1);
    return offset >= 0 && offset < kFunctionKeys ? offset + 1 : 0;
}

}  // namespace Engine
