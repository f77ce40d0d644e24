#include "data/RecordJson.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Zephyrtiles {

using nlohmann::json;

// ---- Error paths

std::string JsonReadError::Path(std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) {
        if (path[i].member.empty()) {
            text += "[" + std::to_string(path[i].index) + "]";
        } else {
            if (!text.empty()) {
                text += ".";
            }
            text += path[i].member;
        }
    }
    return text;
}

namespace {

// The field is the last member name with the list positions after it; everything before it is
// the record that holds the field. Without any member name the whole path is the record.
std::size_t FieldStart(const std::vector<JsonReadError::Step>& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (!path[i - 1].member.empty()) {
            return i - 1;
        }
    }
    return path.size();
}

}  // namespace

std::string JsonReadError::Record(std::string_view root) const {
    JsonReadError record;
    record.path.assign(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(FieldStart(path)));
    if (record.path.empty()) {
        return std::string(root);
    }
    if (record.path.front().member.empty()) {
        return std::string(root) + record.Path();
    }
    return record.Path();
}

std::string JsonReadError::Field() const {
    return Path(FieldStart(path));
}

std::string JsonReadError::Describe(std::string_view root) const {
    const std::string field = Field();
    if (field.empty()) {
        return Record(root) + ": " + what;
    }
    return Record(root) + ", field " + field + ": " + what;
}

std::string JsonReadError::Message() const {
    if (path.empty()) {
        return what;
    }
    return Path() + ": " + what;
}

void JsonReadError::Prepend(Step step) {
    path.insert(path.begin(), std::move(step));
}

// ---- Writing

json ToJson(const LevelWords& record) {
    return json{{"Word", record.Word}, {"IsFind", record.IsFind}};
}

json ToJson(const LevelDatas& record) {
    json words = json::array();
    for (const auto& word : record.LevelWords) {
        words.push_back(ToJson(word));
    }
    return json{{"LevelIndex", record.LevelIndex},
                {"TotalLetterCount", record.TotalLetterCount},
                {"CompletedCount", record.CompletedCount},
                {"HammerCurrentUseCount", record.HammerCurrentUseCount},
                {"ExtraHammerUseCount", record.ExtraHammerUseCount},
                {"CurrentLetterCount", record.CurrentLetterCount},
                {"ExtraLetterUseCount", record.ExtraLetterUseCount},
                {"StartBefore", record.StartBefore},
                {"LevelWords", std::move(words)}};
}

json ToJson(const std::vector<LevelDatas>& records) {
    json list = json::array();
    for (const auto& record : records) {
        list.push_back(ToJson(record));
    }
    return list;
}

json ToJson(const LevelData& record) {
    return json{{"LevelDatas", ToJson(record.LevelDatas)}};
}

json ToJson(const DealWordCard& record) {
    return json{{"Name", record.Name},
                {"Index", record.Index},
                {"IsActive", record.IsActive},
                {"IsLock", record.IsLock},
                {"LinkedLetters", record.LinkedLetters},
                {"Row", record.Row},
                {"Column", record.Column},
                {"LockCoinAmount", record.LockCoinAmount}};
}

json ToJson(const DealingGrid& record) {
    json cards = json::array();
    for (const auto& card : record.DealWordCards) {
        cards.push_back(ToJson(card));
    }
    return json{
        {"Row", record.Row}, {"Column", record.Column}, {"DealWordCards", std::move(cards)}};
}

json ToJson(const GridData& record) {
    return json{{"CellSize", record.CellSize}, {"dealingGrid", ToJson(record.dealingGrid)}};
}

json ToJson(const WordAreaCard& record) {
    return json{{"Name", record.Name},
                {"Index", record.Index},
                {"IsActive", record.IsActive},
                {"IsLock", record.IsLock},
                {"LockLevelCount", record.LockLevelCount},
                {"IsFull", record.IsFull},
                {"Row", record.Row},
                {"Column", record.Column},
                {"Letter", record.Letter}};
}

