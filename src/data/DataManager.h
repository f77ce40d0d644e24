#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Zephyrtiles {

// Keeps the game's progress on the device: the records of all levels, the board and the word
// area as three JSON files under the data folder, named after this component's object. Also holds
// the alphabet and the letter cards' colour.
class DataManager : public Engine::Component {
public:
    static inline const std::string _scriptableObjectsDataDirectory = "Assets/Zephyrtiles/Levels";
    static inline const std::string _scriptableObjectsGridDataDirectory =
        "Assets/Zephyrtiles/GridData";
    static inline const std::string _scriptableObjectsWordAreaDataDirectory =
        "Assets/Zephyrtiles/WordAreaData";

    std::vector<char16_t> alphabetText;
    Engine::Color LetterColor{1.0f};
    static inline DataManager* Instance = nullptr;

    // Reads the levels file, then the board file, then the word-area file.
    void LoadData();
    // Writes them in the same order.
    void SaveEverything();
    void SaveToWordAreaFile();
    void LoadFromWordAreaFile();

    int GetLetterIndexInAlphabet(const std::string& letter) const;
    std::string GetLetterWithIndexInAlphabet(int index) const;

    std::filesystem::path LevelsFilePath() const;
    std::filesystem::path DealingFilePath() const;
    std::filesystem::path WordAreaFilePath() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void SaveToFile();
    void SaveToDealingFile();
    void LoadFromFile();
    void LoadFromDealingFile();
    std::filesystem::path SavePath(const std::string& folder) const;
};

}  // namespace Zephyrtiles
