/*
 * Turns level records and the two grids into compact JSON text, and turns parsed JSON back into
 * checked values. The level and grid decoders read into a local value, check it against the
 * authored or made counterpart, and hand it over only when every check has passed; otherwise the
 * first failure becomes the error text. The saved level and format version sit beside a grid's own
 * members and have their own readers. Level records carry no key to their level but their place in
 * the array, so encoding, decoding and ApplyLevels all rely on the same list order.
 */
#include "data/SaveFileCodec.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/RecordChecks.h"
#include "data/RecordJson.h"
#include "platform/storage/JsonFile.h"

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

namespace {

template <typename Grid>
std::string EncodeGridForLevel(const Grid& grid, int level) {
    // The two extra members are set after the grid's own, so a grid field named Level or Version
    // would be overwritten here.
    nlohmann::json json = ToJson(grid);
    json[kSavedForLevelMember] = level;
    json[kFormatVersionMember] = kSaveFormatVersion;
    return DumpCompact(json);
}

}  // namespace

std::string EncodeDealingGridForLevel(const DealingGrid& grid, int level) {
    return EncodeGridForLevel(grid, level);
}

std::string EncodeWordAreaGridForLevel(const WordAreaGrid& grid, int level) {
    return EncodeGridForLevel(grid, level);
}

bool DecodeFormatVersion(const nlohmann::json& json, const char* root, std::uint64_t& version,
                         std::string& error) {
    if (std::string why;
        !Engine::JsonFile::FormatVersion(json, kFormatVersionMember, version, why)) {
        error = std::string(root) + ", field " + kFormatVersionMember + ": " + why;
        return false;
    }
    error.clear();
    return true;
}

bool DecodeSavedForLevel(const nlohmann::json& json, const char* root, std::optional<int>& level,
                         std::string& error) {
    // Cleared before anything is read, so neither a missing member nor a refused one leaves a
    // level from an earlier call.
    level.reset();
    error.clear();
    // A top value that is no object is the grid decoder's to refuse.
    if (!json.is_object() || !json.contains(kSavedForLevelMember))
        return true;
    const nlohmann::json& member = json[kSavedForLevelMember];
    // The unsigned case comes first because the library also counts unsigned values as integers:
    // 18446744073709551615 read as a signed 64-bit value would become -1 and pass. A number with a
    // fraction part, even 3.0, is neither kind and is refused.
    const bool fits = member.is_number_unsigned()
                          ? member.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : member.is_number_integer() &&
                                member.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                member.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        error = std::string(root) + ", field " + kSavedForLevelMember +
                ": expected a whole number from -2147483648 to 2147483647";
        return false;
    }
    level = member.get<int>();
    return true;
}

namespace {

// "record 2, field LevelWords[0].Word: expected a string": the first step is the record's
// position in the file.
std::string DescribeLevelRecord(const JsonReadError& detail) {
    // Needs a path with at least one step, the record's. The index counts from 0, so "record 2" is
    // the third one.
    std::string error = "record " + std::to_string(detail.path.front().index);
    const std::string field = detail.Path(1);
    // Empty when the record itself is at fault and not one of its fields; the text is then just
    // "record 2: ...".
    if (!field.empty())
        error += ", field " + field;
    return error + ": " + detail.what;
}

// A grid read back is used only when it fits the layout that the cells or slots are built from
// and keeps the rules of a grid; out is untouched otherwise.
template <typename Grid, typename CheckGrid>
bool DecodeGrid(const nlohmann::json& json, const Grid& layout, CheckGrid check, const char* root,
                Grid& out, std::string& error) {
    Grid loaded;
    JsonReadError detail;
    // Evaluation stops at the first failure, so detail describes that one alone, and check only
    // sees a grid that was read and fits the layout.
    if (!FromJson(json, loaded, detail) || !CheckFitsLayout(loaded, layout, detail) ||
        !check(loaded, detail)) {
        error = detail.Describe(root);
        return false;
    }
    out = std::move(loaded);
    error.clear();
    return true;
}

// A stack written as null is not one the game wrote; reading it as empty would drop its cards.
bool CheckStacksWritten(const nlohmann::json& json, JsonReadError& error) {
    // Looks at the raw JSON because the grid read from it no longer shows whether an empty stack
    // was written as null.
    const auto cards = json.find("DealWordCards");
    if (cards == json.end() || !cards->is_array())
        return true;
    for (std::size_t i = 0; i < cards->size(); ++i) {
        const nlohmann::json& card = (*cards)[i];
        if (card.is_object() && card.contains("LinkedLetters") && card["LinkedLetters"].is_null()) {
            // For i = 3 the steps lead to LinkedLetters of DealWordCards[3].
            error.path = {{"DealWordCards", 0}, {std::string(), i}, {"LinkedLetters", 0}};
            error.what = "is null, expected a list of letters";
            return false;
        }
    }
    return true;
}

}  // namespace

