/*
 * Keeps integers, floats and strings in three static maps under one rule: a key lives in at most
 * one of them. The setters erase a key from the other two maps, and loading refuses or drops a key
 * found in two kinds. Open picks the file and fills the maps; after that the getters and setters
 * touch memory alone, and values reach the disk through Save or a caller that writes Text itself.
 * A bad integer or float makes the whole file unusable, while a bad string costs only itself.
 */
#include "platform/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Debug.h"
#include "platform/storage/JsonFile.h"

namespace Engine {

namespace {

std::string TypeName(const nlohmann::json& value) {
    // Floats are tested first because is_number is true for them too. The library's own type name
    // is just "number" for both, which would not tell a reader why 1.5 was refused as an integer.
    if (value.is_number_float()) {
        return "a fractional number";
    }
    if (value.is_number()) {
        return "an integer";
    }
    const std::string name = value.type_name();
    return (value.is_object() || value.is_array() ? "an " : "a ") + name;
}

// The string values: each one that is not a string, or whose key another kind holds, is reported
// in `ignored` and left out.
void ParseStrings(const nlohmann::json& root, const std::map<std::string, int>& ints,
                  const std::map<std::string, float>& floats,
                  std::map<std::string, std::string>& strings, std::vector<std::string>& ignored) {
    const auto found = root.find("strings");
    if (found == root.end())
        return;
    // A "strings" member of the wrong type loses the strings alone; the numbers already parsed are
    // still used.
    if (!found->is_object()) {
        ignored.push_back("field \"strings\" is " + TypeName(*found) + ", expected an object");
        return;
    }
    for (const auto& [key, value] : found->items()) {
        if (!value.is_string()) {
            ignored.push_back("field \"strings\".\"" + key + "\" is " + TypeName(value) +
                              ", expected a string");
        } else if (ints.count(key) != 0 || floats.count(key) != 0) {
            ignored.push_back("key \"" + key + "\" is in \"strings\" and in another kind");
        } else {
            strings[key] = value.get<std::string>();
        }
    }
}

// Checks the shape of a loaded store and fills the maps; returns why it is unusable, if it is.
std::optional<std::string> Parse(const nlohmann::json& root, std::map<std::string, int>& ints,
                                 std::map<std::string, float>& floats) {
    if (!root.is_object()) {
        return "expected an object with \"ints\" and \"floats\", found " + TypeName(root);
    }
    std::uint64_t version = 1;
    if (std::string why; !JsonFile::FormatVersion(root, PlayerPrefs::kVersionKey, version, why)) {
        // FormatVersion fails only when the member is present, so at() finds it here.
        return "field \"" + PlayerPrefs::kVersionKey + "\" is " +
               TypeName(root.at(PlayerPrefs::kVersionKey)) + ", " + why;
    }
    // Open turns newer files away before it calls Load, so this test serves roots handed to Load
    // directly.
    if (version > PlayerPrefs::kFormatVersion) {
        return "format version " + std::to_string(version) + " is newer than this program reads (" +
               std::to_string(PlayerPrefs::kFormatVersion) + ")";
    }
    if (auto found = root.find("ints"); found != root.end()) {
        if (!found->is_object()) {
            return "field \"ints\" is " + TypeName(*found) + ", expected an object";
        }
        for (const auto& [key, value] : found->items()) {
            if (!value.is_number_integer()) {
                return "field \"ints\".\"" + key + "\" is " + TypeName(value) +
                       ", expected an integer";
            }
            // Unsigned values are compared as unsigned 64-bit, since one above the signed 64-bit
            // range could turn negative if read as signed and seem to fit. 2147483647 passes and
            // 2147483648 is refused; negative numbers take the second branch, down to -2147483648.
            const bool fits =
                value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) {
                return "field \"ints\".\"" + key + "\" is out of range for an integer";
            }
            ints[key] = value.get<int>();
        }
    }
    if (auto found = root.find("floats"); found != root.end()) {
        if (!found->is_object()) {
            return "field \"floats\" is " + TypeName(*found) + ", expected an object";
        }
        for (const auto& [key, value] : found->items()) {
            if (!value.is_number()) {
                return "field \"floats\".\"" + key + "\" is " + TypeName(value) +
                       ", expected a number";
            }
            // Whole numbers are accepted as well. A number can be finite as a double yet too large
            // for a float: 1e39 becomes infinity in the cast and is refused below.
            const auto number = static_cast<float>(value.get<double>());
            if (!std::isfinite(number)) {
                return "field \"floats\".\"" + key + "\" is out of range for a float";
            }
            // This works because "ints" has been read in full by now, whatever the order of the
            // members in the file.
            if (ints.count(key) != 0) {
                return "key \"" + key + "\" is in both \"ints\" and \"floats\"";
            }
            floats[key] = number;
        }
    }
    return std::nullopt;
}

// The double nearest the float's shortest decimal form, so 0.1f is saved as 0.1 rather than
// 0.10000000149011612; it still reads back as exactly the same float.
double ForSaving(float value) {
    // One byte is held back because to_chars writes no terminator and strtod needs one.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (error != std::errc{}) {
        return static_cast<double>(value);
    }
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& folder) {
    _file = FileIn(folder);
    // Reset on each call, so that a newer file in one folder does not block saving after a switch
    // to another.
    _fileIsNewer = false;
    _ints.clear();
    _floats.clear();
    _strings.clear();

    const JsonFile::ReadResult read = JsonFile::Read(_file);
    if (read.status == JsonFile::Status::Missing) {
        return;
    }
    if (read.status == JsonFile::Status::Corrupt) {
        JsonFile::MoveAside(_file, read.error);
        return;
    }
    std::uint64_t version = 1;
    std::string why;
    // A malformed version makes this condition false and falls through to Load, which reports it
    // as a problem, so that file is moved aside. Only a well-formed higher version, such as 2
    // against a supported 1, leaves the file in place.
    if (JsonFile::FormatVersion(read.value, kVersionKey, version, why) &&
        version > kFormatVersion) {
        _fileIsNewer = true;
        Debug::Diagnostic(_file.string() + ": format version " + std::to_string(version) +
                          " is newer than this program reads (" + std::to_string(kFormatVersion) +
                          "); left as it is, unread, and not saved over");
        return;
    }
    if (auto problem = Load(read.value))
        JsonFile::MoveAside(_file, *problem);
}

