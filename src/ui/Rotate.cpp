#include "ui/Rotate.h"

#include "platform/time/Time.h"

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

// The angles are kept here rather than read back, so the turn stays smooth past the range in
// which Euler angles read from a rotation are unique.
void Rotate::Update() {
    angle.y += Engine::Time::deltaTime * kDegreesPerSecond;
    transform()->SetEulerAngles(angle);
}