bool DecodeLevels(const nlohmann::json& json, const std::vector<LevelDatas>& authored,
                  const LevelRecordLimits& limits, std::vector<LevelDatas>& out,
                  std::string& error) {
    if (!json.is_array()) {
        error = "expected an array of level records";
        return false;
    }
    std::vector<LevelDatas> loaded;
    JsonReadError detail;
    if (!FromJson(json, loaded, detail)) {
        error = DescribeLevelRecord(detail);
        return false;
    }
    // Stops at the shorter list: with 5 saved and 3 authored records, 0 to 2 are checked, and 3
    // and 4 are cut off below. All 5 must still be readable, since FromJson takes the whole array.
    for (std::size_t i = 0; i < loaded.size() && i < authored.size(); ++i) {
        // The level's own values, whatever a save says: a saved total could never be reached.
        loaded[i].LevelIndex = authored[i].LevelIndex;
        // Set before the check, so the record is judged by the authored total.
        loaded[i].TotalLetterCount = authored[i].TotalLetterCount;
        if (!CheckSavedLevelRecord(loaded[i], authored[i], limits, detail)) {
            // The check knows only the record's own fields; the position goes in front because
            // DescribeLevelRecord takes the first step as the record.
            detail.Prepend(JsonReadError::Step{std::string(), i});
            error = DescribeLevelRecord(detail);
            return false;
        }
    }
    // Unchecked, and no level would take them.
    if (loaded.size() > authored.size())
        loaded.resize(authored.size());
    out = std::move(loaded);
    error.clear();
    return true;
}

std::optional<LevelDatas> DecodeMadeLevel(const nlohmann::json& json, std::size_t position,
                                          const LevelDatas& made, const LevelRecordLimits& limits,
                                          std::string& error) {
    error.clear();
    // An array of 40 records has none at position 40, which means nothing saved yet and is no
    // error.
    if (!json.is_array() || json.size() <= position)
        return std::nullopt;
    LevelDatas saved;
    JsonReadError detail;
    // A failed read does not return here: without a readable index and words the record can't be
    // matched to a level, so it skips that test and is reported at the end.
    const bool read = FromJson(json[position], saved, detail);
    // Only the level's own record can hold its progress; an earlier one is simply over.
    const auto wordsOf = [](const LevelDatas& record) {
        std::vector<std::string> words;
        for (const LevelWords& word : record.LevelWords) words.push_back(word.Word);
        return words;
    };
    // Words are compared in order, so the same words in another order count as another level.
    if (read && (saved.LevelIndex != made.LevelIndex || wordsOf(saved) != wordsOf(made)))
        return std::nullopt;
    if (read) {
        saved.TotalLetterCount = made.TotalLetterCount;
        if (CheckSavedLevelRecord(saved, made, limits, detail))
            return saved;
    }
    detail.Prepend(JsonReadError::Step{std::string(), position});
    error = DescribeLevelRecord(detail);
    return std::nullopt;
}

bool DecodeDealingGrid(const nlohmann::json& json, const DealingGrid& layout, DealingGrid& out,
                       std::string& error) {
    const auto check = [&json](const DealingGrid& grid, JsonReadError& detail) {
        return CheckStacksWritten(json, detail) && CheckDealingGrid(grid, detail);
    };
    return DecodeGrid(json, layout, check, "DealingGrid", out, error);
}

bool DecodeWordAreaGrid(const nlohmann::json& json, const WordAreaGrid& layout, WordAreaGrid& out,
                        std::string& error) {
    return DecodeGrid(json, layout, CheckWordAreaGrid, "WordAreaGrid", out, error);
}

void ApplyLevels(const std::vector<LevelDatas>& loaded,
                 std::vector<std::shared_ptr<LevelData>>& levels) {
    // The shorter list sets the count, so neither is read past its end.
    const std::size_t count = std::min(loaded.size(), levels.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A null entry takes no record but still uses up its position, matching the empty record
        // EncodeLevels writes for it.
        if (levels[i]) {
            levels[i]->LevelDatas = loaded[i];
        }
    }
}

}  // namespace Zephyrtiles
