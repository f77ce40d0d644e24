/*
 * Checks the lists a World keeps: which components get which hooks and in what order, what a
 * destroy removes, and which tracked components count as active. Labelled components log to one
 * shared list, and the tests change the hierarchy, run frames and compare that list, or the
 * world's own queries, with what is expected. Several tests make conflicting changes between two
 * frames, because destroys wait for the end of a frame and have to cope with whatever happened
 * before it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

using namespace Engine;

namespace {

std::vector<std::string> calls;

class Logged : public Component {
public:
    std::string label;

protected:
    void Log(const char* hook) { calls.push_back(label + "." + hook); }
};

// Hooks declared in each of the ways a type can have them: the world must still reach every one.
class OnlyUpdate : public Logged {
protected:
    void Update() override { Log("Update"); }
};
class OnlyStart : public Logged {
protected:
    void Start() override { Log("Start"); }
};
// Has no override of its own, so the hook can be found only through its base class.
class InheritedUpdate : public OnlyUpdate {};
// Private overrides can't be named from outside, yet a virtual call through the base still reaches
// them, as access is checked against the type used in the call.
class PrivateHooks : public Logged {
private:
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
};

class Recorder : public Logged {
protected:
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

template <typename T>
T* Add(SceneObject* object, const std::string& label) {
    T* c = object->AddComponent<T>();
    // Set only after AddComponent returns, which is early enough because none of the types here
    // log Awake or OnEnable.
    c->label = label;
    return c;
}

class WorldBookkeepingTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void Frame() { world.Frame(1.0f / 60.0f); }
    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    World world;
};

TEST_F(WorldBookkeepingTest, EveryWayOfDeclaringAHookIsCalledInCreationOrder) {
    Add<OnlyUpdate>(world.CreateObject("a"), "a");
    Add<OnlyStart>(world.CreateObject("b"), "b");
    // A bare component overrides no hook; sitting between the others, it must neither log anything
    // nor disturb their order.
    world.CreateObject("idle")->AddComponent<Component>();
    Add<InheritedUpdate>(world.CreateObject("c"), "c");
    Add<PrivateHooks>(world.CreateObject("d"), "d");
    Frame();
    Frame();
    // All Starts of a frame come before its first Update, so d.Start precedes a.Update although a
    // was created earlier. The second frame adds Updates only.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "d.Start", "a.Update", "c.Update",
                                               "d.Update", "a.Update", "c.Update", "d.Update"}));
}

TEST_F(WorldBookkeepingTest, ComponentsAddedDuringUpdateStartNextFrameInCreationOrder) {
    struct Spawner : Component {
        SceneObject* older = nullptr;
        bool done = false;
        void Update() override {
            // The exchange returns the old value, so the additions happen in the first Update and
            // later ones return early.
            if (std::exchange(done, true))
                return;
            // One component joins an object older than the spawner and the other a brand-new
            // object; both must wait for the next frame all the same.
            Add<Recorder>(older, "late");
            Add<Recorder>(World::Current()->CreateObject("new"), "new");
        }
    };
    SceneObject* older = world.CreateObject("older");
    Add<Recorder>(older, "older");
    // The pointer is filled in after AddComponent but before the first frame, so it is set by the
    // time Update uses it.
    world.CreateObject("spawner")->AddComponent<Spawner>()->older = older;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"older.Start", "older.Update"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "new.Start", "older.Update",
                                               "late.Update", "new.Update"}));
}

// Whatever took the object out of the frame first, destroying it in the same frame ends it with
// one OnDisable and one OnDestroy, and its routines stop.
TEST_F(WorldBookkeepingTest, DisabledThenDestroyedInOneFrameIsDisabledOnce) {
    struct Waiter : Recorder {
        Routine Forever() {
            // Never finishes by itself, so a running count of zero later can only mean that it was
            // stopped from outside.
            for (;;) co_await NextFrame{};
        }
    };
    enum class Off { Component, Object, Parent };
    for (Off off : {Off::Component, Off::Object, Off::Parent}) {
        SceneObject* parent = world.CreateObject("parent");
        SceneObject* object = world.CreateObject("o", &parent->transform());
        auto* waiter = Add<Waiter>(object, "o");
        Frame();
        // Started after a full frame and right before the switch-off, so a live routine is there
        // to be stopped in each of the three cases.
        waiter->StartCoroutine(waiter->Forever());
        calls.clear();
        if (off == Off::Component)
            waiter->SetEnabled(false);
        else if (off == Off::Object)
            object->SetActive(false);
        else
            parent->SetActive(false);
        world.Destroy(object);
        Frame();
        // OnDisable belongs to the switching off and OnDestroy to the end of the frame. No Update
        // stands between them because the component is already out of the frame.
        EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}))
            << static_cast<int>(off);
        EXPECT_EQ(world.routines().RunningCount(), 0u);
        // The parent outlives its child here, even when it is the inactive one, and must no longer
        // list it.
        EXPECT_EQ(parent->transform().childCount(), 0);
        // Clears the parent away so that the next case starts with an empty world, as the object
        // names are used again.
        world.Destroy(parent);
        Frame();
    }
}

TEST_F(WorldBookkeepingTest, DestroyingSiblingsParentsAndChildrenInOneFrame) {
    SceneObject* parent = world.CreateObject("parent");
    std::vector<SceneObject*> children;
    for (int i = 0; i < 5; ++i) {
        std::string name = "c" + std::to_string(i);
        children.push_back(world.CreateObject(name, &parent->transform()));
        Add<Recorder>(children.back(), name);
    }
    SceneObject* root = world.CreateObject("root");
    Add<Recorder>(root, "root");
    SceneObject* leaf = world.CreateObject("leaf", &root->transform());
    Add<Recorder>(leaf, "leaf");
    Frame();
    calls.clear();

    world.Destroy(children[1]);
    world.Destroy(children[3]);
    world.Destroy(root);
    world.Destroy(leaf);  // gone with its parent by the time its turn comes
    // A repeated request for the same object must still end in a single OnDestroy, which the
    // counts below confirm.
    world.Destroy(children[3]);
    Frame();
    std::vector<Transform*> left = parent->transform().children();
    // Removing the second and fourth of five children leaves the first, third and fifth in their
    // original order.
    EXPECT_EQ(left, (std::vector<Transform*>{&children[0]->transform(), &children[2]->transform(),
                                             &children[4]->transform()}));
    for (const char* gone : {"c1", "c3", "root", "leaf"}) {
        EXPECT_EQ(Count(std::string(gone) + ".OnDestroy"), 1u) << gone;
        EXPECT_EQ(world.Find(gone), nullptr) << gone;
    }
    // An entry that was never logged gives the end iterator, so a missing leaf.OnDestroy would
    // fail the comparison below instead of passing unseen.
    auto at = [&](const char* call) { return std::find(calls.begin(), calls.end(), call); };
    EXPECT_LT(at("leaf.OnDestroy"), at("root.OnDestroy")) << "children go first";

    // A child destroyed before its parent in the same frame goes once.
    world.Destroy(children[2]);
    world.Destroy(parent);
    Frame();
    // c0 and c4 were never destroyed by name: they go with their parent, while c2 had its own
    // request as well.
    for (const char* gone : {"c0", "c2", "c4"})
        EXPECT_EQ(Count(std::string(gone) + ".OnDestroy"), 1u);
    EXPECT_EQ(world.Find("parent"), nullptr);
    // No object is left over, so none of the destroyed ones lingers in the world's list even where
    // Find would miss it.
    EXPECT_EQ(world.AllObjects().size(), 0u);
}

// A tracked type, as drawing components and colliders are.
class Marker : public Logged {
public:
    using TrackedAs = Marker;
};

// The labels of the markers a pass over the active ones visits, in order.
std::vector<std::string> ActiveMarkers(const World& world) {
    std::vector<std::string> labels;
    for (const Marker* m : world.TrackedActive<Marker>()) labels.push_back(m->label);
    return labels;
}

TEST_F(WorldBookkeepingTest, TheActiveTrackedListFollowsTheHierarchyThroughEveryChange) {
    // The scene builds nothing, so the markers added below are the only ones the passes can meet.
    world.RegisterScene(0, [] {});
    world.LoadSceneNow(0);
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* a = world.CreateObject("a", &parent->transform());
    SceneObject* b = world.CreateObject("b");
    SceneObject* c = world.CreateObject("c");
    SceneObject* parked = world.CreateObject("parked");
    // Inactive before its marker is added, so that marker has to enter the tracked list without
    // ever counting as active.
    parked->SetActive(false);
    for (auto [object, label] : {std::pair{parent, "parent"}, std::pair{a, "a"}, std::pair{b, "b"},
                                 std::pair{c, "c"}, std::pair{parked, "parked"}})
        Add<Marker>(object, label);
    // Whatever the step, the pass sees exactly the markers on active objects, in scene order.
    auto expectMatchesHierarchy = [&](const std::vector<std::string>& expected) {
        std::vector<std::string> byHierarchy;
        // Goes through all tracked markers and asks each object directly, which gives a reference
        // that does not rest on the world's own idea of what is active.
        for (const Marker* m : world.Tracked<Marker>()) {
            if (m->gameObject()->activeInHierarchy())
                byHierarchy.push_back(m->label);
        }
        EXPECT_EQ(byHierarchy, expected);
        EXPECT_EQ(ActiveMarkers(world), expected);
        // The search leaves out inactive objects by default, so its count has to agree with the
        // other two.
        EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), expected.size());
    };
    expectMatchesHierarchy({"parent", "a", "b", "c"});

    parent->SetActive(false);  // takes its child with it
    expectMatchesHierarchy({"b", "c"});
    b->transform().SetParent(&parent->transform());  // moved under an inactive parent
    expectMatchesHierarchy({"c"});
    parked->SetActive(true);
    // Added to an object that is already active, so it must be marked at once, with no later
    // activation to do it.
    Add<Marker>(parked, "second on parked");
    expectMatchesHierarchy({"c", "parked", "second on parked"});
    parent->SetActive(true);
    // The three that return take up their old places ahead of c instead of joining the end of the
    // list.
    expectMatchesHierarchy({"parent", "a", "b", "c", "parked", "second on parked"});

    // Destroys close the list's holes; the marks must stay with their components.
    a->SetActive(false);
    // The destroyed b stands right after an a that is now inactive and before an active c. If the
    // marks did not shift along with the components, c or one of its neighbours would take over
    // the wrong state.
    world.Destroy(b);
    Frame();
    expectMatchesHierarchy({"parent", "c", "parked", "second on parked"});

    // A kept object moves to the end of the scene order; its mark goes with it.
    world.DontDestroyOnLoad(c);
    expectMatchesHierarchy({"parent", "parked", "second on parked", "c"});
    // One switch has to take out both markers on the object and leave c, now behind them in the
    // order, untouched.
    parked->SetActive(false);
    expectMatchesHierarchy({"parent", "c"});
    // Six markers were added and b's was destroyed, which leaves five: parent, a, c and the two on
    // parked, three of them inactive.
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 5u) << "inactive ones are still listed";
}

}  // namespace
