#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordFields.h"

namespace Zephyrtiles {

// Where reading a record from JSON went wrong: the steps from the top value down to the bad one
// (member names and list positions) and what was wrong there.
struct JsonReadError {
    struct Step {
        std::string member;  // empty: a list position
        std::size_t index = 0;

        static Step Member(const char* name) { return Step{name, 0}; }
        static Step Position(std::size_t index) { return Step{std::string(), index}; }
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

// Writing: every field under its name. Dump with DumpCompact.
template <FieldRecord Record>
nlohmann::json ToJson(const Record& record);
template <FieldRecord Record>
nlohmann::json ToJson(const std::vector<Record>& records);

// Compact text; never throws (text that is not UTF-8 is written with replacement characters).
std::string DumpCompact(const nlohmann::json& value);

// Reading by member name into a freshly constructed record: members missing from the JSON keep
// the construction defaults, unknown members are ignored, a null string or list reads as empty
// and a null record as a new one. The top value must be an object (an array for a list).
// On a wrong type the result is false, out is left as it was and the error says where.
template <FieldRecord Record>
bool FromJson(const nlohmann::json& json, Record& out, JsonReadError& error);
template <FieldRecord Record>
bool FromJson(const nlohmann::json& json, std::vector<Record>& out, JsonReadError& error);

// The same, with the error as one line: "DealWordCards[3].LinkedLetters[0]: expected a string".
template <class Out>
bool FromJson(const nlohmann::json& json, Out& out, std::string& error);

namespace RecordJsonDetail {

template <class T>
nlohmann::json Value(const T& value) {
    if constexpr (FieldRecord<T>) {
        return ToJson(value);
    } else {
        return nlohmann::json(value);
    }
}

template <class T>
nlohmann::json Value(const std::vector<T>& list) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& entry : list) {
        array.push_back(Value(entry));
    }
    return array;
}

// Reads values into records while keeping the path to the value being read, so that the first
// wrong type can be reported where it stands.
class Reader {
public:
    explicit Reader(JsonReadError& error) : _error(error) {}

    bool Fail(std::string what);

    bool Read(const nlohmann::json& value, int& out);
    bool Read(const nlohmann::json& value, float& out);
    bool Read(const nlohmann::json& value, bool& out);
    bool Read(const nlohmann::json& value, std::string& out);

    template <class T>
    bool Read(const nlohmann::json& value, std::vector<T>& out) {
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

    // A record is an object; null stands for a new record, whose fields keep their defaults.
    template <FieldRecord Record>
    bool Read(const nlohmann::json& value, Record& out) {
        if (value.is_null()) {
            return true;
        }
        if (!value.is_object()) {
            return Fail("expected an object");
        }
        return std::apply(
            [&](const auto&... field) {
                return (Member(value, field.name, out.*field.member) && ...);
            },
            RecordFields<Record>::fields);
    }

private:
    template <class T>
    bool Member(const nlohmann::json& object, const char* name, T& field) {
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

// The top value must be of the shape asked for; a null top value is not a record.
template <class Out>
bool ReadTop(const nlohmann::json& value, Out& out, JsonReadError& error, bool isArray) {
    error = JsonReadError{};
    Reader reader(error);
    if (isArray ? !value.is_array() : !value.is_object()) {
        return reader.Fail(isArray ? "expected an array" : "expected an object");
    }
    Out read{};
    if (!reader.Read(value, read)) {
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace RecordJsonDetail

template <FieldRecord Record>
nlohmann::json ToJson(const Record& record) {
    nlohmann::json object = nlohmann::json::object();
    std::apply(
        [&](const auto&... field) {
            ((object[field.name] = RecordJsonDetail::Value(record.*field.member)), ...);
        },
        RecordFields<Record>::fields);
    return object;
}

template <FieldRecord Record>
nlohmann::json ToJson(const std::vector<Record>& records) {
    return RecordJsonDetail::Value(records);
}

template <FieldRecord Record>
bool FromJson(const nlohmann::json& json, Record& out, JsonReadError& error) {
    return RecordJsonDetail::ReadTop(json, out, error, false);
}

template <FieldRecord Record>
bool FromJson(const nlohmann::json& json, std::vector<Record>& out, JsonReadError& error) {
    return RecordJsonDetail::ReadTop(json, out, error, true);
}

template <class Out>
bool FromJson(const nlohmann::json& json, Out& out, std::string& error) {
    JsonReadError detail;
    if (!FromJson(json, out, detail)) {
        error = detail.Message();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace Zephyrtiles
