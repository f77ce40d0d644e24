#pragma once

#include <vector>

#include "data/GridForData.h"
#include "data/WordAreaCard.h"

namespace Zephyrtiles {

// The word area's layout and contents.
struct WordAreaGrid : GridForData {
    std::vector<WordAreaCard> WordAreaCards;  // in slot order; slot 0 holds the first letter

    friend bool operator==(const WordAreaGrid&, const WordAreaGrid&) = default;
};

}  // namespace Zephyrtiles
