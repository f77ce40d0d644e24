#include "data/DataManager.h"

#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "data/SaveFileCodec.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/services/Application.h"
#include "platform/services/Debug.h"
#include "platform/storage/JsonFile.h"
#include "platform/storage/PlayerPrefs.h"

namespace Zephyrtiles {

namespace {

// Reads a save file as JSON and hands it to decode, which checks it and applies it. A file that
// is there but unusable is moved aside, so the player's data is kept for inspection and the game
// starts without it.
template <typename Decode>
SaveFileState Read(const std::filesystem::path& path, Decode decode) {
    Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(path);
    if (read.status == Engine::JsonFile::Status::Missing)
        return SaveFileState::Missing;
    if (read.status == Engine::JsonFile::Status::Corrupt) {
        Engine::JsonFile::MoveAside(path, read.error);
        return SaveFileState::Unusable;
    }
    std::string error;
    if (!decode(read.value, error)) {
        Engine::JsonFile::MoveAside(path, error);
        return SaveFileState::Unusable;
    }
    return SaveFileState::Used;
}

const char* Describe(SaveFileState state) {
    switch (state) {
        case SaveFileState::Missing:
            return "missing";
        case SaveFileState::Used:
            return "read";
        case SaveFileState::Unusable:
            return "unusable";
    }
    return "";
}

}  // namespace

void DataManager::Awake() {
    Instance = this;
}

void DataManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveEverything();
}

std::filesystem::path DataManager::SavePath(const std::string& folder,
                                            const std::string& saveBaseName) {
    return Engine::Application::persistentDataPath() / folder / (saveBaseName + ".json");
}

std::filesystem::path DataManager::LevelsFilePath() const {
    return SavePath(_scriptableObjectsDataDirectory, gameObject()->name);
}
std::filesystem::path DataManager::DealingFilePath() const {
    return SavePath(_scriptableObjectsGridDataDirectory, gameObject()->name);
}
std::filesystem::path DataManager::WordAreaFilePath() const {
    return SavePath(_scriptableObjectsWordAreaDataDirectory, gameObject()->name);
}
std::filesystem::path DataManager::CommitRecordPath() const {
    return FileSet(gameObject()->name).commitRecord();
}

// In the order they are written.
std::vector<std::filesystem::path> DataManager::SetFiles(const std::string& saveBaseName) {
    return {SavePath(_scriptableObjectsDataDirectory, saveBaseName),
            SavePath(_scriptableObjectsGridDataDirectory, saveBaseName),
            SavePath(_scriptableObjectsWordAreaDataDirectory, saveBaseName),
            Engine::PlayerPrefs::FileIn(Engine::Application::persistentDataPath())};
}

Engine::AtomicFileSet DataManager::FileSet(const std::string& saveBaseName) {
    return Engine::AtomicFileSet(Engine::Application::persistentDataPath() / "Assets/Zephyrtiles" /
                                 (saveBaseName + ".commit"));
}

void DataManager::RecoverSaveSet(const std::string& saveBaseName) {
    if (auto recovered = FileSet(saveBaseName).Recover(SetFiles(saveBaseName)); !recovered)
        Engine::Debug::Diagnostic("cannot finish the last save: " + recovered.error);
}

// A save that a crash cut short has been finished or dropped by the session, before it read the
// preferences.
void DataManager::LoadData() {
    LoadFromFile();
    LoadFromDealingFile();
    LoadFromWordAreaFile();
    // When no file was used the records are as they were, whole; when all were, the set is.
    const int used = (_levelsFile == SaveFileState::Used) + (_dealingFile == SaveFileState::Used) +
                     (_wordAreaFile == SaveFileState::Used);
    if (used > 0 && used < 3)
        KeepSetWhole();
    _filesRead = true;
}

