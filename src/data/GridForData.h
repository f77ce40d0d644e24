#pragma once

namespace Zephyrtiles {

// Size of a grid; the base of the board and word-area records.
struct GridForData {
    int Row = 0;     // along X
    int Column = 0;  // along Z

    friend bool operator==(const GridForData&, const GridForData&) = default;
};

}  // namespace Zephyrtiles
