/*
 * Keeps a position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain at each call. World setters convert into the parent's space and end in the
 * local setters. Those skip a value with the same bits and otherwise call Moved, which makes the
 * world forget notes held on components here and below.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/scene/SameBits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Engine {

const std::string& Transform::name() const {
    return _owner->name;
}

// Looks at direct children only and returns the first match in list order, or null.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : _children) {
        if (child->name() == childName)
            return child;
    }
    return nullptr;
}

// A transform counts as its own child here, which lets SetParent refuse a transform as its own
// parent with the same test that refuses a descendant.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == ancestor)
            return true;
    }
    return false;
}

void Transform::DetachChild(Transform* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end())
        _children.erase(it);
}

void Transform::SetLocalPosition(const glm::vec3& value) {
    if (SameBits(value, _localPosition))
        return;
    _localPosition = value;
    Moved();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    if (SameBits(value, _localRotation))
        return;
    _localRotation = value;
    Moved();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    if (SameBits(value, _localScale))
        return;
    _localScale = value;
    Moved();
}

// A cleared flag ends the walk for the whole branch, so repeated moves cost little. This relies on
// the flag being set on every transform above one whose components carry notes.
void Transform::Moved() {
    if (!_notesBelow)
        return;
    _notesBelow = false;
    if (_componentsNoted) {
        if (World* world = World::Current())
            world->ForgetNotes(_owner);
    }
    for (Transform* child : _children) child->Moved();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent)
        return;
    if (newParent != nullptr && newParent->IsChildOf(this))
        return;  // would make a loop
    // Both the matrix and the activity depend on the parent chain, so they must be read before the
    // links change.
    glm::mat4 world = localToWorldMatrix();
    bool wasActive = _owner->activeInHierarchy();
    if (_parent != nullptr)
        _parent->DetachChild(this);
    _parent = newParent;
    if (_parent != nullptr)
        _parent->_children.push_back(this);
    // Solves for the local values that give the old world matrix under the new parent: at world x
    // 5, below an unturned, unscaled parent at x 2, the local x becomes 3. When the flag is false
    // the local values stay and the object shifts with its new parent.
    if (worldPositionStays) {
        glm::mat4 local = _parent != nullptr ? _parent->worldToLocalMatrix() * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::quat rotationPart;
        glm::decompose(local, _localScale, rotationPart, _localPosition, skew, perspective);
        _localRotation = glm::normalize(rotationPart);
    }
    // Called even if the local values did not change, since the new parent alone can move
    // everything below. The activity check comes last because it walks the new chain.
    Moved();
    _owner->OnHierarchyChanged(wasActive);
}

// Translation times rotation times scale, written out: the rotation's columns scaled, the
// position beside them. The same values as multiplying the three matrices, at a fraction of the
// cost, which every drawn object and every world position pays up its parent chain.
glm::mat4 Transform::localToWorldMatrix() const {
    // Unturned, the rotation's columns are the unit axes: the same values without the cast, for
    // the many objects a scene places without a turn.
    if (_localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        glm::mat4 local(
            glm::vec4(_localScale.x, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f, _localScale.y, 0.0f, 0.0f),
            glm::vec4(0.0f, 0.0f, _localScale.z, 0.0f), glm::vec4(_localPosition, 1.0f));
        return _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
    }
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // Each argument is a column, so scaling whole columns applies the scale before the turn.
    glm::mat4 local(glm::vec4(turn[0] * _localScale.x, 0.0f),
                    glm::vec4(turn[1] * _localScale.y, 0.0f),
                    glm::vec4(turn[2] * _localScale.z, 0.0f), glm::vec4(_localPosition, 1.0f));
    return _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Needs a chain without a zero scale, as such a matrix has no inverse.
    return glm::inverse(localToWorldMatrix());
}

// The last column of the world matrix, without building this transform's own: summed in the
// order the matrix product sums it, so the two agree to the bit.
glm::vec3 Transform::position() const {
    if (_parent == nullptr)
        return _localPosition;
    const glm::mat4 parent = _parent->localToWorldMatrix();
    // The parent's last column is added unscaled, as a point's fourth coordinate is 1. With an
    // unturned parent at x 10 of scale 2, a local x of 3 gives 2 * 3 + 10 = 16.
    return glm::vec3(parent[0] * _localPosition.x + parent[1] * _localPosition.y +
                     parent[2] * _localPosition.z + parent[3]);
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(worldPosition)
                                        : worldPosition);
}

glm::quat Transform::rotation() const {
    // The parent's turn stands on the left, so the local turn is applied first.
    return _parent != nullptr ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    // Takes the parent's turn off: for 120 degrees about y under a parent turned 90 about y, the
    // local turn is 30.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->rotation()) * worldRotation
                                        : worldRotation);
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations, so with turned, unevenly scaled parents it
    // only approximates the scale in the world matrix.
    return _parent != nullptr ? _parent->lossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::localEulerAngles() const {
    // The angles can differ from those set while meaning the same turn: y comes from an arcsine,
    // so 120 about y reads as 60, with x and z at half a turn.
    return glm::degrees(glm::eulerAngles(_localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    // The fourth coordinate of 1 makes the matrix's translation count.
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::up() const {
    // Uses the rotation alone, so scale does not stretch the axis.
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace Engine
