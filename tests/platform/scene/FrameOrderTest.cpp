/*
 * Pins down the order of the steps inside one world frame. Components, routines, a tween, a scene
 * builder and the draw callback all append lines to one shared record. A first frame settles the
 * objects, the record is cleared, one piece of work is queued for each step, and a single further
 * frame must then leave the lines in exactly the expected sequence.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

using namespace Engine;

namespace {

std::vector<std::string> steps;

class Host : public Component {
public:
    Routine AfterNextFrame() {
        co_await NextFrame{};
        steps.push_back("routine after a frame");
    }
    Routine AfterSeconds(float seconds) {
        co_await WaitForSeconds{seconds};
        steps.push_back("routine after a time");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        steps.push_back("end-of-frame routine");
    }

protected:
    void Update() override { steps.push_back("Update"); }
};

class Starter : public Component {
protected:
    void Start() override {
        // Start sees the press only if queued input is taken in before the Start hooks run, so the
        // wording of this entry proves that order.
        steps.push_back(Input::GetMouseButtonDown(0) ? "Start, seeing this frame's press"
                                                     : "Start, seeing no press");
    }
};

class Doomed : public Component {
protected:
    void OnDestroy() override { steps.push_back("destroy"); }
};

// One frame with something waiting at every step, each set up between frames so that only the
// order of the steps decides the order of the record.
TEST(FrameOrderTest, EveryStepRunsInTheDocumentedOrder) {
    constexpr float kStep = 1.0f / 60.0f;
    World world;
    world.RegisterScene(0, [] { steps.push_back("scene load"); });
    world.onDraw = [] { steps.push_back("draw"); };
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    SceneObject* doomed = world.CreateObject("doomed");
    doomed->AddComponent<Doomed>();
    // Spends the host's first frame; the clear below drops its lines, so the record holds the
    // measured frame alone.
    world.Frame(kStep);

    steps.clear();
    // Started first although expected to resume last of the three, so starting order alone cannot
    // produce the expected record.
    host->StartCoroutine(host->AtEndOfFrame());
    // Waiting exactly one step makes this routine due in the same frame as the NextFrame one,
    // which puts their relative order to the test.
    host->StartCoroutine(host->AfterSeconds(kStep));
    host->StartCoroutine(host->AfterNextFrame());
    bool tweened = false;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) {
        // Only the tween's first call gets into the record, however often the setter runs.
        if (!std::exchange(tweened, true))
            steps.push_back("tween");
    });
    world.CreateObject("starter")->AddComponent<Starter>();
    Input::QueuePress({10.0f, 10.0f});
    // Both this and the load are requested before the frame yet must be recorded at its end, the
    // destroy ahead of the load.
    world.Destroy(doomed);
    world.LoadScene(0);
    world.Frame(kStep);

    EXPECT_EQ(steps,
              (std::vector<std::string>{"Start, seeing this frame's press", "Update",
                                        "routine after a time", "routine after a frame", "tween",
                                        "draw", "end-of-frame routine", "destroy", "scene load"}));
}

}  // namespace
