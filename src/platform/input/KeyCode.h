#pragma once

#include <optional>
#include <string>

namespace Engine {

// The keys that the backends report: letters, digits, and the few keys a game plays with.
enum class KeyCode {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Return,
    Space,
    Backspace,
    Escape,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// One press of a key, with Shift and Ctrl held or not.
struct KeyPress {
    KeyCode key = KeyCode::Escape;
    bool shift = false;
    bool ctrl = false;

    bool operator==(const KeyPress&) const = default;
};

class KeyNames {
public:
    // What a script writes for a key: a letter, a digit, Enter, Space, Backspace, Escape or F1 to
    // F12, in any case, with "Shift+" and "Ctrl+" (in either order) before it when they are held.
    // Empty for any other name.
    static std::optional<KeyPress> Parse(const std::string& name);
    static std::string Name(KeyPress press);
    // The letter of a letter key, upper case; 0 for any other key.
    static char Letter(KeyCode key);
    // The digit of a digit key; -1 for any other key.
    static int Digit(KeyCode key);
    // The number of a function key (F1 is 1); 0 for any other key.
    static int Function(KeyCode key);
    // The names Parse takes, for messages.
    static constexpr const char* kExpected =
        "a letter A-Z, a digit 0-9, Enter, Space, Backspace, Escape or F1-F12, each with or "
        "without Shift+ or Ctrl+ before it";
};

}  // namespace Engine
