/*
 * Checks when component hooks fire as objects are created, activated, paused, destroyed and
 * carried over scene loads, and how a transform combines with its parent's. The lifecycle tests
 * drive a World frame by frame while recorder components append labelled entries to one shared
 * list, which is compared with the expected sequence. Destroys and queued loads take effect only
 * at the end of a frame, so those tests look both before and after it. The transform tests need no
 * frames: they set local values and read world ones straight back.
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

// Records every hook it receives, tagged with its name.
class Recorder : public Component {
public:
    // Read each time a hook fires, so an entry carries whatever label is set at that moment; a
    // hook running inside AddComponent would still log "r".
    std::string label = "r";

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnApplicationPause(bool paused) override {
        calls.push_back(label + (paused ? ".Pause" : ".Resume"));
    }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The record is a global that outlives each test, while gtest builds a new fixture, and so a
    // new world, for every test; only the record needs emptying.
    void SetUp() override { calls.clear(); }
    World world;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossFrames) {
    world.RegisterScene(0, [&] {
        SceneObject* o = world.CreateObject("o");
        o->AddComponent<Recorder>()->label = "a";
    });
    world.LoadSceneNow(0);
    // Awake waits until the scene is built, so the label set after AddComponent is seen.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Frame(1.0f / 60);
    // The second frame adds just an Update, which shows that Start runs once and comes right
    // before the first Update.
    world.Frame(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                               "a.Update"}));
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.Destroy(world.Find("o"));
    EXPECT_NE(world.Find("o"), nullptr) << "destroy waits for the end of the frame";
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("o"), nullptr);
    // Two pause entries from the direct calls, then three from the last frame: an object waiting
    // to be destroyed still gets that frame's Update before OnDisable and OnDestroy.
    std::vector<std::string> tail(calls.end() - 5, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Update", "a.OnDisable",
                                              "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivationAndParentControlsChildren) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", &parent->transform());
    parent->SetActive(false);
    // The object is itself active but sits under an inactive parent, so even Awake is held back;
    // the label is therefore in place long before the first hook.
    child->AddComponent<Recorder>()->label = "c";
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // Activating the parent runs the child's Awake and OnEnable at once, with no frame in between.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    child->SetActive(false);
    parent->SetActive(false);  // child already inactive: no second OnDisable
    parent->SetActive(true);   // child stays inactive
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        // Keeps the second frame from spawning another recorder, which would add entries of its
        // own to the expected list.
        bool spawned = false;
        void Update() override {
            if (spawned)
                return;
            spawned = true;
            // Awakes of a template wait until it is built, so the label is set in time.
            World::Current()->Instantiate([] {
                SceneObject* o = World::Current()->CreateObject("late");
                o->AddComponent<Recorder>()->label = "late";
                return o;
            });
        }
    };
    world.CreateObject("s")->AddComponent<Spawner>();
    world.Frame(0.1f);
    // Awake and OnEnable ran inside the spawner's own Update, but the new component gets neither
    // Start nor Update in the frame that created it.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                               "late.Update"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyDontDestroyOnLoadObjects) {
    world.RegisterScene(0, [&] {
        world.CreateObject("kept")->AddComponent<Recorder>()->label = "kept";
        world.CreateObject("dropped")->AddComponent<Recorder>()->label = "dropped";
    });
    world.RegisterScene(1, [&] { world.CreateObject("next"); });
    world.LoadSceneNow(0);
    // Must come before the load is carried out, since the mark decides which objects survive the
    // change of scene.
    world.DontDestroyOnLoad(world.Find("kept"));
    world.LoadScene(1);
    EXPECT_NE(world.Find("dropped"), nullptr) << "a load takes effect at the end of the frame";
    world.Frame(0.1f);
    EXPECT_EQ(world.activeScene()->buildIndex(), 1);
    EXPECT_EQ(world.Find("dropped"), nullptr);
    EXPECT_NE(world.Find("kept"), nullptr);
    EXPECT_NE(world.Find("next"), nullptr);
    // Being absent from Find is not enough: the dropped object must also have received its
    // OnDestroy, and the kept one must not have.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "dropped.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "kept.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, DelayedDestroyHappensAtTheEndOfTheFrameItsTimeIsReached) {
    SceneObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>()->label = "d";
    world.Frame(1.0f / 60);  // frame 1, time 0
    world.Destroy(o, 0.5f);
    // Time starts at 0 in the first frame, so 29 more frames reach 29/60, about 0.483, still short
    // of the 0.5 delay.
    for (int i = 0; i < 29; ++i) world.Frame(1.0f / 60);  // up to time 29/60
    EXPECT_EQ(world.Find("o"), o);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "d.OnDestroy"), 0);
    world.Frame(1.0f / 60);  // time 0.5: it still updates, then goes
    EXPECT_EQ(world.Find("o"), nullptr);
    // One Update in the first frame, 29 in the loop and one in the frame that reaches 0.5 make 31.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "d.Update"), 31);
    std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"d.Update", "d.OnDisable", "d.OnDestroy"}));
}

TEST(TransformTest, SetParentKeepsOrDropsWorldPosition) {
    World world;
    SceneObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({10.0f, 0.0f, 5.0f});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    SceneObject* a = world.CreateObject("a");
    a->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    SceneObject* b = world.CreateObject("b");
    b->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});

    // Keeping the world position means a new local one: ((1-10)/2, 2/2, (3-5)/2) = (-4.5, 1, -1)
    // under a parent at (10, 0, 5) with scale 2.
    a->transform().SetParent(&parent->transform(), true);
    // Keeping the local position moves the object in the world: (10 + 2*1, 0 + 2*2, 5 + 2*3) =
    // (12, 4, 11).
    b->transform().SetParent(&parent->transform(), false);

    glm::vec3 aw = a->transform().position();
    EXPECT_NEAR(aw.x, 1.0f, 1e-5f);
    EXPECT_NEAR(aw.y, 2.0f, 1e-5f);
    EXPECT_NEAR(aw.z, 3.0f, 1e-5f);
    glm::vec3 bw = b->transform().position();
    EXPECT_NEAR(bw.x, 12.0f, 1e-5f);
    EXPECT_NEAR(bw.y, 4.0f, 1e-5f);
    EXPECT_NEAR(bw.z, 11.0f, 1e-5f);
    // Asking for the base type would match a component of any kind, and neither b nor its parent
    // has been given one.
    EXPECT_EQ(b->GetComponentInParent<Component>(), nullptr);
}

// Turns about different axes do not commute, so the child's world axes show the order in which
// its rotation is composed with its parent's. Axes are unit vectors: a dot product of 1 is a match.
TEST(TransformTest, RotationComposesWithTheParents) {
    World world;
    Transform& parent = world.CreateObject("parent")->transform();
    parent.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // A quarter turn about Y carries +Z onto +X, so the child's local (0, 0, 2) becomes (2, 0, 0),
    // and the parent's own (1, 0, 0) brings it to (3, 0, 0).
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Transform& child = world.CreateObject("child", &parent)->transform();
    child.SetLocalPosition({0.0f, 0.0f, 2.0f});
    child.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    const glm::vec3 ahead(0.0f, 0.0f, 1.0f);

    // The parent's turn applied after the child's own.
    EXPECT_NEAR(glm::dot(child.forward(), down), 1.0f, 1e-5f);
    // The child's turn takes up to +Z and the parent's then takes +Z to +X. In the opposite order
    // up would end at +Z and forward at +X, so both checks would fail.
    EXPECT_NEAR(glm::dot(child.up(), right), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(3.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(child.TransformPoint(ahead) - child.position(), child.forward()), 1.0f,
                1e-5f)
        << "the matrix turns as the rotation does";

    // Setting the world rotation leaves a local one that the parent's turn completes to it.
    child.SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
    EXPECT_NEAR(glm::dot(child.forward(), down), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(child.up(), ahead), 1.0f, 1e-5f);
    // The local rotation is the world one with the parent's turn undone: the X turn leaves +X
    // alone, then a quarter turn back about Y takes it to +Z.
    EXPECT_NEAR(glm::dot(child.localRotation() * right, ahead), 1.0f, 1e-5f);

    child.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    glm::vec3 up = child.up();
    // Up points along world +X only because of the parent's turn. Left with its old local rotation
    // the child's up would swing to +Z, so the parent's turn has to be folded into the local one.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(glm::dot(child.up(), up), 1.0f, 1e-5f) << "leaving the parent keeps the turn";
}

}  // namespace
