/*
 * Clamps a value into the slider's range and shows it as the fill image's share.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/ui/Image.h"

namespace Engine {

void Slider::SetValue(float v) {
    _value = std::clamp(v, minValue, maxValue);
    if (fill != nullptr) {
        float range = maxValue - minValue;
        fill->type = Image::Type::Filled;
        // From 10 to 30, a value of 15 gives 0.25; equal bounds give 0 instead of a division by
        // zero.
        fill->fillAmount = range > 0.0f ? (_value - minValue) / range : 0.0f;
    }
}

}  // namespace Engine
