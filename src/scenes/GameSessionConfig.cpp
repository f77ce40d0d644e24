/*
 * Loads the session's scene settings and refuses values the level list or the save file could not
 * work with. ReadConfig fills the config, then hands it to CheckConfig, which stops at the first
 * problem. Both return false with a message in error that begins, for the checks here, with the
 * file name.
 */
#include "scenes/GameSession.h"

#include "data/LetterText.h"

// The scene values' reading and checks, apart from the session's start so that a reader of
// scene.json alone (the fuzz target) links without the whole game.
namespace Zephyrtiles {

bool GameSession::CheckConfig(const GameAssets& assets, const SceneConfig& config,
                              const std::string& file, std::string& error) {
    int count = static_cast<int>(assets.levels.size());
    auto fail = [&](const std::string& field, const std::string& what) {
        error = file + ": CanvasController, field " + field + ": " + what;
        return false;
    };
    // With an empty level list count is 0, so no maxLevel passes.
    if (config.hud.maxLevel < 0 || config.hud.maxLevel >= count) {
        return fail("maxLevel", "is " + std::to_string(config.hud.maxLevel) + ", expected 0 to " +
                                    std::to_string(count - 1) + " (an index into the level list)");
    }
    if (config.hud.loopStartLevel < 0 || config.hud.loopStartLevel >= count) {
        return fail("loopStartLevel", "is " + std::to_string(config.hud.loopStartLevel) +
                                          ", expected 0 to " + std::to_string(count - 1));
    }
    // Unlike the two indexes above, fixedLevel counts from 1: with 10 levels it may be 1 to 10,
    // while maxLevel may be 0 to 9. It is ignored unless isFixedLevel is set.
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
    // A slash or a dot name would make this a path or a directory instead of one file's name.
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
    // Read may collect several errors but just the first is reported, so a false result must come
    // with at least one entry.
    if (!SceneConfig::Read(values, config, errors)) {
        error = errors.front();
        return false;
    }
    return CheckConfig(assets, config, file, error);
}

}  // namespace Zephyrtiles
