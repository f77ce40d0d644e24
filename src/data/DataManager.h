#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DealingGrid.h"
#include "data/LevelDatas.h"
#include "data/LevelRecordLimits.h"
#include "data/WordAreaGrid.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/storage/AtomicFileSet.h"

namespace Zephyrtiles {

// What came of reading one save file. Newer: written in a format newer than this game reads, and
// left as it is.
enum class SaveFileState { Missing, Used, Unusable, Newer };

// Keeps the game's progress on the device: the records of all levels, the board and the word
// area as three JSON files under the data folder, named after this component's object. The three
// are one save: they are written as one set, so that a crash leaves the previous set or the new
// one, and a set that cannot be used whole never mixes with the authored records. The preference
// store goes in the same set, since its level counters and currency describe the same moment as
// the records. Also holds the alphabet and the letter cards' colour.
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

    // The levels, the board and the word area as authored (set with the scene): saved records
    // are checked against them, and the grids stand in for a saved set that cannot be used whole.
    std::vector<LevelDatas> AuthoredLevels;
    DealingGrid AuthoredDealingGrid;
    WordAreaGrid AuthoredWordAreaGrid;

    // Reads the levels file, then the board file, then the word-area file. When only some of them
    // can be used, the current level starts as a restart leaves it (authored board and word area,
    // its record reset, its words dealt again) and every other level keeps its saved record. So
    // it does, on its saved board emptied of cards, when the board and the word area were saved
    // for another level or its record says it was never started.
    void LoadData();
    // Writes them in the same order, as one set. Does nothing before LoadData has read them:
    // the records in memory are then still the authored ones and would wipe the saved progress.
    // Nor over a set of a newer format that could not be moved aside.
    void SaveEverything();
    void LoadFromWordAreaFile();

    int GetLetterIndexInAlphabet(const std::string& letter) const;
    std::string GetLetterWithIndexInAlphabet(int index) const;

    std::filesystem::path LevelsFilePath() const;
    std::filesystem::path DealingFilePath() const;
    std::filesystem::path WordAreaFilePath() const;
    // The commit record of the set: present only while a written set is being moved into place.
    std::filesystem::path CommitRecordPath() const;

    // Finishes or drops a save that a crash cut short, for the set of the given save base name in
    // the data folder and for its daily set, and keeps a set written by a newer version of the
    // game aside. Runs before
    // anything of the set is read, the preference store included.
    static void RecoverSaveSet(const std::string& saveBaseName);
    // The daily puzzle keeps a save set of its own, so that playing it leaves the normal level's
    // set as it was; the preference store is shared by both.
    static std::string DailySaveBaseName(const std::string& saveBaseName) {
        return saveBaseName + "Daily";
    }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    using SaveSet = std::vector<Engine::AtomicFileSet::File>;

    // Each adds its file's new content to the set being written.
    void SaveToFile(SaveSet& set) const;
    void SaveToDealingFile(SaveSet& set) const;
    void SaveToWordAreaFile(SaveSet& set) const;
    void LoadFromFile();
    LevelRecordLimits SavedRecordLimits() const;
    void LoadMadeLevel(const nlohmann::json& json, std::size_t position,
                       const LevelRecordLimits& limits);
    void LoadFromDealingFile();
    void ClearBoardOfALevelOver();
    void EmptyBoard();
    void KeepSetWhole();
    void KeepBoardToItsLevel();
    std::string WhyBoardIsNotTheLevels(int level) const;
    static std::filesystem::path SavePath(const std::string& folder,
                                          const std::string& saveBaseName);
    static std::vector<std::filesystem::path> SetFiles(const std::string& saveBaseName);
    static Engine::AtomicFileSet FileSet(const std::string& saveBaseName);
    static void KeepNewerSetAside(const std::string& saveBaseName);

    // A set of a newer format that is still where the next save would write: this session then
    // reads none of it and writes nothing over it.
    static inline bool _newerSetInPlace = false;
    // The save set whose board and word area the shared assets hold (the session starts on the
    // normal one, as authored).
    static inline std::string _setInAssets;

    bool _filesRead = false;
    SaveFileState _levelsFile = SaveFileState::Missing;
    SaveFileState _dealingFile = SaveFileState::Missing;
    SaveFileState _wordAreaFile = SaveFileState::Missing;
    // What the files read say: how many level records, which level the grids were saved for.
    std::size_t _levelRecordsRead = 0;
    // The levels file held a record of another generated level at the current one's position.
    bool _madeLevelOver = false;
    std::optional<int> _dealingLevel;
    std::optional<int> _wordAreaLevel;
};

}  // namespace Zephyrtiles
