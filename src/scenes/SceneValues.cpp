#include "scenes/SceneValues.h"

namespace Zephyrtiles {

const nlohmann::json* SceneValues::Find(const std::string& component, const std::string& field) {
    if (!_values.is_object())
        return nullptr;
    auto c = _values.find(component);
    if (c == _values.end())
        return nullptr;
    if (!c->is_object()) {
        Fail(component, "", "expected an object of field values");
        return nullptr;
    }
    auto f = c->find(field);
    return f == c->end() ? nullptr : &*f;
}

void SceneValues::Fail(const std::string& component, const std::string& field,
                       const std::string& what) {
    _errors.push_back(_file + ": " + component + (field.empty() ? "" : ", field " + field) + ": " +
                      what);
}

bool SceneValues::Bool(const std::string& component, const std::string& field, bool fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_boolean()) {
        Fail(component, field, "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

int SceneValues::Int(const std::string& component, const std::string& field, int fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_number_integer()) {
        Fail(component, field, "expected a whole number");
        return fallback;
    }
    return v->get<int>();
}

float SceneValues::Float(const std::string& component, const std::string& field, float fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_number()) {
        Fail(component, field, "expected a number");
        return fallback;
    }
    return v->get<float>();
}

std::string SceneValues::String(const std::string& component, const std::string& field,
                                const std::string& fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_string()) {
        Fail(component, field, "expected a string");
        return fallback;
    }
    return v->get<std::string>();
}

glm::vec4 SceneValues::Color(const std::string& component, const std::string& field,
                             glm::vec4 fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_array() || v->size() != 4) {
        Fail(component, field, "expected a colour [r, g, b, a]");
        return fallback;
    }
    glm::vec4 c;
    for (int i = 0; i < 4; ++i) {
        const auto& part = (*v)[static_cast<std::size_t>(i)];
        if (!part.is_number() || part.get<float>() < 0.0f || part.get<float>() > 1.0f) {
            Fail(component, field, "colour parts must be numbers from 0 to 1");
            return fallback;
        }
        c[i] = part.get<float>();
    }
    return c;
}

glm::vec3 SceneValues::Vector3(const std::string& component, const std::string& field,
                               glm::vec3 fallback) {
    const nlohmann::json* v = Find(component, field);
    if (v == nullptr)
        return fallback;
    if (!v->is_array() || v->size() != 3) {
        Fail(component, field, "expected a vector [x, y, z]");
        return fallback;
    }
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        const auto& part = (*v)[static_cast<std::size_t>(i)];
        if (!part.is_number()) {
            Fail(component, field, "expected a vector of numbers");
            return fallback;
        }
        out[i] = part.get<float>();
    }
    return out;
}

}  // namespace Zephyrtiles
