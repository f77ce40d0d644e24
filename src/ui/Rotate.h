#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

// Spins its object about the vertical axis at 100 degrees a second, keeping the other two
// angles it started with.
class Rotate : public Engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    glm::vec3 angle{0.0f};  // world Euler angles in degrees; y grows without bound

protected:
    void Start() override;
    void Update() override;
};
