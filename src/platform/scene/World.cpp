#include "platform/scene/World.h"

#include <algorithm>
#include <cassert>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/MemoryPrefetch.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

World::World() {
    assert(_current == nullptr && "only one world at a time");
    _current = this;
    _persistentScene = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    Time::deltaTime = 0.0f;
    Time::smoothDeltaTime = 0.0f;
    Time::time = 0.0;
    Time::frameCount = 0;
    Input::Reset();
}

World::~World() {
    if (_activeScene)
        UnloadActiveScene();
    for (SceneObject* root : _persistentScene->GetRootObjects()) DestroyHierarchy(root);
    ReleaseDestroyed();
    _routines.Clear();
    _tweens.Clear();
    _current = nullptr;
}

void World::RegisterScene(int buildIndex, SceneBuilder builder) {
    _builders[buildIndex] = std::move(builder);
}

void World::LoadScene(int buildIndex) {
    _pendingScene = buildIndex;
}

void World::LoadSceneNow(int buildIndex) {
    auto builder = _builders.find(buildIndex);
    assert(builder != _builders.end() && "scene not registered");
    if (_activeScene)
        UnloadActiveScene();
    _activeScene = std::make_unique<Scene>(buildIndex, "Scene" + std::to_string(buildIndex));
    ++_sceneLoadCount;
    BeginBuild();
    builder->second();
    EndBuild();
}

void World::UnloadActiveScene() {
    for (SceneObject* root : _activeScene->GetRootObjects()) DestroyHierarchy(root);
    _pendingDestroy.clear();
    std::erase_if(_delayedDestroy, [this](const DelayedDestroy& d) {
        return d.object->scene() == _activeScene.get();
    });
    ReleaseDestroyed();
}

SceneObject* World::CreateObject(const std::string& name, Transform* parent) {
    Scene* scene = parent != nullptr ? parent->gameObject()->scene()
                                     : (_activeScene ? _activeScene.get() : _persistentScene.get());
    auto object = std::make_unique<SceneObject>(name, scene);
    SceneObject* raw = object.get();
    raw->_order = ++_lastObjectOrder;
    raw->_sceneIndex = scene->_objects.size();
    scene->_objects.push_back(std::move(object));
    if (parent != nullptr)
        raw->transform().SetParent(parent, false);
    return raw;
}

SceneObject* World::Instantiate(const Prefab& prefab) {
    BeginBuild();
    SceneObject* root = prefab();
    EndBuild();
    return root;
}

void World::BeginBuild() {
    ++_buildDepth;
}

void World::EndBuild() {
    if (--_buildDepth > 0)
        return;
    // Awakes may build more objects; those are awoken as they are created.
    std::vector<Component*> queue = std::move(_deferredAwake);
    _deferredAwake.clear();
    for (Component* c : queue) {
        if (!c->_destroyed && !c->_awoken && c->_object->activeInHierarchy())
            AwakeAndEnable(c);
    }
}

void World::ComponentAdded(Component* component) {
    _components.Add(component);
    if (component->_needsStart)
        _unstarted.Add(component);
    if (component->_needsUpdate)
        _updating.Add(component);
    if (component->_trackedType >= 0) {
        auto type = static_cast<std::size_t>(component->_trackedType);
        if (_tracked.size() <= type)
            _tracked.resize(type + 1);
        TrackedType& tracked = _tracked[type];
        // Added to an older object, or to the loaded scene after kept objects, it is out of the
        // scene order until the list is next sorted.
        Component* last = tracked.list.back();
        if (last == nullptr ? tracked.list.size() > 0 : SceneOrderLess(component, last))
            tracked.ordered = false;
        tracked.list.Add(component, component->_object->activeInHierarchy());
    }
    if (component->_trackedType >= 0 && component->_object->_transform._componentsNoted)
        ForgetNotes(component->_object);
    if (!component->_object->activeInHierarchy())
        return;
    if (_buildDepth > 0) {
        _deferredAwake.push_back(component);
    } else {
        AwakeAndEnable(component);
    }
}

