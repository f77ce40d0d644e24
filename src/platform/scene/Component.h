#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/time/Routine.h"

namespace Engine {

// A behaviour or a piece of data attached to a scene object. The world calls the hooks in the
// usual order: Awake (when created on an active object, or at its first activation), OnEnable,
// Start (once, before the first Update), Update (every frame), OnDisable, OnDestroy; and
// OnApplicationPause when the application goes to the background or comes back.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();
    ENGINE_SMALL_BLOCK_ALLOCATED

    SceneObject* gameObject() const { return _object; }
    Transform* transform() const { return &_object->transform(); }
    const std::string& name() const { return _object->name; }
    const std::string& tag() const { return _object->tag; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return _enabled && _object->activeInHierarchy(); }

    template <typename T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <typename T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }

    // Routines run on the world's scheduler and die with this component (when it is disabled,
    // its object deactivated, or destroyed).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentList;
    friend class RoutineScheduler;

    // The world's lists a component can be in; see World.
    enum ListSlot { kAllList, kStartList, kUpdateList, kTrackedList, kListSlots };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;
    // Set once by AddComponent from the component's type: whether it has a Start or Update of
    // its own, and the list of its tracked type (-1 for none).
    bool _needsStart = false;
    bool _needsUpdate = false;
    int _trackedType = -1;
    int _listIndex[kListSlots] = {-1, -1, -1, -1};
    RoutineState* _routines = nullptr;  // its running routines, oldest first, kept by the scheduler
};

}  // namespace Engine