json ToJson(const WordAreaGrid& record) {
    json cards = json::array();
    for (const auto& card : record.WordAreaCards) {
        cards.push_back(ToJson(card));
    }
    return json{
        {"Row", record.Row}, {"Column", record.Column}, {"WordAreaCards", std::move(cards)}};
}

json ToJson(const WordAreaData& record) {
    return json{{"CellSize", record.CellSize}, {"wordAreaGrid", ToJson(record.wordAreaGrid)}};
}

std::string DumpCompact(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---- Reading

namespace {

// Reads values into records while keeping the path to the value being read, so that the first
// wrong type can be reported where it stands.
class Reader {
public:
    explicit Reader(JsonReadError& error) : _error(error) {}

    bool Fail(std::string what) {
        _error.path = _path;
        _error.what = std::move(what);
        return false;
    }

    bool Read(const json& value, int& out) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(INT_MAX)) {
                return Fail("is " + value.dump() + ", out of the integer range");
            }
            out = static_cast<int>(number);
            return true;
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number < INT_MIN || number > INT_MAX) {
                return Fail("is " + value.dump() + ", out of the integer range");
            }
            out = static_cast<int>(number);
            return true;
        }
        if (value.is_number_float()) {
            // Writers that store every number as a float still mean an integer by 3.0.
            const double number = value.get<double>();
            if (std::trunc(number) != number) {
                return Fail("expected an integer");
            }
            if (number < static_cast<double>(INT_MIN) || number > static_cast<double>(INT_MAX)) {
                return Fail("is " + value.dump() + ", out of the integer range");
            }
            out = static_cast<int>(number);
            return true;
        }
        return Fail("expected an integer");
    }

    bool Read(const json& value, float& out) {
        if (!value.is_number()) {
            return Fail("expected a number");
        }
        const double number = value.get<double>();
        if (std::fabs(number) > static_cast<double>(FLT_MAX)) {
            return Fail("is " + value.dump() + ", out of the float range");
        }
        out = static_cast<float>(number);
        return true;
    }

    bool Read(const json& value, bool& out) {
        if (!value.is_boolean()) {
            return Fail("expected true or false");
        }
        out = value.get<bool>();
        return true;
    }

    bool Read(const json& value, std::string& out) {
        if (value.is_null()) {
            out.clear();
            return true;
        }
        if (!value.is_string()) {
            return Fail("expected a string");
        }
        out = value.get<std::string>();
        return true;
    }

    template <class T>
    bool Read(const json& value, std::vector<T>& out) {
        out.clear();
        if (value.is_null()) {
            return true;
        }
        if (!value.is_array()) {
            return Fail("expected an array");
        }
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            _path.push_back({std::string(), i});
            const bool ok = Read(value[i], out[i]);
            _path.pop_back();
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    bool Read(const json& value, LevelWords& out) {
        return Record(value) && Member(value, "Word", out.Word) &&
               Member(value, "IsFind", out.IsFind);
    }

    bool Read(const json& value, LevelDatas& out) {
        return Record(value) && Member(value, "LevelIndex", out.LevelIndex) &&
               Member(value, "TotalLetterCount", out.TotalLetterCount) &&
               Member(value, "CompletedCount", out.CompletedCount) &&
               Member(value, "HammerCurrentUseCount", out.HammerCurrentUseCount) &&
               Member(value, "ExtraHammerUseCount", out.ExtraHammerUseCount) &&
               Member(value, "CurrentLetterCount", out.CurrentLetterCount) &&
               Member(value, "ExtraLetterUseCount", out.ExtraLetterUseCount) &&
               Member(value, "StartBefore", out.StartBefore) &&
               Member(value, "LevelWords", out.LevelWords);
    }

    bool Read(const json& value, LevelData& out) {
        return Record(value) && Member(value, "LevelDatas", out.LevelDatas);
    }

    bool Read(const json& value, DealWordCard& out) {
        return Record(value) && Member(value, "Name", out.Name) &&
               Member(value, "Index", out.Index) && Member(value, "IsActive", out.IsActive) &&
               Member(value, "IsLock", out.IsLock) &&
               Member(value, "LinkedLetters", out.LinkedLetters) && Member(value, "Row", out.Row) &&
               Member(value, "Column", out.Column) &&
               Member(value, "LockCoinAmount", out.LockCoinAmount);
    }

    bool Read(const json& value, DealingGrid& out) {
        return Record(value) && Member(value, "Row", out.Row) &&
               Member(value, "Column", out.Column) &&
               Member(value, "DealWordCards", out.DealWordCards);
    }

    bool Read(const json& value, GridData& out) {
        return Record(value) && Member(value, "CellSize", out.CellSize) &&
               Member(value, "dealingGrid", out.dealingGrid);
    }

    bool Read(const json& value, WordAreaCard& out) {
        return Record(value) && Member(value, "Name", out.Name) &&
               Member(value, "Index", out.Index) && Member(value, "IsActive", out.IsActive) &&
               Member(value, "IsLock", out.IsLock) &&
               Member(value, "LockLevelCount", out.LockLevelCount) &&
               Member(value, "IsFull", out.IsFull) && Member(value, "Row", out.Row) &&
               Member(value, "Column", out.Column) && Member(value, "Letter", out.Letter);
    }

    bool Read(const json& value, WordAreaGrid& out) {
        return Record(value) && Member(value, "Row", out.Row) &&
               Member(value, "Column", out.Column) &&
               Member(value, "WordAreaCards", out.WordAreaCards);
    }

    bool Read(const json& value, WordAreaData& out) {
        return Record(value) && Member(value, "CellSize", out.CellSize) &&
               Member(value, "wordAreaGrid", out.wordAreaGrid);
    }

private:
    // A record is an object; null stands for a new record, whose members then keep their
    // defaults because no member is found in it.
    bool Record(const json& value) {
        return value.is_object() || value.is_null() || Fail("expected an object");
    }

    template <class T>
    bool Member(const json& object, const char* name, T& field) {
        if (!object.is_object()) {
            return true;
        }
        const auto found = object.find(name);
        if (found == object.end()) {
            return true;
        }
        _path.push_back({name, 0});
        const bool ok = Read(*found, field);
        _path.pop_back();
        return ok;
    }

    JsonReadError& _error;
    std::vector<JsonReadError::Step> _path;
};

