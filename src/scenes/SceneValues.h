#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/ui/AnimationCurve.h"
#include "ui/ThemeManager.h"

namespace Zephyrtiles {

// Typed reading of scene.json, the values set on the scene's components:
// {"ComponentName": {"field": value, ...}, ...}. Every value the game takes is one row of a table
// naming its component, its field and the member it sets. A value of the wrong type, and a
// component or field that no row names (a misspelling would otherwise go unnoticed), is recorded
// as an error naming the file, the component and the field; the member then keeps its default.
// The caller stops the start when any error was recorded.
class SceneValues {
public:
    // A glm::vec4 is a colour [r, g, b, a] with each part in [0, 1]; a glm::vec3 is [x, y, z];
    // a curve is its keys [[time, value], ...] (or [time, value, inTangent, outTangent]), times
    // rising within [0, 1]. A list is [...] of its entries; a preset is an object that gives
    // every field of its record, a gradient among them being [[time, [r, g, b, a]], ...].
    using Member = std::variant<bool*, int*, float*, std::string*, glm::vec4*, glm::vec3*,
                                Engine::AnimationCurve*, std::vector<std::string>*,
                                std::vector<ThemeManager::ThemePreset>*,
                                std::vector<ThemeManager::ColorPreset>*>;

    struct Row {
        const char* component;
        const char* field;
        Member member;
    };

    SceneValues(std::string file, nlohmann::json values)
        : _file(std::move(file)), _values(std::move(values)) {}

    // Sets the member of every row whose value the file holds.
    void Read(const std::vector<Row>& rows);

    // Whether the file gives this field (a value left out keeps the member's initial value).
    bool Has(const std::string& component, const std::string& field) const;

    // Records "<file>: <component>, field <field>: <what>" (without the field when it is empty).
    void Fail(const std::string& component, const std::string& field, const std::string& what);

    const std::vector<std::string>& errors() const { return _errors; }

private:
    std::string _file;
    nlohmann::json _values;
    std::vector<std::string> _errors;
};

}  // namespace Zephyrtiles
