#pragma once

#include <filesystem>
#include <string>

#include "scenes/GameAssetLoader.h"
#include "scenes/SceneConfig.h"

namespace Zephyrtiles {

// The rules that make the authored levels playable, and fair in the sense the level checker
// plays them: every target word can be spelt in the slots open in its level with the letters
// the alphabet deals, the board has an open cell to deal them onto, the letters to finish a
// level are its words' letters plus at most its deals, the tutorial's letters are its level's
// and have their slots, and the dictionary holds words of the alphabet's letters. They are checked
// at every start, after the files have been read, so an edit that breaks one stops the game at once
// instead of leaving a level that can never be won.
class LevelRules {
public:
    // False with one message "<file>: <record>, field <field>: <what>" for the first rule
    // broken; files are named as they lie in assetDir.
    static bool Check(const GameAssets& assets, const SceneConfig& config,
                      const std::filesystem::path& assetDir, std::string& error);

    // The tutorial places its three letters in slots 0 to 2.
    static constexpr int kTutorialSlots = 3;
};

}  // namespace Zephyrtiles