void World::AwakeAndEnable(Component* c) {
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
    }
    if (!c->_destroyed && c->_enabled && c->_object->activeInHierarchy())
        c->OnEnable();
}

void World::ActivationChanged(Component* c, bool nowActive) {
    if (c->_destroyed)
        return;
    if (c->_trackedType >= 0)
        _tracked[static_cast<std::size_t>(c->_trackedType)].list.SetMarked(c, nowActive);
    if (nowActive) {
        if (!c->_awoken && _buildDepth > 0) {
            _deferredAwake.push_back(c);
        } else if (!c->_awoken) {
            AwakeAndEnable(c);
        } else if (c->_enabled) {
            c->OnEnable();
        }
    } else if (c->_awoken && c->_enabled) {
        c->OnDisable();
        _routines.StopAll(c);
    }
}

void World::Note(Component* component) {
    if (component->_destroyed || component->_trackedType < 0)
        return;
    _tracked[static_cast<std::size_t>(component->_trackedType)].list.Note(component);
    Transform& t = component->_object->_transform;
    t._componentsNoted = true;
    for (Transform* up = &t; up != nullptr && !up->_notesBelow; up = up->_parent)
        up->_notesBelow = true;
}

void World::ForgetNotes(SceneObject* object) {
    for (const auto& c : object->_components) {
        if (c->_trackedType >= 0)
            _tracked[static_cast<std::size_t>(c->_trackedType)].list.ForgetNote(c.get());
    }
    object->_transform._componentsNoted = false;
}

const ComponentList& World::TrackedList(int type) const {
    auto index = static_cast<std::size_t>(type);
    if (_tracked.size() <= index)
        _tracked.resize(index + 1);
    TrackedType& tracked = _tracked[index];
    if (!tracked.ordered) {
        tracked.list.Sort(
            [this](const Component* a, const Component* b) { return SceneOrderLess(a, b); });
        tracked.ordered = true;
    } else if (tracked.list.hasHoles()) {
        tracked.list.Compact();
    }
    return tracked.list;
}

// The order of FindObjectsOfType: the loaded scene before the kept objects, each scene in the
// order of its objects. Components of one object keep their order, as the sort is stable.
bool World::SceneOrderLess(const Component* a, const Component* b) const {
    const SceneObject* x = a->_object;
    const SceneObject* y = b->_object;
    bool xKept = x->_scene == _persistentScene.get();
    bool yKept = y->_scene == _persistentScene.get();
    if (xKept != yKept)
        return yKept;
    return x->_order < y->_order;
}

void World::Destroy(SceneObject* object, float delay) {
    if (object == nullptr)
        return;
    if (delay > 0.0f) {
        _delayedDestroy.push_back({object, Time::time + static_cast<double>(delay)});
        return;
    }
    object->_destroyPending = true;
    _pendingDestroy.push_back(object);
}

void World::DontDestroyOnLoad(SceneObject* object) {
    Transform* root = &object->transform();
    while (root->parent() != nullptr) root = root->parent();
    Scene* from = root->gameObject()->scene();
    if (from == _persistentScene.get())
        return;
    // The hierarchy goes to the end of the kept objects, in this walk's order; its new order
    // numbers, all above every other object's, also pick it out of the scenes it leaves.
    const std::uint64_t before = _lastObjectOrder;
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->_order = ++_lastObjectOrder;
        for (Transform* child : t->children()) stack.push_back(child);
    }
    std::vector<std::unique_ptr<SceneObject>> moving;
    for (Scene* scene : {from, _persistentScene.get()}) {
        std::erase_if(scene->_objects, [&](std::unique_ptr<SceneObject>& o) {
            if (o->_order <= before)
                return false;
            moving.push_back(std::move(o));
            return true;
        });
    }
    std::sort(moving.begin(), moving.end(),
              [](const auto& a, const auto& b) { return a->_order < b->_order; });
    for (auto& o : moving) {
        o->_scene = _persistentScene.get();
        _persistentScene->_objects.push_back(std::move(o));
    }
    for (Scene* scene : {from, _persistentScene.get()}) scene->ReindexFrom(0);
    for (TrackedType& tracked : _tracked) tracked.ordered = false;
}

