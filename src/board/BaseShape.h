#pragma once

namespace Zephyrtiles {

// A cell's coordinates in its grid.
struct BaseShape {
    int rowIndex;
    int coloumnIndex;

    BaseShape(int rowIndex, int coloumnIndex);
};

}  // namespace Zephyrtiles
