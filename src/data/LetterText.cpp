#include "data/LetterText.h"

#include <cctype>

namespace Zephyrtiles {

std::string UpperCase(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace Zephyrtiles