// Stops at the first match: the game asks for its controls every frame, and they are made long
// before whatever a busy scene adds later.
SceneObject* World::Find(const std::string& name) const {
    for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        if (scene == nullptr)
            continue;
        for (const auto& o : scene->_objects) {
            if (!o->_destroyed && o->name == name && o->activeInHierarchy())
                return o.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> all;
    ForEachObject([&](SceneObject* object) { all.push_back(object); });
    return all;
}

void World::Frame(float deltaTime) {
    if (Time::frameCount > 0)
        Time::time += static_cast<double>(deltaTime);
    ++Time::frameCount;
    Time::deltaTime = deltaTime;
    Time::smoothDeltaTime =
        Time::frameCount == 1 ? deltaTime
                              : Time::smoothDeltaTime + (deltaTime - Time::smoothDeltaTime) * 0.2f;

    Input::BeginFrame();
    Canvas::FitAllToScreen();
    EventSystem::Process();
    RunPendingStarts();
    RunUpdates();
    _routines.ResumeFrameWaits();
    _tweens.Advance();
    if (onDraw)
        onDraw();
    _routines.ResumeEndOfFrame();
    ProcessDestroys();
    if (_pendingScene >= 0) {
        int next = _pendingScene;
        _pendingScene = -1;
        LoadSceneNow(next);
    }
}

// Components made by a Start or an Update join the end of the lists and wait for the next frame.
void World::RunPendingStarts() {
    std::size_t count = _unstarted.size();
    for (std::size_t i = 0; i < count && i < _unstarted.size(); ++i) {
        Component* c = _unstarted[i];
        if (c == nullptr || c->_destroyed || !c->_awoken || c->_started || !c->isActiveAndEnabled())
            continue;
        c->_started = true;
        c->Start();
    }
    _unstarted.Compact([](const Component* c) { return c->_started; });
}

void World::RunUpdates() {
    std::size_t count = _updating.size();
    for (std::size_t i = 0; i < count && i < _updating.size(); ++i) {
        Component* c = _updating[i];
        if (c == nullptr || c->_destroyed || !c->_started || !c->isActiveAndEnabled())
            continue;
        c->Update();
    }
}

void World::SendApplicationPause(bool paused) {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c == nullptr || c->_destroyed || !c->_awoken || !c->isActiveAndEnabled())
            continue;
        c->OnApplicationPause(paused);
    }
}

void World::ProcessDestroys() {
    for (auto& delayed : _delayedDestroy) {
        if (Time::time + kTimeEpsilon >= delayed.at) {
            delayed.object->_destroyPending = true;
            _pendingDestroy.push_back(delayed.object);
            delayed.object = nullptr;
        }
    }
    std::erase_if(_delayedDestroy, [](const DelayedDestroy& d) { return d.object == nullptr; });
    // OnDestroy hooks may destroy more; those are carried out in this frame too. An object may
    // have gone already, with an ancestor destroyed earlier, or be listed twice: torn-down
    // objects stay in memory until ReleaseDestroyed, so their flag can be read.
    while (!_pendingDestroy.empty()) {
        std::swap(_destroyBatch, _pendingDestroy);
        const std::size_t count = _destroyBatch.size();
        for (std::size_t i = 0; i < count; ++i) {
            PrefetchAhead(_destroyBatch, i);
            SceneObject* object = _destroyBatch[i];
            if (!object->_destroyed)
                DestroyHierarchy(object);
        }
        _destroyBatch.clear();
    }
    ReleaseDestroyed();
}

