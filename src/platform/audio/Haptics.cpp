/*
 * A request is counted before the motor is looked for, so it counts either way.
 */
#include "platform/audio/Haptics.h"

namespace Engine {

void Haptics::Vibrate(int milliseconds) {
    ++count;
    if (motor)
        motor(milliseconds);
}

}  // namespace Engine
