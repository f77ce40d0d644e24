/*
 * Checks the coroutine scheduler of a World: when waiting routines resume, and when they are
 * stopped along with their owner. Components start routines that note frame numbers, the test
 * advances the world in steps of 1/60 second, and the notes show the frame and order of each
 * resumption. Runner serves the tests on timing and lifetime. Hopper serves the parameterized
 * test, which begins the same wait at different points of a frame and expects it to end on the
 * following one.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using namespace Engine;

namespace {

// Routines that leave a trace in marks. The sign and size tell the kinds apart: a plain frame
// number from EveryFrame, a negative one from AtEndOfFrame, and 100 plus the frame from
// WaitForOther.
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
            // The wait also follows the last mark, so the routine ends one frame after it:
            // EveryFrame(3) started on frame 1 marks frames 1, 2 and 3 and ends on frame 4.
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

// Where a routine's wait for the next frame begins. Wherever it is, the routine resumes on the
// frame after the one in which the wait began, never in the same one.
enum class WaitBegins {
    BetweenFrames,
    InUpdate,
    InRoutineStep,
    InResumedRoutine,
    InTweenCompletion,
    AtEndOfFrame
};

struct NextFrameCase {
    const char* name;
    WaitBegins where;
    bool zeroSeconds;  // WaitForSeconds{0} in place of NextFrame
};
// GoogleTest finds this by argument type and prints the case's name; otherwise it would dump the
// raw bytes of the struct.
void PrintTo(const NextFrameCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts one wait at the point of the frame that how.where selects, and records the frames where
// it began and ended. Arm sets up the trigger, Begin fires it at most once, and Hop does the wait
// and the recording.
class Hopper : public Component {
public:
    NextFrameCase how{};
    bool armed = false;  // begins the wait at the next chance of its kind
    int began = 0;
    int resumed = 0;

    void Arm() {
        armed = true;
        switch (how.where) {
            case WaitBegins::BetweenFrames:
                Begin();
                break;
            case WaitBegins::InRoutineStep:
                StartCoroutine(AfterNextFrame());
                break;
            case WaitBegins::InResumedRoutine:
                // This case starts Hop directly, without Begin, so the flag is cleared here.
                armed = false;
                StartCoroutine(Hop(true));
                break;
            case WaitBegins::InTweenCompletion:
                // The tween itself does nothing and takes no time; it is there so that Begin is
                // called from a completion callback.
                Tweens::Float(0.0f, 1.0f, 0.0f, [](float) {}).OnComplete([this] { Begin(); });
                break;
            case WaitBegins::AtEndOfFrame:
                StartCoroutine(AfterEndOfFrame());
                break;
            // Nothing to start: Update sees the flag on the next frame.
            case WaitBegins::InUpdate:
                break;
        }
    }

protected:
    void Update() override {
        if (how.where == WaitBegins::InUpdate)
            Begin();
    }

private:
    void Begin() {
        if (!armed)
            return;
        // Cleared before the routine starts, because Update calls Begin on each frame. Otherwise
        // each frame would start another Hop, and began would move on while earlier waits were
        // still ending.
        armed = false;
        StartCoroutine(Hop(false));
    }
    // With afterAFrame, the wait under test begins in a routine that the routine step resumed.
    Routine Hop(bool afterAFrame) {
        if (afterAFrame)
            co_await NextFrame{};
        // Read right before the wait under test, after the optional first one. If armed after
        // frame 2, InResumedRoutine gets here on frame 3 and must resume on frame 4, whereas
        // BetweenFrames begins while the count is still 2 and resumes on frame 3.
        began = Time::frameCount;
        if (how.zeroSeconds) {
            co_await WaitForSeconds{0.0f};
        } else {
            co_await NextFrame{};
        }
        resumed = Time::frameCount;
    }
    Routine AfterNextFrame() {
        co_await NextFrame{};
        Begin();
    }
    Routine AfterEndOfFrame() {
        co_await EndOfFrame{};
        Begin();
    }
};

constexpr float kStep = 1.0f / 60.0f;

struct RoutineTest : ::testing::Test {
    // The world must be declared before runner, whose initializer uses it. It also owns the
    // component, so runner dangles once its object is destroyed.
    World world;
    Runner* runner = world.CreateObject("runner")->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
};

TEST_F(RoutineTest, SecondsWaitEndsOnTheFrameItsTimeIsReached) {
    world.Frame(kStep);  // frame 1, time 0
    runner->StartCoroutine(runner->WaitThenMark(0.5f, 1));
    // Frame 1 has time 0, so 29 more frames reach 29/60, just short of 0.5, and the 30th reaches
    // it exactly.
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
    // On frame 2 the routine started first marks 2 before the other marks 7, so routines resume in
    // the order they were started. Frame 3 adds the 3, and frame 4 just ends the first routine.
    EXPECT_EQ(runner->marks, (std::vector<int>{1, 2, 7, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameAndWaitingOnAnotherRoutine) {
    world.Frame(kStep);
    auto inner = runner->StartCoroutine(runner->WaitThenMark(2 * kStep, 5));
    runner->StartCoroutine(runner->WaitForOther(inner));
    runner->StartCoroutine(runner->AtEndOfFrame());
    Frames(1);  // frame 2
    // The routine was started after frame 1 had finished, so the next end of frame is that of
    // frame 2.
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
    // A wait of 0.1 s takes 6 frames, so 10 are enough for mark 1 to show up if the stop had
    // failed.
    Frames(10);
    EXPECT_EQ(runner->marks, std::vector<int>{2});

    runner->StartCoroutine(runner->WaitThenMark(0.1f, 3));
    runner->StopAllCoroutines();
    // StopAllCoroutines ends what is running now and does not bar new routines from starting.
    auto b = runner->StartCoroutine(runner->WaitThenMark(0.1f, 4));
    runner->SetEnabled(false);
    EXPECT_FALSE(b.IsRunning()) << "disabling a component stops its routines";
    runner->SetEnabled(true);
    auto c = runner->StartCoroutine(runner->WaitThenMark(0.1f, 5));
    world.Destroy(runner->gameObject());
    // The frame gives the destruction time to take effect before the handle is asked. From here on
    // runner must not be used, but the handle may be.
    Frames(1);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectOrAnAncestorStopsItsRoutines) {
    world.Frame(kStep);
    auto own = runner->StartCoroutine(runner->WaitThenMark(0.1f, 1));
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(own.IsRunning());
    runner->gameObject()->SetActive(true);

    SceneObject* parent = world.CreateObject("parent");
    // Now only the parent gets switched off: the object's own flag stays on, and the routine must
    // still stop.
    runner->transform()->SetParent(&parent->transform());
    auto underParent = runner->StartCoroutine(runner->WaitThenMark(0.1f, 2));
    parent->SetActive(false);
    EXPECT_FALSE(underParent.IsRunning());
    parent->SetActive(true);

    Frames(10);
    EXPECT_TRUE(runner->marks.empty()) << "coming back active does not resume them";
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// Each component's routines are its own: stopping or destroying one owner, with routines of
// both started in turn, leaves the other's running, and a routine that ended by itself is gone.
TEST_F(RoutineTest, StoppingOneOwnerLeavesTheOthersRoutines) {
    Runner* other = world.CreateObject("other")->AddComponent<Runner>();
    world.Frame(kStep);
    runner->StartCoroutine(runner->WaitThenMark(0.1f, 1));
    other->StartCoroutine(other->WaitThenMark(0.1f, 2));
    runner->StartCoroutine(runner->EveryFrame(1));
    other->StartCoroutine(other->WaitThenMark(0.2f, 3));
    runner->StartCoroutine(runner->WaitThenMark(0.3f, 4));
    Frames(1);  // runner's EveryFrame has ended
    runner->StopAllCoroutines();
    // Of the five routines one has ended and two were stopped with runner, which leaves the two of
    // other.
    EXPECT_EQ(world.routines().RunningCount(), 2u);
    auto again = runner->StartCoroutine(runner->WaitThenMark(0.1f, 5));
    world.Destroy(runner->gameObject());
    // The longest remaining wait is 0.2 s, or 12 frames, so 20 let both of other's routines
    // finish.
    Frames(20);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(other->marks, (std::vector<int>{2, 3}));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

struct NextFrameTest : ::testing::TestWithParam<NextFrameCase> {};

TEST_P(NextFrameTest, WaitResumesOnTheFrameAfterItBegan) {
    World world;
    auto* hopper = world.CreateObject("hopper")->AddComponent<Hopper>();
    hopper->how = GetParam();
    world.Frame(kStep);
    world.Frame(kStep);  // Start has run: the next Update is an ordinary one
    hopper->Arm();
    // Five frames leave room for the cases that spend a frame getting to their starting point
    // before the wait itself begins.
    for (int i = 0; i < 5; ++i) world.Frame(kStep);
    ASSERT_GT(hopper->began, 0) << "the wait never began";
    EXPECT_EQ(hopper->resumed, hopper->began + 1);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and wants no repeats.
INSTANTIATE_TEST_SUITE_P(
    WhereTheWaitBegins, NextFrameTest,
    ::testing::Values(NextFrameCase{"BetweenFrames", WaitBegins::BetweenFrames, false},
                      NextFrameCase{"InUpdate", WaitBegins::InUpdate, false},
                      NextFrameCase{"ZeroSecondsInUpdate", WaitBegins::InUpdate, true},
                      NextFrameCase{"InRoutineStep", WaitBegins::InRoutineStep, false},
                      NextFrameCase{"ZeroSecondsInRoutineStep", WaitBegins::InRoutineStep, true},
                      NextFrameCase{"InResumedRoutine", WaitBegins::InResumedRoutine, false},
                      NextFrameCase{"InTweenCompletion", WaitBegins::InTweenCompletion, false},
                      NextFrameCase{"AtEndOfFrame", WaitBegins::AtEndOfFrame, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
