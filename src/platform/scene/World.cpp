#include "platform/scene/World.h"

#include <algorithm>
#include <cassert>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/storage/PlayerPrefs.h"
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
    _components.erase(std::remove(_components.begin(), _components.end(), nullptr),
                      _components.end());
}

SceneObject* World::CreateObject(const std::string& name, Transform* parent) {
    Scene* scene = parent != nullptr ? parent->gameObject()->scene()
                                     : (_activeScene ? _activeScene.get() : _persistentScene.get());
    auto object = std::make_unique<SceneObject>(name, scene);
    SceneObject* raw = object.get();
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
    _components.push_back(component);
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
    std::vector<SceneObject*> moving;
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        moving.push_back(t->gameObject());
        for (Transform* child : t->children()) stack.push_back(child);
    }
    for (SceneObject* o : moving) {
        auto owned = TakeObject(o);
        o->_scene = _persistentScene.get();
        _persistentScene->_objects.push_back(std::move(owned));
    }
}

std::unique_ptr<SceneObject> World::TakeObject(SceneObject* object) {
    auto& objects = object->scene()->_objects;
    auto it = std::find_if(objects.begin(), objects.end(),
                           [object](const auto& o) { return o.get() == object; });
    if (it == objects.end())
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    objects.erase(it);
    return owned;
}

SceneObject* World::Find(const std::string& name) const {
    for (SceneObject* object : AllObjects()) {
        if (object->name == name && object->activeInHierarchy())
            return object;
    }
    return nullptr;
}

std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> all;
    if (_activeScene) {
        for (const auto& o : _activeScene->_objects) all.push_back(o.get());
    }
    for (const auto& o : _persistentScene->_objects) all.push_back(o.get());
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

void World::RunPendingStarts() {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c == nullptr || c->_destroyed || !c->_awoken || c->_started || !c->isActiveAndEnabled())
            continue;
        c->_started = true;
        c->Start();
    }
}

void World::RunUpdates() {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c == nullptr || c->_destroyed || !c->_started || !c->isActiveAndEnabled())
            continue;
        c->Update();
    }
}

void World::SendApplicationPause(bool paused) {
    std::vector<Component*> snapshot = _components;
    for (Component* c : snapshot) {
        if (c == nullptr || c->_destroyed || !c->_awoken || !c->isActiveAndEnabled())
            continue;
        c->OnApplicationPause(paused);
    }
    // Going to the background may be the last chance to keep the preferences.
    if (paused)
        PlayerPrefs::Save();
}

void World::ProcessDestroys() {
    for (auto& delayed : _delayedDestroy) {
        if (Time::time + 1e-7 >= delayed.at) {
            delayed.object->_destroyPending = true;
            _pendingDestroy.push_back(delayed.object);
            delayed.object = nullptr;
        }
    }
    std::erase_if(_delayedDestroy, [](const DelayedDestroy& d) { return d.object == nullptr; });
    while (!_pendingDestroy.empty()) {
        std::vector<SceneObject*> batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (SceneObject* object : batch) DestroyNow(object);
    }
    _components.erase(std::remove(_components.begin(), _components.end(), nullptr),
                      _components.end());
}

void World::DestroyNow(SceneObject* object) {
    // The object may have gone already, with an ancestor destroyed earlier in the batch.
    for (SceneObject* live : AllObjects()) {
        if (live == object) {
            DestroyHierarchy(object);
            return;
        }
    }
}

void World::DestroyHierarchy(SceneObject* object) {
    object->_destroyPending = true;
    std::vector<Transform*> children = object->transform().children();
    for (Transform* child : children) DestroyHierarchy(child->gameObject());
    bool active = object->activeInHierarchy();
    for (const auto& owned : object->components()) {
        Component* c = owned.get();
        if (c->_destroyed)
            continue;
        if (c->_awoken && c->_enabled && active)
            c->OnDisable();
        c->_destroyed = true;
        if (c->_awoken)
            c->OnDestroy();
        _routines.StopAll(c);
        std::replace(_components.begin(), _components.end(), c, static_cast<Component*>(nullptr));
        std::erase(_deferredAwake, c);
    }
    _tweens.KillTarget(object);
    for (auto& delayed : _delayedDestroy) {
        if (delayed.object == object)
            delayed.object = nullptr;
    }
    std::erase_if(_delayedDestroy, [](const DelayedDestroy& d) { return d.object == nullptr; });
    std::erase(_pendingDestroy, object);
    if (Transform* parent = object->transform().parent())
        parent->DetachChild(&object->transform());
    object->transform()._parent = nullptr;
    TakeObject(object);  // the returned owner deletes it here
}

}  // namespace Engine
