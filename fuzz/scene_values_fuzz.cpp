// scene.json, read as the asset loader does and then checked as the start-up reads the scene
// values, against the shipped level list.
#include "FuzzSupport.h"
#include "scenes/GameSession.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameAssets assets;
    assets.levels = FuzzSupport::ShippedAssets().levels;  // only counted, never changed
    std::string error;
    if (!GameAssetLoader::ReadSceneValues("scene.json", FuzzSupport::Text(data, size),
                                          assets.sceneValues, error)) {
        FuzzSupport::ExpectError(error, "scene.json");
        return 0;
    }
    SceneConfig config;
    if (!GameSession::ReadConfig(assets, "scene.json", config, error))
        FuzzSupport::ExpectError(error, "scene.json");
    return 0;
}
