#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/ComponentList.h"
#include "platform/scene/SmallBlockPool.h"
#include "platform/scene/Transform.h"

namespace Engine {

class Component;
class Scene;

// An object of a scene: a name, a tag, an active flag, one transform and its components.
// Objects are created through the world (CreateObject, Instantiate) and owned by their scene.
class SceneObject {
public:
    SceneObject(std::string objectName, Scene* owner);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();
    ENGINE_SMALL_BLOCK_ALLOCATED

    std::string name;
    std::string tag;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool IsDestroyed() const { return _destroyPending; }

    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(alignof(T) <= SmallBlockPool::kAlignment,
                      "the pool's blocks are not so aligned");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        constexpr bool update = HasOwnHook<T, true>();
        Attach(std::move(component), update || HasOwnHook<T, false>(), update, TrackedTypeOf<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get()))
                return match;
        }
        return nullptr;
    }

    // This object's component, or the nearest ancestor's.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
            if (T* match = t->gameObject()->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

    // This object's component, or the first found depth-first among its descendants.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* match = GetComponent<T>())
            return match;
        for (const Transform* child : _transform.children()) {
            if (T* match = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    using ComponentStore =
        std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>>;
    const ComponentStore& components() const { return _components; }

    static constexpr std::uint32_t kNoTween = ~std::uint32_t{0};

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class TweenManager;

    // Whether a component type has a Start (or an Update) of its own, so that the world's
    // per-frame passes can leave out the ones that would only call the empty default. A hook
    // declared out of reach from here (protected or private in the type) is the type's own.
    template <typename T, bool update>
    static constexpr bool HasOwnHook() {
        using Default = void (Component::*)();
        if constexpr (!update && requires { &T::Start; })
            return !std::is_same_v<decltype(&T::Start), Default>;
        if constexpr (update && requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), Default>;
        return true;
    }
    // A type the world keeps a list of declares `using TrackedAs = ThatType;` (its subclasses
    // inherit it and join the same list).
    template <typename T>
    static int TrackedTypeOf() {
        if constexpr (requires { typename T::TrackedAs; })
            return TrackedTypeId<typename T::TrackedAs>();
        else
            return -1;
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get()))
                found.push_back(match);
        }
        for (const Transform* child : _transform.children()) {
            child->gameObject()->CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component, bool needsStart, bool needsUpdate,
                int trackedType);
    // Called by the transform after a parent change, with the activity before the change.
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool nowActive);

    Transform _transform;
    Scene* _scene;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _destroyed = false;      // torn down, waiting for the world to release it
    std::uint64_t _order = 0;     // rises along its scene's objects
    std::size_t _sceneIndex = 0;  // its place in its scene's objects
    ComponentStore _components;
    // The slot of the newest tween on this object in its world's tween manager, which keeps it.
    mutable std::uint32_t _newestTween = kNoTween;
};

}  // namespace Engine