template <class T>
bool ReadTop(const json& value, T& out, JsonReadError& error) {
    error = JsonReadError{};
    Reader reader(error);
    if (!value.is_object()) {
        return reader.Fail("expected an object");
    }
    T record{};
    if (!reader.Read(value, record)) {
        return false;
    }
    out = std::move(record);
    return true;
}

template <class T>
bool ReadTop(const json& value, T& out, std::string& error) {
    JsonReadError detail;
    if (!ReadTop(value, out, detail)) {
        error = detail.Message();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace

bool FromJson(const json& value, LevelWords& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, LevelDatas& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, LevelData& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, DealWordCard& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, DealingGrid& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, GridData& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaCard& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaGrid& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaData& out, JsonReadError& error) {
    return ReadTop(value, out, error);
}

bool FromJson(const json& value, std::vector<LevelDatas>& out, JsonReadError& error) {
    error = JsonReadError{};
    Reader reader(error);
    if (!value.is_array()) {
        return reader.Fail("expected an array");
    }
    std::vector<LevelDatas> records;
    if (!reader.Read(value, records)) {
        return false;
    }
    out = std::move(records);
    return true;
}

bool FromJson(const json& value, LevelWords& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, LevelDatas& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, LevelData& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, DealWordCard& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, DealingGrid& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, GridData& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaCard& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaGrid& out, std::string& error) {
    return ReadTop(value, out, error);
}
bool FromJson(const json& value, WordAreaData& out, std::string& error) {
    return ReadTop(value, out, error);
}

bool FromJson(const json& value, std::vector<LevelDatas>& out, std::string& error) {
    JsonReadError detail;
    if (!FromJson(value, out, detail)) {
        error = detail.Message();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace Zephyrtiles
