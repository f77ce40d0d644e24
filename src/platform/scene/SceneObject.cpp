/*
 * Works out an object's activity from its parent chain and carries changes of it down to
 * components and child objects. SetActive and a change of parent both compare the activity before
 * and after, and only a real difference is passed on.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string objectName, Scene* owner)
    : name(std::move(objectName)), _transform(this), _scene(owner) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
        if (!t->gameObject()->_activeSelf)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    // Read before the flag changes. Under an inactive parent both readings are false, so nobody is
    // told.
    bool wasActive = activeInHierarchy();
    _activeSelf = value;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void SceneObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    bool nowActive = activeInHierarchy();
    if (wasActiveInHierarchy != nowActive)
        PropagateActivation(nowActive);
}

void SceneObject::PropagateActivation(bool nowActive) {
    World* world = World::Current();
    // Components added by a hook are told by Attach itself, so walk a snapshot.
    std::vector<Component*> snapshot;
    snapshot.reserve(_components.size());
    for (const auto& c : _components) snapshot.push_back(c.get());
    for (Component* c : snapshot) world->ActivationChanged(c, nowActive);
    // Copied after this object's own hooks have run, so that hooks further down can change the
    // parentage without upsetting the loop. A child switched off by its own flag was inactive
    // before and stays so, hence its whole branch is skipped.
    std::vector<Transform*> children = _transform.children();
    for (Transform* child : children) {
        if (child->gameObject()->_activeSelf)
            child->gameObject()->PropagateActivation(nowActive);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool needsStart, bool needsUpdate,
                         int trackedType) {
    component->_object = this;
    component->_needsStart = needsStart;
    component->_needsUpdate = needsUpdate;
    component->_trackedType = trackedType;
    // Taken before the move empties the pointer; the world is told last, when the fields are set
    // and the object owns the component.
    Component* raw = component.get();
    _components.push_back(std::move(component));
    World::Current()->ComponentAdded(raw);
}

}  // namespace Engine
