/*
 * Converts JSON values to the types of the config's members and collects a message for what does
 * not fit. Reading walks the entries of the file and not the table of rows, so a misspelt name is
 * noticed while a value left out simply keeps what its member holds. For each known field the type
 * of the row's pointer selects a Convert overload, which returns an empty string on success or
 * else the problem. Nested conversions put the key, entry or field in front of the inner problem,
 * and the component, field and file are added last.
 */
#include "scenes/SceneValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zephyrtiles {

namespace {

using nlohmann::json;

// Each reading leaves out alone and says what is wrong, or sets it and says nothing.
template <class T>
std::string Take(const json& value, bool fits, const char* expected, T& out) {
    // Tested before get, which throws when the JSON type cannot be converted to T.
    if (!fits)
        return expected;
    out = value.get<T>();
    return "";
}

// Only true and false are taken; 0, 1 and "true" are refused.
std::string Convert(const json& value, bool& out) {
    return Take(value, value.is_boolean(), "expected true or false", out);
}
std::string Convert(const json& value, int& out) {
    // Goes by how the number is written: 3 is a whole number, 3.0 is not.
    if (!value.is_number_integer())
        return "expected a whole number";
    // A larger number would come back cut to 32 bits, some other number than the one written.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    // Unsigned numbers are compared as such, because one beyond the signed 64-bit range could turn
    // negative and slip under the upper limit. So 3000000000 is refused by the unsigned test, and
    // -5 is accepted by the signed one.
    return Take(value, fits, "expected a whole number from -2147483648 to 2147483647", out);
}
// Whole numbers are accepted too, so an author may write 1 for 1.0. Ranges are left to the checks
// made after the reading.
std::string Convert(const json& value, float& out) {
    return Take(value, value.is_number(), "expected a number", out);
}
std::string Convert(const json& value, std::string& out) {
    return Take(value, value.is_string(), "expected a string", out);
}

// An array of exactly N numbers, each from low to high.
template <glm::length_t N, glm::qualifier Q>
std::string Numbers(const json& value, float low, float high, const char* expectedShape,
                    const char* expectedParts, glm::vec<N, float, Q>& out) {
    // The count must match exactly: a colour [1, 1, 1] without its alpha is refused, not
    // completed.
    if (!value.is_array() || value.size() != static_cast<std::size_t>(N))
        return expectedShape;
    // Filled apart from out, so that a bad third part does not leave the first two already
    // changed.
    glm::vec<N, float, Q> numbers;
    for (glm::length_t i = 0; i < N; ++i) {
        const json& part = value[static_cast<std::size_t>(i)];
        // The type is tested first because get would throw on a part that is not a number. Both
        // limits are allowed values.
        if (!part.is_number() || part.get<float>() < low || part.get<float>() > high)
            return expectedParts;
        numbers[i] = part.get<float>();
    }
    out = numbers;
    return "";
}

// Parts are shares and not bytes, so 255 for full red is refused.
std::string Convert(const json& value, glm::vec4& out) {
    return Numbers(value, 0.0f, 1.0f, "expected a colour [r, g, b, a]",
                   "colour parts must be numbers from 0 to 1", out);
}
std::string Convert(const json& value, glm::vec3& out) {
    // Infinite limits turn off the range test in Numbers, leaving only the shape and the type to
    // be checked.
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    return Numbers(value, -Infinity, Infinity, "expected a vector [x, y, z]",
                   "expected a vector of numbers", out);
}

// Curves and gradients alike: keys at times rising within [0, 1].
std::string KeyTimeProblem(float time, const float* previous) {
    // Times of exactly 0 and 1 are allowed, but no key has to stand there.
    if (time < 0.0f || time > 1.0f)
        return "time must be from 0 to 1";
    // A null previous marks the first key, which has nothing to follow. Equal times are refused as
    // well: 0.3 after 0.3 does not rise.
    if (previous != nullptr && time <= *previous)
        return "times must rise from key to key";
    return "";
}

// Counts from 0, as the array does, so "key 1" is the second key.
std::string KeyName(std::size_t i) {
    return "key " + std::to_string(i) + ": ";
}

std::string Convert(const json& value, Engine::AnimationCurve& out) {
    if (!value.is_array() || value.empty())
        return "expected a curve [[time, value], ...] with one key or more";
    std::vector<Engine::AnimationCurve::Keyframe> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const json& key = value[i];
        // A key has both tangents or neither, so three numbers are refused. Checking here that all
        // parts are numbers lets the reads below go without tests of their own.
        if (!key.is_array() || (key.size() != 2 && key.size() != 4) ||
            !std::all_of(key.begin(), key.end(), [](const json& n) { return n.is_number(); }))
            return KeyName(i) + "expected [time, value] or [time, value, inTangent, outTangent]";
        // With only two numbers, the tangents stay as the keyframe's construction leaves them.
        Engine::AnimationCurve::Keyframe k{key[0].get<float>(), key[1].get<float>()};
        if (key.size() == 4) {
            k.inTangent = key[2].get<float>();
            k.outTangent = key[3].get<float>();
        }
        // The new key is not in the list yet, so back() is the one before it. The pointer is used
        // up before push_back, which could move the keys.
        const std::string problem =
            KeyTimeProblem(k.time, keys.empty() ? nullptr : &keys.back().time);
        if (!problem.empty())
            return KeyName(i) + problem;
        keys.push_back(k);
    }
    // The curve is replaced only once every key has passed.
    out = Engine::AnimationCurve(std::move(keys));
    return "";
}

