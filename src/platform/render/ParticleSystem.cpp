/*
 * Times a burst against Time::time; calling Play again restarts it, and it ends by itself after
 * duration.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/time/Time.h"

namespace Engine {

void ParticleSystem::Play() {
    _playing = true;
    _startedAt = Time::time;
}

bool ParticleSystem::isPlaying() const {
    return _playing && Time::time - _startedAt < static_cast<double>(duration);
}

}  // namespace Engine
