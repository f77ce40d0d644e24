#pragma once

#include <string>

namespace Zephyrtiles {

// Letters travel as one-character strings and are shown and compared in upper case.
std::string UpperCase(const std::string& text);

}  // namespace Zephyrtiles
