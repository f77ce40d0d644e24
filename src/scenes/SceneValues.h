#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Zephyrtiles {

// Typed reading of scene.json, the values set on the scene's components:
// {"ComponentName": {"field": value, ...}, ...}. A value of the wrong type is recorded as an error
// naming the file, the component and the field, and the default is used; the caller stops the
// start when any error was recorded.
class SceneValues {
public:
    SceneValues(std::string file, nlohmann::json values)
        : _file(std::move(file)), _values(std::move(values)) {}

    bool Bool(const std::string& component, const std::string& field, bool fallback);
    int Int(const std::string& component, const std::string& field, int fallback);
    float Float(const std::string& component, const std::string& field, float fallback);
    std::string String(const std::string& component, const std::string& field,
                       const std::string& fallback);
    // [r, g, b, a] with each in [0, 1]
    glm::vec4 Color(const std::string& component, const std::string& field, glm::vec4 fallback);
    glm::vec3 Vector3(const std::string& component, const std::string& field, glm::vec3 fallback);

    const std::vector<std::string>& errors() const { return _errors; }

private:
    const nlohmann::json* Find(const std::string& component, const std::string& field);
    void Fail(const std::string& component, const std::string& field, const std::string& what);

    std::string _file;
    nlohmann::json _values;
    std::vector<std::string> _errors;
};

}  // namespace Zephyrtiles
