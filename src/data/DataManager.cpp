#include "data/DataManager.h"

#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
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

std::string NewerThanReadable(const std::filesystem::path& path, std::uint64_t version,
                              std::uint64_t readable) {
    return path.string() + ": format version " + std::to_string(version) +
           " is newer than this game reads (" + std::to_string(readable) + ")";
}

// Reads a save file as JSON and hands it to decode, which checks it and applies it. A file that
// is there but unusable is moved aside, so the player's data is kept for inspection and the game
// starts without it. A file of a newer format is left where it is, for the game that wrote it.
template <typename Decode>
SaveFileState Read(const std::filesystem::path& path, const char* root, Decode decode) {
    Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(path);
    if (read.status == Engine::JsonFile::Status::Missing)
        return SaveFileState::Missing;
    if (read.status == Engine::JsonFile::Status::Corrupt) {
        Engine::JsonFile::MoveAside(path, read.error);
        return SaveFileState::Unusable;
    }
    std::uint64_t version = 1;
    std::string error;
    if (!DecodeFormatVersion(read.value, root, version, error)) {
        Engine::JsonFile::MoveAside(path, error);
        return SaveFileState::Unusable;
    }
    if (version > kSaveFormatVersion) {
        Engine::Debug::Diagnostic(NewerThanReadable(path, version, kSaveFormatVersion) +
                                  "; left as it is, unread, and not saved over");
        return SaveFileState::Newer;
    }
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
        case SaveFileState::Newer:
            return "of a newer format";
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
    _newerSetInPlace = false;
    _setInAssets = saveBaseName;
    for (const std::string& name : {saveBaseName, DailySaveBaseName(saveBaseName)}) {
        if (auto recovered = FileSet(name).Recover(SetFiles(name)); !recovered)
            Engine::Debug::Diagnostic("cannot finish the last save: " + recovered.error);
        KeepNewerSetAside(name);
    }
}

// A newer game may have changed any file of the set, the levels file's array included, and its
// files describe one moment: when one of them is of a newer format the whole set goes aside
// together, under names that no save of this game writes or replaces, and this game starts as on
// a first start. The newer game's save is then whole in one place, to be moved back by hand.
void DataManager::KeepNewerSetAside(const std::string& saveBaseName) {
    const std::vector<std::filesystem::path> files = SetFiles(saveBaseName);
    for (const std::filesystem::path& file : files) {
        // An unreadable file or version is its reader's to report.
        const Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(file);
        const bool prefs =
            file == Engine::PlayerPrefs::FileIn(Engine::Application::persistentDataPath());
        const std::uint64_t readable =
            prefs ? Engine::PlayerPrefs::kFormatVersion : kSaveFormatVersion;
        std::uint64_t version = 1;
        std::string why;
        if (read.status != Engine::JsonFile::Status::Ok ||
            !Engine::JsonFile::FormatVersion(
                read.value, prefs ? Engine::PlayerPrefs::kVersionKey : kFormatVersionMember,
                version, why) ||
            version <= readable)
            continue;

        const std::string newer = NewerThanReadable(file, version, readable);
        std::string suffix;
        if (auto kept =
                Engine::AtomicFileSet::KeepAside(files, ".v" + std::to_string(version), suffix);
            !kept) {
            _newerSetInPlace = true;
            Engine::Debug::Diagnostic(newer + ", and the save set cannot be moved aside (" +
                                      kept.error +
                                      "); the game starts without it and saves nothing");
            return;
        }
        Engine::Debug::Diagnostic(newer + "; the save set is kept aside, each file with \"" +
                                  suffix + "\" appended, and the game starts without it");
        return;
    }
}

