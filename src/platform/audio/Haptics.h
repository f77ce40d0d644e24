#pragma once

#include <functional>

namespace Engine {

// A short vibration where the platform has one. The backend sets the motor; without one (a
// desktop, headless) a vibration is only counted, which is what tests read.
class Haptics {
public:
    static void Vibrate(int milliseconds);
    static inline std::function<void(int)> motor;
    static inline int count = 0;  // vibrations asked for since the start
};

}  // namespace Engine
