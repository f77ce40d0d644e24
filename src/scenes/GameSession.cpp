#include "scenes/GameSession.h"

#include <chrono>
#include <random>

#include "data/DataManager.h"
#include "data/LetterText.h"
#include "platform/scene/World.h"
#include "platform/services/AppEventsService.h"
#include "platform/services/Application.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace Zephyrtiles {

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The world goes first: its components may still save while they are destroyed.
    _world.reset();
}

bool GameSession::CheckConfig(const GameAssets& assets, const SceneConfig& config,
                              const std::string& file, std::string& error) {
    int count = static_cast<int>(assets.levels.size());
    auto fail = [&](const std::string& field, const std::string& what) {
        error = file + ": CanvasController, field " + field + ": " + what;
        return false;
    };
    if (config.hud.maxLevel < 0 || config.hud.maxLevel >= count) {
        return fail("maxLevel", "is " + std::to_string(config.hud.maxLevel) + ", expected 0 to " +
                                    std::to_string(count - 1) + " (an index into the level list)");
    }
    if (config.hud.loopStartLevel < 0 || config.hud.loopStartLevel >= count) {
        return fail("loopStartLevel", "is " + std::to_string(config.hud.loopStartLevel) +
                                          ", expected 0 to " + std::to_string(count - 1));
    }
    if (config.hud.isFixedLevel && (config.hud.fixedLevel < 1 || config.hud.fixedLevel > count)) {
        return fail("fixedLevel", "is " + std::to_string(config.hud.fixedLevel) +
                                      ", expected 1 to " + std::to_string(count));
    }
    std::vector<char16_t> alphabet;
    std::string problem;
    if (!DecodeAlphabet(config.data.alphabet, alphabet, problem)) {
        error = file + ": DataManager, field alphabetText: " + problem;
        return false;
    }
    if (alphabet.size() < 26) {
        error = file + ": DataManager, field alphabetText: holds " +
                std::to_string(alphabet.size()) + " letters, expected at least 26";
        return false;
    }
    if (config.data.saveBaseName.empty() ||
        config.data.saveBaseName.find('/') != std::string::npos ||
        config.data.saveBaseName == "." || config.data.saveBaseName == "..") {
        error = file + ": DataManager, field saveBaseName: must be a plain file name";
        return false;
    }
    return true;
}

bool GameSession::ReadConfig(const GameAssets& assets, const std::string& file, SceneConfig& config,
                             std::string& error) {
    SceneValues values(file, assets.sceneValues);
    std::vector<std::string> errors;
    if (!SceneConfig::Read(values, config, errors)) {
        error = errors.front();
        return false;
    }
    return CheckConfig(assets, config, file, error);
}

bool GameSession::Open(const Options& options, std::string& error) {
    if (!GameAssetLoader::Load(options.assetDir, _assets, error))
        return false;
    if (!ReadConfig(_assets, (options.assetDir / "scene.json").string(), _config, error))
        return false;

    Engine::DataFolder::Set(options.dataDir);
    // Writes that a crash or a kill cut short leave their temporaries behind; nothing reads them.
    Engine::AtomicFile::RemoveLeftovers(options.dataDir);
    // A save that a crash cut short is finished or dropped before any file of it is read, and
    // the preferences are one of them.
    DataManager::RecoverSaveSet(_config.data.saveBaseName);
    Engine::PlayerPrefs::Open(options.dataDir);
    Engine::ProgressionAnalytics::UseDefaultSink();
    Engine::Application::ResetQuit();
    std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(std::random_device{}()));
    Engine::Random::InitState(seed);

    _world = std::make_unique<Engine::World>();
    GameScenes::Register(*_world, _assets, _config);
    _world->LoadSceneNow(options.firstScene);
    return true;
}

}  // namespace Zephyrtiles
