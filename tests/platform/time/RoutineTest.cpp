#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace Engine;

namespace {

class Runner : public Component {
public:
    std::vector<int> marks;

    Routine WaitThenMark(float seconds, int mark) {
        co_await WaitForSeconds{seconds};
        marks.push_back(mark);
    }
    Routine EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            marks.push_back(Time::frameCount);
            co_await NextFrame{};
        }
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        marks.push_back(-Time::frameCount);
    }
    Routine WaitForOther(RoutineHandle other) {
        co_await other;
        marks.push_back(100 + Time::frameCount);
    }
};

constexpr float kStep = 1.0f / 60.0f;

struct RoutineTest : ::testing::Test {
    World world;
    Runner* runner = world.CreateObject("runner")->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
};

TEST_F(RoutineTest, SecondsWaitEndsOnTheFrameItsTimeIsReached) {
    world.Frame(kStep);  // frame 1, time 0
    runner->StartCoroutine(runner->WaitThenMark(0.5f, 1));
    Frames(29);  // up to time 29/60
    EXPECT_TRUE(runner->marks.empty());
    Frames(1);  // time 0.5
    EXPECT_EQ(runner->marks, std::vector<int>{1});
}

TEST_F(RoutineTest, ZeroWaitLastsUntilNextFrameAndRoutinesRunUpToFirstWait) {
    world.Frame(kStep);
    auto handle = runner->StartCoroutine(runner->EveryFrame(3));
    EXPECT_EQ(runner->marks, std::vector<int>{1}) << "runs at once up to its first wait";
    runner->StartCoroutine(runner->WaitThenMark(0.0f, 7));
    EXPECT_EQ(runner->marks.size(), 1u);
    Frames(3);
    EXPECT_EQ(runner->marks, (std::vector<int>{1, 2, 7, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameAndWaitingOnAnotherRoutine) {
    world.Frame(kStep);
    auto inner = runner->StartCoroutine(runner->WaitThenMark(2 * kStep, 5));
    runner->StartCoroutine(runner->WaitForOther(inner));
    runner->StartCoroutine(runner->AtEndOfFrame());
    Frames(1);  // frame 2
    EXPECT_EQ(runner->marks, std::vector<int>{-2});
    Frames(2);  // inner ends on frame 3; the waiter resumes in the same pass
    EXPECT_EQ(runner->marks, (std::vector<int>{-2, 5, 103}));
}

TEST_F(RoutineTest, StopOneStopAllAndRoutinesDieWithTheirComponent) {
    world.Frame(kStep);
    auto a = runner->StartCoroutine(runner->WaitThenMark(0.1f, 1));
    runner->StartCoroutine(runner->WaitThenMark(0.1f, 2));
    runner->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    Frames(10);
    EXPECT_EQ(runner->marks, std::vector<int>{2});

    runner->StartCoroutine(runner->WaitThenMark(0.1f, 3));
    runner->StopAllCoroutines();
    auto b = runner->StartCoroutine(runner->WaitThenMark(0.1f, 4));
    runner->SetEnabled(false);
    EXPECT_FALSE(b.IsRunning()) << "disabling a component stops its routines";
    runner->SetEnabled(true);
    auto c = runner->StartCoroutine(runner->WaitThenMark(0.1f, 5));
    world.Destroy(runner->gameObject());
    Frames(1);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

}  // namespace
