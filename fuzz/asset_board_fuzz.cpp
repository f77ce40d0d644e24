// board.json, read and checked as the asset loader does; the board it accepts is the layout its
// own save is read back against.
#include "FuzzSupport.h"
#include "data/SaveFileCodec.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GridData board;
    std::string error;
    if (!GameAssetLoader::ReadBoard("board.json", FuzzSupport::Text(data, size), board, error)) {
        FuzzSupport::ExpectError(error, "board.json");
        return 0;
    }
    FuzzSupport::ExpectReadsBack(board.dealingGrid, board.dealingGrid, DecodeDealingGrid,
                                 EncodeDealingGrid, "an authored board");
    return 0;
}
