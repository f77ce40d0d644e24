/*
 * Turns a move into text for people: the kind's name, then a phrase for each field that is set,
 * leaving out negative indices and empty strings.
 */
#include "solver/Move.h"

#include <iterator>

namespace Zephyrtiles {

const char* Move::KindName(Kind kind) {
    // In the order of Kind.
    static constexpr const char* kNames[] = {"none",   "wait",  "take", "swap",    "bin",
                                             "hammer", "check", "deal", "buy-lock"};
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the table gives "?" instead of a read past its end.
    return index < std::size(kNames) ? kNames[index] : "?";
}

std::string Move::Describe() const {
    std::string text = KindName(kind);
    if (!letter.empty())
        text += " " + letter;
    if (cell >= 0)
        text += (kind == Kind::BuyLock ? " on cell " : " from cell ") + std::to_string(cell);
    if (fromSlot >= 0)
        text += " from slot " + std::to_string(fromSlot);
    if (toSlot >= 0)
        text += (kind == Kind::Swap ? " with slot " : " to slot ") + std::to_string(toSlot);
    if (!word.empty())
        text += " (for " + word + ")";
    return text;
}

}  // namespace Zephyrtiles
