#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/LetterText.h"
#include "scenes/GameStateReport.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {

// The fixture's second level (LevelIndex 2: slots 0 to 3 open) with letters laid straight into
// the slots and the check button pressed by taps. Tests edit the targets and the assets first.
class CheckFixture : public WordAreaFixture {
protected:
    // The fixture's default press: each half 0.1 s.
    static constexpr float kHalfPress = 0.1f;

    void SetUp() override { GameFixture::SetUp(); }

    // Plays the second level with these target words and letter count, on a fresh device.
    void PlayWith(const std::vector<std::string>& targets, int totalLetterCount) {
        Close();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove_all(entry.path());
        EditAsset("levels.json", [&](nlohmann::json& levels) {
            nlohmann::json& record = levels[1]["LevelDatas"];
            record["TotalLetterCount"] = totalLetterCount;
            record["LevelWords"] = nlohmann::json::array();
            for (const std::string& word : targets)
                record["LevelWords"].push_back({{"Word", word}});
        });
        // Letters beyond the targets must be within reach of the deals, or the game refuses
        // the level; these tests only need a level that a word does not finish.
        EditAsset("scene.json", [&](nlohmann::json& scene) {
            scene["DealButtonController"]["TotalLetterCount"] = std::max(10, totalLetterCount);
        });
        Open();
        PlayLevel(1);
        Step(1.0f);
    }
    void AddDictionaryWord(const std::string& word) {
        std::ofstream(EditableAssets() / "dictionary.txt", std::ios::app) << word << "\n";
    }

    // Cards with these letters in the slots from `first` on, as a restored word area has them.
    static void Lay(const std::string& letters, int first = 0) {
        int index = first;
        for (const std::string& letter : SplitUtf8(letters)) {
            WordHandler& slot = Slot(index++);
            slot.CreateNewCard(slot.LetterTransform->position(), letter);
        }
    }
    // A tap on the check button, and the whole press.
    void Check() {
        ASSERT_TRUE(TapObject("CheckButton"));
        Step(2.0f * kHalfPress + 0.05f);
    }
    static LevelDatas& Record() { return LevelManager::instance->currentLevel->LevelDatas; }
    static std::string Found() {
        std::string found;
        for (const LevelWords& target : Record().LevelWords) found += target.IsFind ? '1' : '0';
        return found;
    }
};

}  // namespace Zephyrtiles::Testing
