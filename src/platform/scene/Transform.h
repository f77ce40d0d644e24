#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* gameObject() const { return _owner; }
    const std::string& name() const;

    // Relative to the parent. Setting a value that differs moves this object and its
    // descendants: notes the world keeps on their components are forgotten.
    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& value);
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& value);

    // Hierarchy
    Transform* parent() const { return _parent; }
    // While the world carries out a frame's destroys, a child already torn down stays listed here
    // (its parent() null) until the pass ends.
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    // The first direct child with the given name, or null.
    Transform* Find(const std::string& childName) const;
    bool IsChildOf(const Transform* ancestor) const;
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local
    // values are kept and the object moves with its new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    // World space
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    glm::vec3 lossyScale() const;
    // Euler angles in degrees
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 up() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;

private:
    friend class SceneObject;
    friend class World;
    void DetachChild(Transform* child);
    // This object and its descendants moved in the world: the world forgets the notes it keeps
    // on their components. Only the branches marked as holding notes are walked.
    void Moved();

    SceneObject* _owner;
    // Beside the local values, which a tween writes every frame: the setters read these two on
    // the line they write.
    bool _componentsNoted = false;  // the world may keep notes on this object's components
    // This object or one below it may have noted components; every ancestor of one that has is
    // marked too, so a move need not walk a branch without notes.
    bool _notesBelow = false;
    bool _losingChildren = false;  // some children were destroyed in this frame; see World
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Engine