// A save that a crash cut short has been finished or dropped by the session, before it read the
// preferences.
void DataManager::LoadData() {
    _dealingLevel.reset();
    _wordAreaLevel.reset();
    _filesRead = true;
    // The board and the word area outlive the scene, and hold the last one's set. Another set's
    // files start from the authored ones, so that a file it lacks leaves them as authored.
    if (_setInAssets != gameObject()->name) {
        LevelManager::instance->GridData->dealingGrid = AuthoredDealingGrid;
        LevelManager::instance->WordAreaData->wordAreaGrid = AuthoredWordAreaGrid;
        _setInAssets = gameObject()->name;
    }
    if (_newerSetInPlace)
        return;
    LoadFromFile();
    LoadFromDealingFile();
    LoadFromWordAreaFile();
    ClearBoardOfALevelOver();
    // Written by a newer game while this one ran: this one must not write over it.
    _newerSetInPlace = _levelsFile == SaveFileState::Newer ||
                       _dealingFile == SaveFileState::Newer ||
                       _wordAreaFile == SaveFileState::Newer;
    // When no file was used the records are as they were, whole; when all were, the set is.
    const int used = (_levelsFile == SaveFileState::Used) + (_dealingFile == SaveFileState::Used) +
                     (_wordAreaFile == SaveFileState::Used);
    if (used > 0 && used < 3)
        KeepSetWhole();
    else if (used == 3)
        KeepBoardToItsLevel();
}

// The board and the word area saved with another level made for the scene hold that level's
// cards, which are over with it: the cells stay as they were opened, and the new level deals.
void DataManager::ClearBoardOfALevelOver() {
    LevelManager* levels = LevelManager::instance;
    if (_madeLevelOver && levels->IsGenerated())
        EmptyBoard();
}

