#include "scenes/GameAssetLoader.h"

#include <cstdint>
#include <sstream>
#include <utility>

#include "data/LetterText.h"
#include "data/RecordJson.h"
#include "platform/storage/JsonFile.h"

namespace Zephyrtiles {

namespace {

using Step = JsonReadError::Step;

// One message in the form "<file>: <record>, field <field>: <what>".
struct AssetFile {
    std::string name;  // the path as given, e.g. "assets/board.json"
    std::string root;  // how the top value is named in messages

    bool Fail(const JsonReadError& error, std::string& message) const {
        message = name + ": " + error.Describe(root);
        return false;
    }

    bool Fail(std::vector<Step> path, std::string what, std::string& message) const {
        JsonReadError error;
        error.path = std::move(path);
        error.what = std::move(what);
        return Fail(error, message);
    }
};

Step Member(const char* name) {
    return Step{name, 0};
}
Step Position(std::size_t index) {
    return Step{std::string(), index};
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& value, std::string& error) {
    Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(path);
    switch (read.status) {
        case Engine::JsonFile::Status::Missing:
            error = path.string() + ": cannot be opened: there is no such file";
            return false;
        case Engine::JsonFile::Status::Corrupt:
            error =
                read.unreadable ? read.error : path.string() + ": not valid JSON: " + read.error;
            return false;
        case Engine::JsonFile::Status::Ok:
            break;
    }
    value = std::move(read.value);
    return true;
}

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Letters are single characters, which may take several bytes (the parser has already checked
// the encoding).
bool IsOneCharacter(const std::string& text) {
    return SplitUtf8(text).size() == 1;
}

std::string Quoted(const std::string& text) {
    return DumpCompact(nlohmann::json(text));
}

bool CheckCellSize(const AssetFile& file, float cellSize, std::string& error) {
    if (!(cellSize > 0.0f)) {
        return file.Fail({Member("CellSize")}, "is " + Number(cellSize) + ", expected more than 0",
                         error);
    }
    return true;
}

bool LoadLevels(const std::filesystem::path& path, std::vector<std::shared_ptr<LevelData>>& levels,
                std::string& error) {
    const AssetFile file{path.string(), "levels"};
    nlohmann::json json;
    if (!ReadJsonFile(path, json, error)) {
        return false;
    }
    if (!json.is_array()) {
        return file.Fail({}, "expected an array of levels", error);
    }
    if (json.empty()) {
        return file.Fail({}, "is empty, expected at least one level", error);
    }
    levels.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
        auto level = std::make_shared<LevelData>();
        JsonReadError readError;
        if (!FromJson(json[i], *level, readError)) {
            readError.Prepend(Position(i));
            return file.Fail(readError, error);
        }
        const int total = level->LevelDatas.TotalLetterCount;
        if (total <= 0) {
            return file.Fail({Position(i), Member("LevelDatas"), Member("TotalLetterCount")},
                             "is " + std::to_string(total) + ", expected more than 0", error);
        }
        levels.push_back(std::move(level));
    }
    return true;
}

bool LoadBoard(const std::filesystem::path& path, GridData& board, std::string& error) {
    const AssetFile file{path.string(), "GridData"};
    nlohmann::json json;
    if (!ReadJsonFile(path, json, error)) {
        return false;
    }
    JsonReadError readError;
    if (!FromJson(json, board, readError)) {
        return file.Fail(readError, error);
    }
    if (!CheckCellSize(file, board.CellSize, error)) {
        return false;
    }
    const DealingGrid& grid = board.dealingGrid;
    const Step gridStep = Member("dealingGrid");
    if (grid.Row < 0) {
        return file.Fail({gridStep, Member("Row")},
                         "is " + std::to_string(grid.Row) + ", expected 0 or more", error);
    }
    if (grid.Column < 0) {
        return file.Fail({gridStep, Member("Column")},
                         "is " + std::to_string(grid.Column) + ", expected 0 or more", error);
    }
    // The board creates Row x Column cells and gives each record to the cell at its position.
    const std::int64_t cellCount = static_cast<std::int64_t>(grid.Row) * grid.Column;
    if (static_cast<std::int64_t>(grid.DealWordCards.size()) > cellCount) {
        return file.Fail({gridStep, Member("DealWordCards")},
                         "has " + std::to_string(grid.DealWordCards.size()) +
                             " records, more than Row x Column = " + std::to_string(cellCount),
                         error);
    }
    for (std::size_t i = 0; i < grid.DealWordCards.size(); ++i) {
        const DealWordCard& card = grid.DealWordCards[i];
        const Step cardStep = Position(i);
        const Step listStep = Member("DealWordCards");
        if (card.Index < 0 || static_cast<std::size_t>(card.Index) != i) {
            return file.Fail(
                {gridStep, listStep, cardStep, Member("Index")},
                "is " + std::to_string(card.Index) + ", expected its position " + std::to_string(i),
                error);
        }
        for (std::size_t k = 0; k < card.LinkedLetters.size(); ++k) {
            if (!IsOneCharacter(card.LinkedLetters[k])) {
                return file.Fail(
                    {gridStep, listStep, cardStep, Member("LinkedLetters"), Position(k)},
                    "is " + Quoted(card.LinkedLetters[k]) + ", expected one character", error);
            }
        }
    }
    return true;
}

bool LoadWordArea(const std::filesystem::path& path, WordAreaData& wordArea, std::string& error) {
    const AssetFile file{path.string(), "WordAreaData"};
    nlohmann::json json;
    if (!ReadJsonFile(path, json, error)) {
        return false;
    }
    JsonReadError readError;
    if (!FromJson(json, wordArea, readError)) {
        return file.Fail(readError, error);
    }
    if (!CheckCellSize(file, wordArea.CellSize, error)) {
        return false;
    }
    const WordAreaGrid& grid = wordArea.wordAreaGrid;
    const Step gridStep = Member("wordAreaGrid");
    // The slots stand in one line, and Column places that line.
    if (grid.Row != 1) {
        return file.Fail({gridStep, Member("Row")},
                         "is " + std::to_string(grid.Row) + ", expected 1", error);
    }
    if (grid.Column < 0 || static_cast<std::size_t>(grid.Column) != grid.WordAreaCards.size()) {
        return file.Fail({gridStep, Member("Column")},
                         "is " + std::to_string(grid.Column) + ", expected the number of slots " +
                             std::to_string(grid.WordAreaCards.size()),
                         error);
    }
    for (std::size_t i = 0; i < grid.WordAreaCards.size(); ++i) {
        const WordAreaCard& card = grid.WordAreaCards[i];
        const Step cardStep = Position(i);
        const Step listStep = Member("WordAreaCards");
        if (card.Index < 0 || static_cast<std::size_t>(card.Index) != i) {
            return file.Fail(
                {gridStep, listStep, cardStep, Member("Index")},
                "is " + std::to_string(card.Index) + ", expected its position " + std::to_string(i),
                error);
        }
        if (!card.Letter.empty() && !IsOneCharacter(card.Letter)) {
            return file.Fail({gridStep, listStep, cardStep, Member("Letter")},
                             "is " + Quoted(card.Letter) + ", expected empty or one character",
                             error);
        }
    }
    return true;
}

bool LoadSceneValues(const std::filesystem::path& path, nlohmann::json& values,
                     std::string& error) {
    const AssetFile file{path.string(), "scene values"};
    if (!ReadJsonFile(path, values, error)) {
        return false;
    }
    if (!values.is_object()) {
        return file.Fail({}, "expected an object", error);
    }
    return true;
}

}  // namespace

bool GameAssetLoader::Load(const std::filesystem::path& assetDir, GameAssets& assets,
                           std::string& error) {
    GameAssets loaded;
    loaded.gridData = std::make_shared<GridData>();
    loaded.wordAreaData = std::make_shared<WordAreaData>();
    if (!LoadLevels(assetDir / "levels.json", loaded.levels, error) ||
        !LoadBoard(assetDir / "board.json", *loaded.gridData, error) ||
        !LoadWordArea(assetDir / "wordarea.json", *loaded.wordAreaData, error) ||
        !LoadSceneValues(assetDir / "scene.json", loaded.sceneValues, error)) {
        return false;
    }
    error.clear();
    assets = std::move(loaded);
    return true;
}

}  // namespace Zephyrtiles
