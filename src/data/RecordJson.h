#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DealWordCard.h"
#include "data/DealingGrid.h"
#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/LevelDatas.h"
#include "data/LevelWords.h"
#include "data/WordAreaCard.h"
#include "data/WordAreaData.h"
#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// Where reading a record from JSON went wrong: the steps from the top value down to the bad one
// (member names and list positions) and what was wrong there.
struct JsonReadError {
    struct Step {
        std::string member;  // empty: a list position
        std::size_t index = 0;
    };

    std::vector<Step> path;
    std::string what;

    // "DealWordCards[3].LinkedLetters[0]"; a leading list position reads "[2].LevelWords[0]".
    std::string Path(std::size_t from = 0) const;
    // The record that holds the bad field, "DealWordCards[3]", and the field, "LinkedLetters[0]".
    // An empty path names the top value; root stands for it, and leads a path that starts with
    // a list position ("levels" gives "levels[2].LevelDatas").
    std::string Record(std::string_view root) const;
    std::string Field() const;
    // "<record>, field <field>: <what>", or "<record>: <what>" when the top value or a list entry
    // itself is bad.
    std::string Describe(std::string_view root) const;
    // "DealWordCards[3].LinkedLetters[0]: expected a string".
    std::string Message() const;

    void Prepend(Step step);
};

// Writing: every member, named as its field. Dump with DumpCompact.
nlohmann::json ToJson(const LevelWords& record);
nlohmann::json ToJson(const LevelDatas& record);
nlohmann::json ToJson(const std::vector<LevelDatas>& records);
nlohmann::json ToJson(const LevelData& record);
nlohmann::json ToJson(const DealWordCard& record);
nlohmann::json ToJson(const DealingGrid& record);
nlohmann::json ToJson(const GridData& record);
nlohmann::json ToJson(const WordAreaCard& record);
nlohmann::json ToJson(const WordAreaGrid& record);
nlohmann::json ToJson(const WordAreaData& record);

// Compact text; never throws (text that is not UTF-8 is written with replacement characters).
std::string DumpCompact(const nlohmann::json& value);

// Reading by member name into a freshly constructed record: members missing from the JSON keep
// the construction defaults, unknown members are ignored, a null string or list reads as empty
// and a null record as a new one. The top value must be an object (an array for the list).
// On a wrong type the result is false, out is left as it was and the error says where.
bool FromJson(const nlohmann::json& json, LevelWords& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, LevelDatas& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, std::vector<LevelDatas>& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, LevelData& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, DealWordCard& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, DealingGrid& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, GridData& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, WordAreaCard& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, WordAreaGrid& out, JsonReadError& error);
bool FromJson(const nlohmann::json& json, WordAreaData& out, JsonReadError& error);

// The same, with the error as one line: "DealWordCards[3].LinkedLetters[0]: expected a string".
bool FromJson(const nlohmann::json& json, LevelWords& out, std::string& error);
bool FromJson(const nlohmann::json& json, LevelDatas& out, std::string& error);
bool FromJson(const nlohmann::json& json, std::vector<LevelDatas>& out, std::string& error);
bool FromJson(const nlohmann::json& json, LevelData& out, std::string& error);
bool FromJson(const nlohmann::json& json, DealWordCard& out, std::string& error);
bool FromJson(const nlohmann::json& json, DealingGrid& out, std::string& error);
bool FromJson(const nlohmann::json& json, GridData& out, std::string& error);
bool FromJson(const nlohmann::json& json, WordAreaCard& out, std::string& error);
bool FromJson(const nlohmann::json& json, WordAreaGrid& out, std::string& error);
bool FromJson(const nlohmann::json& json, WordAreaData& out, std::string& error);

}  // namespace Zephyrtiles
