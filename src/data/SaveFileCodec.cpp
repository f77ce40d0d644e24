#include "data/SaveFileCodec.h"

#include <algorithm>

#include "data/RecordJson.h"

namespace Zephyrtiles {

std::string EncodeLevels(const std::vector<std::shared_ptr<LevelData>>& levels) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& level : levels) {
        // An empty entry still takes its position, so that later records stay with their levels.
        list.push_back(ToJson(level ? level->LevelDatas : LevelDatas{}));
    }
    return DumpCompact(list);
}

std::string EncodeDealingGrid(const DealingGrid& grid) {
    return DumpCompact(ToJson(grid));
}

std::string EncodeWordAreaGrid(const WordAreaGrid& grid) {
    return DumpCompact(ToJson(grid));
}

bool DecodeLevels(const nlohmann::json& json, std::vector<LevelDatas>& out, std::string& error) {
    if (!json.is_array()) {
        error = "expected an array of level records";
        return false;
    }
    JsonReadError detail;
    if (!FromJson(json, out, detail)) {
        // The first step is the record's position in the file.
        error = "record " + std::to_string(detail.path.front().index);
        const std::string field = detail.Path(1);
        if (!field.empty()) {
            error += ", field " + field;
        }
        error += ": " + detail.what;
        return false;
    }
    error.clear();
    return true;
}

bool DecodeDealingGrid(const nlohmann::json& json, DealingGrid& out, std::string& error) {
    JsonReadError detail;
    if (!FromJson(json, out, detail)) {
        error = detail.Describe("DealingGrid");
        return false;
    }
    error.clear();
    return true;
}

bool DecodeWordAreaGrid(const nlohmann::json& json, WordAreaGrid& out, std::string& error) {
    JsonReadError detail;
    if (!FromJson(json, out, detail)) {
        error = detail.Describe("WordAreaGrid");
        return false;
    }
    error.clear();
    return true;
}

void ApplyLevels(const std::vector<LevelDatas>& loaded,
                 std::vector<std::shared_ptr<LevelData>>& levels) {
    const std::size_t count = std::min(loaded.size(), levels.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (levels[i]) {
            levels[i]->LevelDatas = loaded[i];
        }
    }
}

}  // namespace Zephyrtiles
