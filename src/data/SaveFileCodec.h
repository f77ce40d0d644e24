#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DealingGrid.h"
#include "data/LevelData.h"
#include "data/LevelDatas.h"
#include "data/LevelRecordLimits.h"
#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// The content of the three save files, without the file system: the text to write, the checked
// reading of what was read back, and the hand-over of loaded level records to the level assets.

// Compact JSON: an array of every level's LevelDatas in list order; the board's grid; the
// word area's grid.
std::string EncodeLevels(const std::vector<std::shared_ptr<LevelData>>& levels);
std::string EncodeDealingGrid(const DealingGrid& grid);
std::string EncodeWordAreaGrid(const WordAreaGrid& grid);

// False when the shape is wrong or a record breaks the rules the game is built on (the same
// checks as the authored assets', and a grid must fit the authored layout it replaces), with an
// error naming the record and the field, e.g. "record 2, field LevelWords[0].Word: expected a
// string" or "DealWordCards[3], field LinkedLetters[0]: expected a string". out is then left as
// it was.
// Each level record is checked against the authored level at its position (authored, in playing
// order) and takes that level's LevelIndex and TotalLetterCount; records beyond the authored
// levels are dropped.
bool DecodeLevels(const nlohmann::json& json, const std::vector<LevelDatas>& authored,
                  const LevelRecordLimits& limits, std::vector<LevelDatas>& out,
                  std::string& error);
// The saved record at position of the levels array for the level made for the scene after the
// authored ones (a generated level or the daily puzzle), which every such level shares. It is
// this level's when it names the same LevelIndex and words; else it is an earlier one's, over,
// and none is returned with no error. None with an error when this level's record is broken.
std::optional<LevelDatas> DecodeMadeLevel(const nlohmann::json& json, std::size_t position,
                                          const LevelDatas& made, const LevelRecordLimits& limits,
                                          std::string& error);
// A board cell's LinkedLetters may be missing (an empty stack) but not null: the game always
// writes the stack.
bool DecodeDealingGrid(const nlohmann::json& json, const DealingGrid& layout, DealingGrid& out,
                       std::string& error);
bool DecodeWordAreaGrid(const nlohmann::json& json, const WordAreaGrid& layout, WordAreaGrid& out,
                        std::string& error);

// The format of the save files, under this member of the board's and the word area's objects. The
// levels file is an array, which is version 1 as it always was; a later format that changes it
// writes an object with this member instead. Every file of the set is written together, so the
// board and the word area give the version of the levels file beside them too.
inline constexpr std::uint64_t kSaveFormatVersion = 1;
inline const std::string kFormatVersionMember = "Version";
// The version a save file gives: 1 when it gives none. False, with an error naming the root and
// the field, when the member is there but is not a whole number from 1 up.
bool DecodeFormatVersion(const nlohmann::json& json, const char* root, std::uint64_t& version,
                         std::string& error);

// The saved board and word area name the level they were saved for, by its position in the level
// list (as the "level" preference holds it), in this member beside the grid's own. Files written
// before it was kept have none. The text the game saves carries the format version too.
inline const std::string kSavedForLevelMember = "Level";
std::string EncodeDealingGridForLevel(const DealingGrid& grid, int level);
std::string EncodeWordAreaGridForLevel(const WordAreaGrid& grid, int level);
// Reads that member: level is empty when the file has none. False, with an error naming the root
// and the field, when it is there but not a whole number an int holds.
bool DecodeSavedForLevel(const nlohmann::json& json, const char* root, std::optional<int>& level,
                         std::string& error);

// Records are matched to levels by position; records beyond the last level are dropped and
// levels beyond the last record keep theirs.
void ApplyLevels(const std::vector<LevelDatas>& loaded,
                 std::vector<std::shared_ptr<LevelData>>& levels);

}  // namespace Zephyrtiles
