/*
 * Checks which camera Camera::main() picks as cameras come, go, are switched off or outlive their
 * scene. Each test builds its own World, changes one thing at a time and asks again, so a stale
 * choice shows at once.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

using namespace Engine;

namespace {

Camera* NewCamera(World& world, const char* name, const char* tag = "") {
    SceneObject* object = world.CreateObject(name);
    object->tag = tag;
    return object->AddComponent<Camera>();
}

TEST(CameraTest, MainFollowsCamerasAsTheyAreEnabledDisabledAndDestroyed) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = NewCamera(world, "plain");
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = NewCamera(world, "tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged) << "the tagged one comes first";
    // The component's switch and its object's are tested apart: each is turned back on before the
    // next change, so one cannot hide the other.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->gameObject()->SetActive(true);
    world.Destroy(tagged->gameObject());
    // The frame carries out the Destroy before the camera is asked for again.
    world.Frame(0.1f);
    EXPECT_EQ(Camera::main(), plain);
}

// Among untagged cameras the first of the loaded scene wins over kept ones, however they were
// made: keeping an object moves it behind the loaded scene.
TEST(CameraTest, MainPrefersTheLoadedSceneOverKeptObjects) {
    World world;
    Camera* kept = nullptr;
    Camera* loaded = nullptr;
    // The scene builders write to these pointers when a scene loads, so "loaded" names the new
    // scene's camera only after the load has run.
    world.RegisterScene(0, [&] {
        kept = NewCamera(world, "kept");
        loaded = NewCamera(world, "loaded");
    });
    world.RegisterScene(1, [&] { loaded = NewCamera(world, "next"); });
    world.LoadSceneNow(0);
    EXPECT_EQ(Camera::main(), kept);
    world.DontDestroyOnLoad(kept->gameObject());
    EXPECT_EQ(Camera::main(), loaded);
    // Unlike LoadSceneNow, this load is followed by a frame before its result is checked.
    world.LoadScene(1);
    world.Frame(0.1f);
    EXPECT_EQ(Camera::main(), loaded);
    EXPECT_EQ(loaded->gameObject()->name, "next");
    world.Destroy(loaded->gameObject());
    world.Frame(0.1f);
    EXPECT_EQ(Camera::main(), kept);
}

}  // namespace
