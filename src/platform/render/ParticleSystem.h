#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace Engine {

// A short burst of simple particles from the object's position. Data only: Play records when the
// burst started, and the backend draws the particles from that. Its units are world units, or
// reference units when it sits on a canvas.
class ParticleSystem : public Drawable {
public:
    ParticleSystem() : Drawable(Kind::Particles) {}

    int count = 12;
    float duration = 0.6f;  // seconds a particle lives
    float speed = 2.0f;     // units a second
    float particleSize = 0.12f;
    float gravity = 0.0f;  // units a second squared, pulling down the screen
    Color startColor{1.0f};

    void Play();
    void Stop() { _playing = false; }
    // Still drawing particles at this moment.
    bool isPlaying() const;
    double playStartedAt() const { return _startedAt; }

private:
    bool _playing = false;
    double _startedAt = 0.0;
};

}  // namespace Engine
