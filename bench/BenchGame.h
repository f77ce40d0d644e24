#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/SceneIndex.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameSession.h"

namespace Zephyrtiles::Bench {

// The game started straight in the game scene at `level`, on these assets and a data folder of
// the caller's, with a fixed seed so that every run deals the same; null with the reason in
// `error` when the session does not open.
inline std::unique_ptr<GameSession> OpenGameAtLevel(const std::filesystem::path& assetDir,
                                                    const std::filesystem::path& data, int level,
                                                    std::string& error) {
    Engine::PlayerPrefs::Open(data);
    Engine::PlayerPrefs::SetInt("level", level);
    Engine::PlayerPrefs::Save();
    auto session = std::make_unique<GameSession>();
    GameSession::Options options;
    options.assetDir = assetDir;
    options.dataDir = data;
    options.seed = 7;
    options.firstScene = SceneIndex::kGame;
    if (!session->Open(options, error))
        return nullptr;
    return session;
}

}  // namespace Zephyrtiles::Bench
