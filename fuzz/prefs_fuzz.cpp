// prefs.json, read as PlayerPrefs::Open reads it.
#include "FuzzSupport.h"
#include "platform/storage/JsonFile.h"
#include "platform/storage/PlayerPrefs.h"

using Engine::JsonFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const JsonFile::ReadResult read = JsonFile::Parse(FuzzSupport::Text(data, size));
    if (read.status != JsonFile::Status::Ok) {
        FuzzSupport::ExpectError(read.error, "");
        return 0;
    }
    // Load replaces the whole store, so nothing of the last input is left.
    if (auto problem = Engine::PlayerPrefs::Load(read.value))
        FuzzSupport::ExpectError(*problem, "");
    return 0;
}