std::string Convert(const json& value, Engine::Gradient& out) {
    if (!value.is_array() || value.empty())
        return "expected a gradient [[time, [r, g, b, a]], ...] with one key or more";
    Engine::Gradient gradient;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const json& key = value[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number())
            return KeyName(i) + "expected [time, [r, g, b, a]]";
        Engine::Gradient::Key k;
        k.time = key[0].get<float>();
        // The colour is checked before the time, so a key with both wrong reports its colour.
        std::string problem = Convert(key[1], k.color);
        if (problem.empty()) {
            problem = KeyTimeProblem(
                k.time, gradient.colorKeys.empty() ? nullptr : &gradient.colorKeys.back().time);
        }
        if (!problem.empty())
            return KeyName(i) + problem;
        // Only keys that passed are added, which keeps back() the right time to compare the next
        // key with.
        gradient.colorKeys.push_back(k);
    }
    out = std::move(gradient);
    return "";
}

// "a, b and c", for the names a misspelt one may have meant.
std::string List(const std::vector<std::string>& names) {
    // Two names give "trail and glow", a single one stands alone and an empty list gives an empty
    // text.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// A record given as an object with every one of its fields, and no other.
using RecordField = std::variant<glm::vec4*, Engine::Gradient*>;

// Unknown names are looked for before missing ones, so a misspelt "glo" is reported as not a field
// instead of "glow" as missing. Fields are converted straight into the record, so a failure can
// leave earlier ones set; the list conversion below copes with that by reading into entries of its
// own.
std::string Record(const json& value, const char* record,
                   const std::vector<std::pair<std::string, RecordField>>& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    if (!value.is_object())
        return std::string("expected ") + record + ", an object of " + List(names);
    for (const auto& [name, part] : value.items()) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            return name + ": not a field of " + record + "; its fields are " + List(names);
    }
    // Named references rather than structured bindings: clang before 16 cannot capture those.
    for (const auto& entry : fields) {
        const std::string& name = entry.first;
        const auto& member = entry.second;
        // Must precede value[name], since indexing a constant JSON object with a key it lacks is
        // undefined.
        if (!value.contains(name))
            return name + ": missing";
        const std::string problem =
            std::visit([&](auto* m) { return Convert(value[name], *m); }, member);
        if (!problem.empty())
            return name + ": " + problem;
    }
    return "";
}

std::string Convert(const json& value, ThemeManager::ThemePreset& out) {
    return Record(value, "a theme preset", {{"trail", &out.trail}, {"glow", &out.glow}});
}

// All four colours are required: a preset in the file does not fall back to the Theme's colours
// for one it leaves out.
std::string Convert(const json& value, ThemeManager::ColorPreset& out) {
    return Record(value, "a colour preset",
                  {{"lightBaseShapeColor", &out.lightBaseShapeColor},
                   {"darkBaseShapeColor", &out.darkBaseShapeColor},
                   {"backgroundColor", &out.backgroundColor},
                   {"UIColor", &out.UIColor}});
}

// Every entry read, or the list left alone with the first entry that is wrong.
template <class T>
std::string Convert(const json& value, std::vector<T>& out) {
    if (!value.is_array())
        return "expected a list [...]";
    // Entries are made first and then filled, so T needs a default constructor. An empty list is
    // accepted here; where one entry is needed, a later check has to say so.
    std::vector<T> entries(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string problem = Convert(value[i], entries[i]);
        if (!problem.empty())
            return "entry " + std::to_string(i) + ": " + problem;
    }
    out = std::move(entries);
    return "";
}

}  // namespace

// Tells whether the file names the field, not whether its value was good: a field of the wrong
// type still counts as present.
bool SceneValues::Has(const std::string& component, const std::string& field) const {
    if (!_values.is_object())
        return false;
    const auto fields = _values.find(component);
    return fields != _values.end() && fields->is_object() && fields->contains(field);
}

// Only records the message, so callers carry on after it. An empty field name is left out, for
// problems that concern a whole component.
void SceneValues::Fail(const std::string& component, const std::string& field,
                       const std::string& what) {
    _errors.push_back(_file + ": " + component + (field.empty() ? "" : ", field " + field) + ": " +
                      what);
}

void SceneValues::Read(const std::vector<Row>& rows) {
    // Without an object at the top there are no components to walk, so the members keep their
    // values and no message is added here.
    if (!_values.is_object())
        return;
    // Each component once, in the order of the table, for the message about an unknown one.
    std::vector<std::string> components;
    for (const Row& row : rows) {
        if (std::find(components.begin(), components.end(), row.component) == components.end())
            components.emplace_back(row.component);
    }
    for (const auto& entry : _values.items()) {
        const std::string& component = entry.key();
        const json& fields = entry.value();
        std::vector<std::string> known;
        for (const Row& row : rows) {
            if (component == row.component)
                known.emplace_back(row.field);
        }
        // No row carries this name, so the component is unknown. Moving on to the next one lets
        // the rest of the file still be read and reported.
        if (known.empty()) {
            Fail(component, "", "not a component with scene values; those are " + List(components));
            continue;
        }
        if (!fields.is_object()) {
            Fail(component, "", "expected an object of field values");
            continue;
        }
        for (const auto& item : fields.items()) {
            const std::string& field = item.key();
            const json& value = item.value();
            // Both names must match, as different components share field names. If two rows had
            // the same pair, only the first would be set.
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
                return component == r.component && field == r.field;
            });
            if (row == rows.end()) {
                Fail(component, field,
                     "not a field of " + component + "; its fields are " + List(known));
                continue;
            }
            // The visit hands Convert the member at its real type, so this one call serves every
            // kind of row.
            const std::string problem =
                std::visit([&](auto* member) { return Convert(value, *member); }, row->member);
            // Convert knows only the value, so the names are added here; a result may read
            // "ThemeManager, field colorPresets: entry 0: UIColor: missing" after the file's name.
            if (!problem.empty())
                Fail(component, field, problem);
        }
    }
}

}  // namespace Zephyrtiles