void DataManager::EmptyBoard() {
    LevelManager* levels = LevelManager::instance;
    for (DealWordCard& cell : levels->GridData->dealingGrid.DealWordCards)
        cell.LinkedLetters.clear();
    for (WordAreaCard& slot : levels->WordAreaData->wordAreaGrid.WordAreaCards) {
        slot.IsFull = false;
        slot.Letter.clear();
    }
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

// The board and the word area hold the cards of one level. Laid on another, or on a level that
// has never started (and so deals its words on top), they mix two levels' cards. The level that
// starts then starts as a restart leaves it: the board keeps the cells that were opened, which
// every level shares, and loses its cards; its record is reset and its words dealt once.
void DataManager::KeepBoardToItsLevel() {
    LevelManager* levels = LevelManager::instance;
    const int level = levels->CurrentLevelIndex();
    const std::string why = WhyBoardIsNotTheLevels(level);
    if (why.empty())
        return;
    EmptyBoard();
    levels->ResetLevel(level);
    Engine::Debug::Diagnostic(why + "; the board and the word area are not laid on level index " +
                              std::to_string(level) + ", which starts again from its beginning");
}

// Empty when the saved board and word area belong to the level. A grid saved before the level
// was named in it is taken as the level's, as it always was: the level preference saved in the
// same set named it.
std::string DataManager::WhyBoardIsNotTheLevels(int level) const {
    auto otherLevel = [level](const std::filesystem::path& file, const char* root,
                              const std::optional<int>& savedFor) {
        if (!savedFor || *savedFor == level)
            return std::string();
        return file.string() + ": " + root + ", field " + kSavedForLevelMember + ": is " +
               std::to_string(*savedFor) + ", expected " + std::to_string(level) +
               " (the level that starts)";
    };
    if (std::string why = otherLevel(DealingFilePath(), "DealingGrid", _dealingLevel); !why.empty())
        return why;
    if (std::string why = otherLevel(WordAreaFilePath(), "WordAreaGrid", _wordAreaLevel);
        !why.empty())
        return why;

    const LevelManager* levels = LevelManager::instance;
    if (levels->currentLevel->LevelDatas.StartBefore)
        return "";
    bool holdsCards = false;
    for (const DealWordCard& cell : levels->GridData->dealingGrid.DealWordCards)
        holdsCards = holdsCards || !cell.LinkedLetters.empty();
    for (const WordAreaCard& slot : levels->WordAreaData->wordAreaGrid.WordAreaCards)
        holdsCards = holdsCards || slot.IsFull;
    if (!holdsCards)
        return "";
    const std::string record = "record " + std::to_string(level);
    return LevelsFilePath().string() + ": " +
           (static_cast<std::size_t>(level) < _levelRecordsRead
                ? record + ", field StartBefore: is false"
                : "no " + record) +
           ", but the board and the word area saved with it hold cards";
}

void DataManager::SaveEverything() {
    // The level counter that the board is saved for goes with the scene.
    if (!_filesRead || _newerSetInPlace || PlayerProgress::instance == nullptr)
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
    set.push_back({DealingFilePath(),
                   EncodeDealingGridForLevel(LevelManager::instance->GridData->dealingGrid,
                                             LevelManager::instance->CurrentLevelIndex())});
}

void DataManager::SaveToWordAreaFile(SaveSet& set) const {
    set.push_back({WordAreaFilePath(),
                   EncodeWordAreaGridForLevel(LevelManager::instance->WordAreaData->wordAreaGrid,
                                              LevelManager::instance->CurrentLevelIndex())});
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
    _levelRecordsRead = 0;
    _madeLevelOver = false;
    const LevelRecordLimits limits = SavedRecordLimits();
    LevelManager* manager = LevelManager::instance;
    const std::size_t authoredCount =
        std::min(manager->AuthoredLevelCount(), AuthoredLevels.size());
    const std::vector<LevelDatas> authored(
        AuthoredLevels.begin(),
        AuthoredLevels.begin() + static_cast<std::ptrdiff_t>(authoredCount));
    _levelsFile =
        Read(LevelsFilePath(), "Levels", [&](const nlohmann::json& json, std::string& error) {
            // Past the authored records is the slot of the level made for a scene, which is
            // read on its own terms, or by nothing.
            nlohmann::json authoredRecords = json;
            if (authoredRecords.is_array() && authoredRecords.size() > authoredCount)
                authoredRecords.erase(
                    authoredRecords.begin() + static_cast<std::ptrdiff_t>(authoredCount),
                    authoredRecords.end());
            std::vector<LevelDatas> loaded;
            if (!DecodeLevels(authoredRecords, authored, limits, loaded, error))
                return false;
            ApplyLevels(loaded, manager->levels);
            _levelRecordsRead = loaded.size();
            if (manager->levels.size() > authoredCount)
                LoadMadeLevel(json, authoredCount, limits);
            return true;
        });
}

// The level made for this scene starts fresh unless the record at its position is its own. A
// broken one of its own is said; it costs that level's progress, not the other levels' records.
void DataManager::LoadMadeLevel(const nlohmann::json& json, std::size_t position,
                                const LevelRecordLimits& limits) {
    LevelDatas& made = LevelManager::instance->levels[position]->LevelDatas;
    std::string error;
    if (std::optional<LevelDatas> saved = DecodeMadeLevel(json, position, made, limits, error)) {
        made = *saved;
        _levelRecordsRead = position + 1;
        return;
    }
    _madeLevelOver = json.is_array() && json.size() > position;
    if (!error.empty())
        Engine::Debug::Diagnostic(LevelsFilePath().string() + ": " + error +
                                  "; that level starts from its beginning");
}

void DataManager::LoadFromDealingFile() {
    _dealingFile = Read(
        DealingFilePath(), "DealingGrid", [this](const nlohmann::json& json, std::string& error) {
            return DecodeSavedForLevel(json, "DealingGrid", _dealingLevel, error) &&
                   DecodeDealingGrid(json, AuthoredDealingGrid,
                                     LevelManager::instance->GridData->dealingGrid, error);
        });
}

void DataManager::LoadFromWordAreaFile() {
    _wordAreaFile = Read(
        WordAreaFilePath(), "WordAreaGrid", [this](const nlohmann::json& json, std::string& error) {
            return DecodeSavedForLevel(json, "WordAreaGrid", _wordAreaLevel, error) &&
                   DecodeWordAreaGrid(json, AuthoredWordAreaGrid,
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
