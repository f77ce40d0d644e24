/*
 * Turns the path of a read error into text, and reads single JSON values into int, float, bool and
 * string for the templates in the header. Reader tracks its place while it descends, and Fail
 * copies that place into the error. The text functions later split the path at its last member
 * name: the record before it, the field from there on.
 */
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
            // A dot goes only between a name and text already written, so starting at step 2 of
            // DealWordCards[3].LinkedLetters[0] gives "LinkedLetters[0]" without a leading dot.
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
    // For DealWordCards[3].LinkedLetters[0] this returns 2, the step of LinkedLetters. The counter
    // runs one above the index because an unsigned one cannot go below 0.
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
    // A path that starts with a position means nothing without the list's name, so root leads it;
    // one that starts with a member name stands alone.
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

// Lets a caller place an error inside a larger value. Steps are added from the innermost outwards.
void JsonReadError::Prepend(Step step) {
    path.insert(path.begin(), std::move(step));
}

// ---- Writing

std::string DumpCompact(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---- Reading single values

namespace RecordJsonDetail {

// The path is copied because the callers pop their steps from _path as they return.
bool Reader::Fail(std::string what) {
    _error.path = _path;
    _error.what = std::move(what);
    return false;
}

bool Reader::Read(const json& value, int& out) {
    // Must come before the signed case, as is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as signed would become -1 and pass.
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
        // Tested before the cast, since converting a double outside the int range is undefined.
        if (number < static_cast<double>(INT_MIN) || number > static_cast<double>(INT_MAX)) {
            return Fail("is " + value.dump() + ", out of the integer range");
        }
        out = static_cast<int>(number);
        return true;
    }
    return Fail("expected an integer");
}

bool Reader::Read(const json& value, float& out) {
    if (!value.is_number()) {
        return Fail("expected a number");
    }
    const double number = value.get<double>();
    // The limit is tested as a double, before narrowing: 1e39 fits a double but not a float.
    if (std::fabs(number) > static_cast<double>(FLT_MAX)) {
        return Fail("is " + value.dump() + ", out of the float range");
    }
    out = static_cast<float>(number);
    return true;
}

bool Reader::Read(const json& value, bool& out) {
    if (!value.is_boolean()) {
        return Fail("expected true or false");
    }
    out = value.get<bool>();
    return true;
}

bool Reader::Read(const json& value, std::string& out) {
    if (value.is_null()) {
        // Null clears the text, whereas a missing member never gets here and keeps its default.
        out.clear();
        return true;
    }
    if (!value.is_string()) {
        return Fail("expected a string");
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace RecordJsonDetail

}  // namespace Zephyrtiles
