#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentList.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"

namespace Engine {

// The running game world: the loaded scene and the objects kept across loads, the frame loop, and
// the routine and tween schedulers. One world is current at a time (the program's, or a test's);
// the engine's static services (Time, Input, Physics, Camera::main) act on it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return _current; }

    // Scenes by build index
    using SceneBuilder = std::function<void()>;
    void RegisterScene(int buildIndex, SceneBuilder builder);
    // Takes effect at the end of the frame: every object of the loaded scene is destroyed except
    // those kept with DontDestroyOnLoad, then the new scene is built.
    void LoadScene(int buildIndex);
    // Builds the first scene at once (before the first frame).
    void LoadSceneNow(int buildIndex);
    Scene* activeScene() const { return _activeScene.get(); }
    Scene* persistentScene() const { return _persistentScene.get(); }
    // How many scenes have been built: a checker that remembers objects of one scene can tell
    // that a later one replaced them, even when new objects reuse their addresses.
    int sceneLoadCount() const { return _sceneLoadCount; }

    // Objects
    SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    SceneObject* Instantiate(const Prefab& prefab);
    // Carried out at the end of the frame, or after the delay.
    void Destroy(SceneObject* object, float delay = 0.0f);
    void DontDestroyOnLoad(SceneObject* object);
    // The first active object with this name, in creation order (loaded scene, then kept ones).
    SceneObject* Find(const std::string& name) const;
    std::vector<SceneObject*> AllObjects() const;
    // Every live object, not yet torn down: the loaded scene's, then the kept ones, without a copy
    // of the list. `fn` must not create objects.
    template <typename Fn>
    void ForEachObject(Fn fn) const {
        for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
            if (scene == nullptr)
                continue;
            for (const auto& o : scene->_objects) {
                if (!o->_destroyed)
                    fn(o.get());
            }
        }
    }

    // The live components of a tracked type (one that declares `using TrackedAs = itself`:
    // cameras, canvases, colliders), inactive ones too, in the order of FindObjectsOfType. The
    // view is good until a component of that type is next added.
    template <typename T>
    TrackedComponents<T> Tracked() const {
        static_assert(std::is_same_v<typename T::TrackedAs, T>, "not a tracked type");
        return TrackedComponents<T>(TrackedList(TrackedTypeId<T>()), false);
    }
    // The same, only those whose object is active in the hierarchy (enabled or not): a pass over
    // them reads nothing of the inactive ones, however many a scene parks.
    template <typename T>
    TrackedComponents<T> TrackedActive() const {
        static_assert(std::is_same_v<typename T::TrackedAs, T>, "not a tracked type");
        return TrackedComponents<T>(TrackedList(TrackedTypeId<T>()), true);
    }

    // The whole list of a tracked type, in the same order, for a pass that reads the members'
    // marks: whether each is active in the hierarchy, and whether it carries a note.
    template <typename T>
    const ComponentList& TrackedList() const {
        static_assert(std::is_same_v<typename T::TrackedAs, T>, "not a tracked type");
        return TrackedList(TrackedTypeId<T>());
    }
    // A pass over a tracked type may note a member it has judged, so that its next passes can
    // leave the member unread (the renderer notes meshes wholly off the picture). A note lasts
    // until the object or an ancestor moves, turns, scales or changes parent, a component of a
    // tracked type joins or leaves the object, the object is deactivated, or ForgetNotes<T>.
    // Only an active member is noted.
    void Note(Component* component);
    void ForgetNotes(SceneObject* object);
    template <typename T>
    void ForgetNotes() {
        static_assert(std::is_same_v<typename T::TrackedAs, T>, "not a tracked type");
        const auto type = static_cast<std::size_t>(TrackedTypeId<T>());
        if (type < _tracked.size())
            _tracked[type].list.ForgetNotes();
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        if constexpr (requires { typename T::TrackedAs; }) {
            if constexpr (std::is_same_v<typename T::TrackedAs, T>) {
                if (includeInactive) {
                    for (T* c : Tracked<T>()) found.push_back(c);
                } else {
                    for (T* c : TrackedActive<T>()) found.push_back(c);
                }
                return found;
            }
        }
        ForEachObject([&](SceneObject* object) {
            if (!includeInactive && !object->activeInHierarchy())
                return;
            for (const auto& c : object->components()) {
                if (auto* match = dynamic_cast<T*>(c.get()))
                    found.push_back(match);
            }
        });
        return found;
    }
    template <typename T>
    T* FindObjectOfType() const {
        auto found = FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Building: while a scene or a template is being built, Awakes wait until it is complete,
    // so that every component sees its scene values and its siblings.
    void BeginBuild();
    void EndBuild();

    // One frame, in this order: the clock; the input snapshot (Input::BeginFrame); canvases
    // fitted to the screen (Canvas::FitAllToScreen); the pointer's press and release given to
    // buttons (EventSystem::Process); pending Starts; Updates; routines resumed after a frame, a
    // time or another routine; tweens advanced; drawing (onDraw); end-of-frame routines; destroys
    // and a pending scene load.
    void Frame(float deltaTime);
    std::function<void()> onDraw;  // the backend's drawing step

    // The application was sent to the background (true) or came back (false).
    void SendApplicationPause(bool paused);

    RoutineScheduler& routines() { return _routines; }
    TweenManager& tweens() { return _tweens; }

    // Component lifecycle, called by objects and components.
    void ComponentAdded(Component* component);
    void ActivationChanged(Component* component, bool nowActive);

private:
    void AwakeAndEnable(Component* component);
    void RunPendingStarts();
    void RunUpdates();
    void ProcessDestroys();
    void DestroyHierarchy(SceneObject* object);
    void TearDown(Component* component, bool active);
    void ReleaseDestroyed();
    static void PrefetchAhead(const std::vector<SceneObject*>& objects, std::size_t at);
    void UnloadActiveScene();
    const ComponentList& TrackedList(int type) const;
    bool SceneOrderLess(const Component* a, const Component* b) const;

    static inline World* _current = nullptr;

    std::map<int, SceneBuilder> _builders;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    int _pendingScene = -1;
    int _sceneLoadCount = 0;
    std::uint64_t _lastObjectOrder = 0;

    // Live components by the passes that visit them, each in creation order: all of them (for
    // OnApplicationPause); those with a Start or an Update of their own that have not started;
    // those with an Update of their own. A component that has nothing to do in a pass is not in
    // its list, so idle objects cost a frame nothing.
    ComponentList _components{Component::kAllList};
    ComponentList _unstarted{Component::kStartList};
    ComponentList _updating{Component::kUpdateList};
    // One list for each tracked type, by TrackedTypeId, each member marked while its object is
    // active in the hierarchy; `ordered` is false once an addition or a move between scenes may
    // have broken the scene order.
    struct TrackedType {
        ComponentList list{Component::kTrackedList};
        bool ordered = true;
    };
    mutable std::vector<TrackedType> _tracked;
    std::vector<Component*> _deferredAwake;
    int _buildDepth = 0;

    struct DelayedDestroy {
        SceneObject* object;
        double at;
    };
    std::vector<SceneObject*> _pendingDestroy;
    // Kept between frames, as the pending list is: a large buffer freed in a frame would make
    // the allocator sort out every small block freed with it at once.
    std::vector<SceneObject*> _destroyBatch;  // the destroys being carried out
    std::vector<DelayedDestroy> _delayedDestroy;
    // Torn down in this frame and released together: the objects, in the order they were torn
    // down (and so freed in it, children first), and the surviving parents that still list
    // such children.
    std::vector<SceneObject*> _tornDown;
    std::vector<Transform*> _parentsLosingChildren;

    RoutineScheduler _routines;
    TweenManager _tweens;
};

// Shorthands for game code.
inline SceneObject* Instantiate(const Prefab& prefab) {
    return World::Current()->Instantiate(prefab);
}
inline void Destroy(SceneObject* object, float delay = 0.0f) {
    World::Current()->Destroy(object, delay);
}
inline void DontDestroyOnLoad(SceneObject* object) {
    World::Current()->DontDestroyOnLoad(object);
}

}  // namespace Engine
