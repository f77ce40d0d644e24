/*
 * Switches a component on and off and hands its routines to the current world's scheduler. Hooks
 * fire only for an awoken, undestroyed component on an active object; otherwise just the flag
 * changes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (_enabled == value)
        return;
    // Stored before the hooks, so OnEnable can start routines and OnDisable cannot.
    _enabled = value;
    if (!_awoken || _destroyed || !_object->activeInHierarchy())
        return;
    if (value) {
        OnEnable();
    } else {
        OnDisable();
        StopAllCoroutines();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An inactive or destroyed component starts nothing, as its routines would stop at once.
    if (_destroyed || !isActiveAndEnabled())
        return {};
    return World::Current()->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    World::Current()->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    World::Current()->routines().StopAll(this);
}

}  // namespace Engine
