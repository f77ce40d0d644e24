// The word area's save file, read back against the shipped layout.
#include "FuzzSupport.h"
#include "data/SaveFileCodec.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzSupport::FuzzSavedGrid(data, size, FuzzSupport::ShippedAssets().authoredWordAreaGrid,
                                      DecodeWordAreaGrid, EncodeWordAreaGrid, "a saved word area");
}
