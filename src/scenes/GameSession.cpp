#include "scenes/GameSession.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "data/DataManager.h"
#include "data/LetterText.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/World.h"
#include "platform/services/AppEventsService.h"
#include "platform/services/Application.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "solver/LevelGenerator.h"
#include "solver/LevelRules.h"

namespace Zephyrtiles {

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The world goes first: its components may still save while they are destroyed.
    _world.reset();
}

std::vector<std::string> GameSession::DrawnCharacters() const {
    // The cards' letters, and the printable ASCII that the HUD's texts and numbers are written
    // in (the space draws nothing, so it is left out).
    std::vector<std::string> characters = SplitUtf8(_config.data.alphabet);
    for (char c = '!'; c <= '~'; ++c) {
        if (std::find(characters.begin(), characters.end(), std::string(1, c)) == characters.end())
            characters.emplace_back(1, c);
    }
    return characters;
}

bool GameSession::Open(const Options& options, std::string& error) {
    if (!GameAssetLoader::Load(options.assetDir, _assets, error))
        return false;
    if (!ReadConfig(_assets, (options.assetDir / "scene.json").string(), _config, error) ||
        !LevelRules::Check(_assets, _config, options.assetDir, error))
        return false;
    if (options.checkFont && !options.checkFont(_assets.fontPath, DrawnCharacters(), error))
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
    // A new game starts silent: nothing of a world before it plays on.
    Engine::Mixer::Main().StopAll();

    _world = std::make_unique<Engine::World>();
    _levelSource = options.levelSource;
    _levelSource.dailyPlaying.reset();
    if (!_levelSource.generate || !_levelSource.daily) {
        auto generator =
            std::make_shared<const LevelGenerator>(LevelGenerator::For(_assets, _config));
        if (!_levelSource.generate)
            _levelSource.generate = [generator](int number) { return generator->Generate(number); };
        if (!_levelSource.daily)
            _levelSource.daily = [generator](Engine::CalendarDate day) {
                return generator->Daily(day);
            };
    }
    GameScenes::Register(*_world, _assets, _config, _levelSource);
    _world->LoadSceneNow(options.firstScene);
    return true;
}

}  // namespace Zephyrtiles
