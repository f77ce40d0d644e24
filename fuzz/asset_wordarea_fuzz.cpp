// wordarea.json, read and checked as the asset loader does; the word area it accepts is the
// layout its own save is read back against.
#include "FuzzSupport.h"
#include "data/SaveFileCodec.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WordAreaData wordArea;
    std::string error;
    if (!GameAssetLoader::ReadWordArea("wordarea.json", FuzzSupport::Text(data, size), wordArea,
                                       error)) {
        FuzzSupport::ExpectError(error, "wordarea.json");
        return 0;
    }
    FuzzSupport::ExpectReadsBack(wordArea.wordAreaGrid, wordArea.wordAreaGrid, DecodeWordAreaGrid,
                                 EncodeWordAreaGrid, "an authored word area");
    return 0;
}