std::optional<std::string> PlayerPrefs::Load(const nlohmann::json& root) {
    // Cleared before the check, so a rejected root leaves an empty store and not the earlier
    // values. Parsing fills local maps, which keeps a half-read file from showing: if the third
    // integer is bad, the first two are dropped with it.
    _ints.clear();
    _floats.clear();
    _strings.clear();
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    if (auto problem = Parse(root, ints, floats))
        return problem;
    std::map<std::string, std::string> strings;
    std::vector<std::string> ignored;
    // Must follow Parse, as it looks keys up in the filled number maps: when a key is in both
    // "ints" and "strings", the integer stays and the string is left out.
    ParseStrings(root, ints, floats, strings, ignored);
    // Load can run before Open has set a path; the messages then use the plain file name.
    const std::string file = _file.empty() ? "prefs.json" : _file.string();
    for (const std::string& why : ignored) Debug::Diagnostic(file + ": " + why + "; left out");
    _ints = std::move(ints);
    _floats = std::move(floats);
    _strings = std::move(strings);
    return std::nullopt;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    // Only the integer map is searched, with no conversion: a key last set as a float gives the
    // default here, although HasKey is true for it.
    const auto found = _ints.find(key);
    return found != _ints.end() ? found->second : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    // Removing the key from the other kinds keeps it in one map; a saved file with the key in both
    // number maps would be refused as a whole on the next load.
    _floats.erase(key);
    _strings.erase(key);
    _ints[key] = value;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto found = _floats.find(key);
    return found != _floats.end() ? found->second : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN: saving one would write null and lose the whole store on the
    // next start.
    if (!std::isfinite(value)) {
        Debug::Diagnostic("PlayerPrefs: \"" + key + "\": cannot store a non-finite float; kept " +
                          "the old value");
        return;
    }
    // Reached only for a finite value, so a refused one leaves the key's old value in place,
    // whatever its kind.
    _ints.erase(key);
    _strings.erase(key);
    _floats[key] = value;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto found = _strings.find(key);
    return found != _strings.end() ? found->second : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    _ints.erase(key);
    _floats.erase(key);
    _strings[key] = value;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return _ints.count(key) != 0 || _floats.count(key) != 0 || _strings.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    _ints.erase(key);
    _floats.erase(key);
    _strings.erase(key);
}

void PlayerPrefs::DeleteAll() {
    _ints.clear();
    _floats.clear();
    _strings.clear();
}

std::filesystem::path PlayerPrefs::FileIn(const std::filesystem::path& folder) {
    return folder / "prefs.json";
}

std::string PlayerPrefs::Text() {
    nlohmann::json ints = nlohmann::json::object();
    for (const auto& [key, value] : _ints) {
        ints[key] = value;
    }
    nlohmann::json floats = nlohmann::json::object();
    for (const auto& [key, value] : _floats) {
        floats[key] = ForSaving(value);
    }
    // The library turns a list of pairs that each start with a string into an object, not an
    // array.
    nlohmann::json root = {{"ints", ints}, {"floats", floats}, {kVersionKey, kFormatVersion}};
    if (!_strings.empty())
        root["strings"] = _strings;
    return JsonFile::Compact(root);
}

bool PlayerPrefs::Save() {
    if (_file.empty()) {
        Debug::Diagnostic("PlayerPrefs: cannot save before the data folder is opened");
        return false;
    }
    // Open left the maps empty for such a file, so writing them would replace the newer program's
    // values with this session's alone.
    if (_fileIsNewer) {
        Debug::Diagnostic(_file.string() + ": not saved over a file of a newer format");
        return false;
    }
    const FileResult written = AtomicFile::Write(_file, Text());
    if (!written) {
        Debug::Diagnostic(written.error);
        return false;
    }
    return true;
}

}  // namespace Engine
