#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class Image;

// A horizontal bar whose fill image shows value between minValue and maxValue.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Image* fill = nullptr;

    float value() const { return _value; }
    void SetValue(float v);

private:
    float _value = 0.0f;
};

}  // namespace Engine