// Only part of the saved set could be used: a saved board holds the words of a level whose saved
// record may be gone, and a saved record may promise a board that is gone. So the current level
// starts again as a restart leaves it, on the authored board and word area; every other level
// keeps what was read.
void DataManager::KeepSetWhole() {
    LevelManager* levels = LevelManager::instance;
    levels->GridData->dealingGrid = AuthoredDealingGrid;
    levels->WordAreaData->wordAreaGrid = AuthoredWordAreaGrid;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        if (levels->levels[i].get() == levels->currentLevel)
            levels->ResetLevel(static_cast<int>(i));
    }
    Engine::Debug::Diagnostic(
        (Engine::Application::persistentDataPath() / "Assets/Zephyrtiles").string() +
        ": the save files are not a whole set (levels file " + Describe(_levelsFile) +
        ", board file " + Describe(_dealingFile) + ", word-area file " + Describe(_wordAreaFile) +
        "); the current level starts again from its beginning");
}

void DataManager::SaveEverything() {
    if (!_filesRead)
        return;
    SaveSet set;
    SaveToFile(set);
    SaveToDealingFile(set);
    SaveToWordAreaFile(set);
    set.push_back({Engine::PlayerPrefs::FileIn(Engine::Application::persistentDataPath()),
                   Engine::PlayerPrefs::Text()});
    // A failed write leaves the previous set in place; the next save tries again.
    if (auto written = FileSet(gameObject()->name).Write(set); !written)
        Engine::Debug::Diagnostic("cannot save: " + written.error);
}

void DataManager::SaveToFile(SaveSet& set) const {
    set.push_back({LevelsFilePath(), EncodeLevels(LevelManager::instance->levels)});
}

void DataManager::SaveToDealingFile(SaveSet& set) const {
    set.push_back(
        {DealingFilePath(), EncodeDealingGrid(LevelManager::instance->GridData->dealingGrid)});
}

void DataManager::SaveToWordAreaFile(SaveSet& set) const {
    set.push_back({WordAreaFilePath(),
                   EncodeWordAreaGrid(LevelManager::instance->WordAreaData->wordAreaGrid)});
}

// What bounds a saved level's progress: the tools as the scene set them up, and the word area.
LevelRecordLimits DataManager::SavedRecordLimits() const {
    LevelRecordLimits limits;
    if (const DealButtonController* deal = DealButtonController::Instance)
        limits.deal = deal->Rule();
    if (const HammerController* hammer = HammerController::Instance)
        limits.hammer = hammer->Rule();
    limits.longestWord = static_cast<int>(AuthoredWordAreaGrid.WordAreaCards.size());
    return limits;
}

void DataManager::LoadFromFile() {
    const LevelRecordLimits limits = SavedRecordLimits();
    _levelsFile = Read(LevelsFilePath(), [&](const nlohmann::json& json, std::string& error) {
        std::vector<LevelDatas> loaded;
        if (!DecodeLevels(json, AuthoredLevels, limits, loaded, error))
            return false;
        ApplyLevels(loaded, LevelManager::instance->levels);
        return true;
    });
}

void DataManager::LoadFromDealingFile() {
    _dealingFile = Read(DealingFilePath(), [this](const nlohmann::json& json, std::string& error) {
        return DecodeDealingGrid(json, AuthoredDealingGrid,
                                 LevelManager::instance->GridData->dealingGrid, error);
    });
}

void DataManager::LoadFromWordAreaFile() {
    _wordAreaFile =
        Read(WordAreaFilePath(), [this](const nlohmann::json& json, std::string& error) {
            return DecodeWordAreaGrid(json, AuthoredWordAreaGrid,
                                      LevelManager::instance->WordAreaData->wordAreaGrid, error);
        });
}

int DataManager::GetLetterIndexInAlphabet(const std::string& letter) const {
    const std::string upper = UpperCase(letter);
    for (std::size_t i = 0; i < alphabetText.size(); ++i) {
        if (upper == EncodeUtf8(alphabetText[i]))
            return static_cast<int>(i);
    }
    return 0;
}

std::string DataManager::GetLetterWithIndexInAlphabet(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= alphabetText.size())
        return "";
    return EncodeUtf8(alphabetText[static_cast<std::size_t>(index)]);
}

}  // namespace Zephyrtiles