// A large batch of destroys walks objects, their lists and their components spread over memory.
// Each is asked for a few turns ahead of its own, in the order they point at each other (the
// object, then its lists, then its first component), so that the waits overlap instead of
// following one another. Only what is still in memory is read: every object of a batch stays
// until the batch is released. The distances suit a batch whose memory has left the caches for a
// busy shared one or main memory: at 12, 6 and 3, 32,000 destroys took about a fifth longer,
// and at 24, 16 and 10 no less.
void World::PrefetchAhead(const std::vector<SceneObject*>& objects, std::size_t at) {
    constexpr std::size_t kObjectAhead = 16;
    constexpr std::size_t kListsAhead = 10;
    constexpr std::size_t kComponentAhead = 6;
    const std::size_t count = objects.size();
    if (at + kObjectAhead < count)
        PrefetchBytes(objects[at + kObjectAhead], sizeof(SceneObject));
    if (at + kListsAhead < count) {
        const SceneObject* o = objects[at + kListsAhead];
        __builtin_prefetch(o->_components.data());
        __builtin_prefetch(o->_transform._children.data());
    }
    if (at + kComponentAhead < count) {
        const SceneObject* o = objects[at + kComponentAhead];
        // The first component's start and the next line: its bookkeeping and its hooks' state.
        if (!o->_components.empty())
            PrefetchBytes(o->_components.front().get(), 128);
    }
}

// Tears an object and its descendants down: hooks, routines, tweens and the world's lists. The
// objects stay in their scenes, flagged, until ReleaseDestroyed frees them all in one pass.
void World::DestroyHierarchy(SceneObject* object) {
    object->_destroyPending = true;
    object->_destroyed = true;
    Transform& t = object->transform();
    for (std::size_t i = 0; i < t._children.size(); ++i) {
        SceneObject* child = t._children[i]->gameObject();
        if (!child->_destroyed)
            DestroyHierarchy(child);
    }
    t._children.clear();  // each has gone above
    bool active = object->activeInHierarchy();
    for (const auto& owned : object->components()) TearDown(owned.get(), active);
    _tweens.KillTarget(object);
    // A surviving parent drops all its destroyed children at once, when they are released.
    if (Transform* parent = t._parent; parent != nullptr && !parent->_owner->_destroyed) {
        if (!parent->_losingChildren) {
            parent->_losingChildren = true;
            _parentsLosingChildren.push_back(parent);
        }
    }
    t._parent = nullptr;
    _tornDown.push_back(object);
}

void World::TearDown(Component* c, bool active) {
    if (c->_destroyed)
        return;
    if (c->_awoken && c->_enabled && active)
        c->OnDisable();
    c->_destroyed = true;
    if (c->_awoken)
        c->OnDestroy();
    _routines.StopAll(c);
    _components.Remove(c);
    _unstarted.Remove(c);
    _updating.Remove(c);
    if (c->_trackedType >= 0) {
        _tracked[static_cast<std::size_t>(c->_trackedType)].list.Remove(c);
        if (c->_object->_transform._componentsNoted)
            ForgetNotes(c->_object);
    }
    if (!_deferredAwake.empty())
        std::erase(_deferredAwake, c);
}

void World::ReleaseDestroyed() {
    if (_tornDown.empty())
        return;
    auto destroyed = [](const SceneObject* o) { return o->_destroyed; };
    for (Transform* parent : _parentsLosingChildren) {
        std::erase_if(parent->_children, [&](Transform* c) { return destroyed(c->_owner); });
        parent->_losingChildren = false;
    }
    _parentsLosingChildren.clear();
    std::erase_if(_delayedDestroy, [&](const DelayedDestroy& d) { return destroyed(d.object); });
    _components.Compact();
    _unstarted.Compact();
    _updating.Compact();
    for (TrackedType& tracked : _tracked) tracked.list.Compact();
    // Freed in the order they were torn down, each emptying its place in its scene; the scenes
    // then close the gaps.
    for (std::size_t i = 0; i < _tornDown.size(); ++i) {
        PrefetchAhead(_tornDown, i);
        SceneObject* object = _tornDown[i];
        Scene* scene = object->_scene;
        scene->_objects[object->_sceneIndex].reset();
        scene->_hasGaps = true;
    }
    _tornDown.clear();
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        if (scene != nullptr)
            scene->CloseGaps();
    }
}

}  // namespace Engine
