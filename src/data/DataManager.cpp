#include "data/DataManager.h"

#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "data/SaveFileCodec.h"
#include "platform/services/Application.h"
#include "platform/services/Debug.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonFile.h"

namespace Zephyrtiles {

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    // A failed write leaves the previous file in place; the next save tries again.
    if (auto result = Engine::AtomicFile::Write(path, text); !result) {
        Engine::Debug::Diagnostic("cannot save " + path.string() + ": " + result.error);
    }
}

// Reads a save file as JSON; a file that is there but unusable is moved aside and counts as
// missing, so the asset keeps its current record and the game starts normally.
template <typename Decode>
void Read(const std::filesystem::path& path, Decode decode) {
    Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(path);
    if (read.status == Engine::JsonFile::Status::Missing)
        return;
    if (read.status == Engine::JsonFile::Status::Corrupt) {
        Engine::JsonFile::MoveAside(path, read.error);
        return;
    }
    std::string error;
    if (!decode(read.value, error))
        Engine::JsonFile::MoveAside(path, error);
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

std::filesystem::path DataManager::SavePath(const std::string& folder) const {
    return Engine::Application::persistentDataPath() / folder / (gameObject()->name + ".json");
}

std::filesystem::path DataManager::LevelsFilePath() const {
    return SavePath(_scriptableObjectsDataDirectory);
}
std::filesystem::path DataManager::DealingFilePath() const {
    return SavePath(_scriptableObjectsGridDataDirectory);
}
std::filesystem::path DataManager::WordAreaFilePath() const {
    return SavePath(_scriptableObjectsWordAreaDataDirectory);
}

void DataManager::LoadData() {
    LoadFromFile();
    LoadFromDealingFile();
    LoadFromWordAreaFile();
}

void DataManager::SaveEverything() {
    SaveToFile();
    SaveToDealingFile();
    SaveToWordAreaFile();
}

void DataManager::SaveToFile() {
    Write(LevelsFilePath(), EncodeLevels(LevelManager::instance->levels));
}

void DataManager::SaveToDealingFile() {
    Write(DealingFilePath(), EncodeDealingGrid(LevelManager::instance->GridData->dealingGrid));
}

void DataManager::SaveToWordAreaFile() {
    Write(WordAreaFilePath(),
          EncodeWordAreaGrid(LevelManager::instance->WordAreaData->wordAreaGrid));
}

void DataManager::LoadFromFile() {
    Read(LevelsFilePath(), [](const nlohmann::json& json, std::string& error) {
        std::vector<LevelDatas> loaded;
        if (!DecodeLevels(json, loaded, error))
            return false;
        ApplyLevels(loaded, LevelManager::instance->levels);
        return true;
    });
}

void DataManager::LoadFromDealingFile() {
    Read(DealingFilePath(), [](const nlohmann::json& json, std::string& error) {
        return DecodeDealingGrid(json, LevelManager::instance->GridData->dealingGrid, error);
    });
}

void DataManager::LoadFromWordAreaFile() {
    Read(WordAreaFilePath(), [](const nlohmann::json& json, std::string& error) {
        return DecodeWordAreaGrid(json, LevelManager::instance->WordAreaData->wordAreaGrid, error);
    });
}

int DataManager::GetLetterIndexInAlphabet(const std::string& letter) const {
    std::string upper = UpperCase(letter);
    for (std::size_t i = 0; i < alphabetText.size(); ++i) {
        char16_t entry = alphabetText[i];
        if (entry < 0x80 && upper == std::string(1, static_cast<char>(entry)))
            return static_cast<int>(i);
    }
    return 0;
}

std::string DataManager::GetLetterWithIndexInAlphabet(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= alphabetText.size())
        return "";
    char16_t entry = alphabetText[static_cast<std::size_t>(index)];
    return entry < 0x80 ? std::string(1, static_cast<char>(entry)) : "";
}

}  // namespace Zephyrtiles
