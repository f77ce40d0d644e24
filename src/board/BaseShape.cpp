/*
 * Keeps a cell's row and column exactly as the caller gives them.
 */
#include "board/BaseShape.h"

namespace Zephyrtiles {

BaseShape::BaseShape(int rowIndex, int coloumnIndex)
    : rowIndex(rowIndex), coloumnIndex(coloumnIndex) {}

}  // namespace Zephyrtiles
