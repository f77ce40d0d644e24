#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using namespace Engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct TweenTest : ::testing::Test {
    World world;
    SceneObject* card = world.CreateObject("card");
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
};

TEST_F(TweenTest, JumpRisesOnTheWayAndEndsExactlyAtTargetAtItsDuration) {
    world.Frame(kStep);
    glm::vec3 target(3.0f, 0.25f, -2.0f);
    int completions = 0;
    Tweens::Jump(card->transform(), target, 1.0f, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(15);  // half way
    glm::vec3 mid = card->transform().position();
    EXPECT_NEAR(mid.x, 1.5f, 1e-4f);
    EXPECT_NEAR(mid.y, 0.125f + 1.0f, 1e-4f)
        << "the top of the jump is `power` above the straight path";
    Frames(14);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(card->transform().position(), target);
    Frames(1);  // 0.5 s after the start
    EXPECT_EQ(card->transform().position(), target);
    EXPECT_EQ(completions, 1);
    Frames(5);
    EXPECT_EQ(completions, 1) << "completion runs once";
}

TEST_F(TweenTest, DelayDefaultEaseAndKill) {
    world.Frame(kStep);
    card->transform().SetLocalScale(glm::vec3(1.0f));
    Tweens::Scale(card->transform(), glm::vec3(2.0f), 0.5f).SetDelay(0.5f);
    Frames(29);
    EXPECT_EQ(card->transform().localScale(), glm::vec3(1.0f)) << "nothing moves during the delay";
    Frames(16);  // half the duration, default OutQuad: 0.75 of the way
    EXPECT_NEAR(card->transform().localScale().x, 1.75f, 1e-3f);

    float value = 0.0f;
    bool completed = false;
    Tween t = Tweens::Float(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    t.OnComplete([&] { completed = true; });
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    t.Kill();
    Frames(60);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenDiesWithItsTargetAndLaterStartedTweenWritesLast) {
    world.Frame(kStep);
    bool completed = false;
    Tweens::Move(card->transform(), glm::vec3(5.0f), 1.0f).OnComplete([&] { completed = true; });
    world.Destroy(card);
    Frames(90);
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);

    SceneObject* other = world.CreateObject("other");
    Tweens::LocalMove(other->transform(), glm::vec3(1.0f, 0.0f, 0.0f), 0.2f);
    Tweens::LocalMove(other->transform(), glm::vec3(-1.0f, 0.0f, 0.0f), 0.2f);
    Frames(20);
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(-1.0f, 0.0f, 0.0f));
}

// Tweens live in reused slots: a handle kept after its tween ended must not reach the tween that
// took the slot over.
TEST_F(TweenTest, StaleHandleLeavesTheTweenThatReusedItsSlotAlone) {
    world.Frame(kStep);
    bool oldCompleted = false;
    Tween old = Tweens::Float(0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] { oldCompleted = true; });
    Frames(10);
    ASSERT_TRUE(oldCompleted);
    Tween killed = Tweens::Float(0.0f, 1.0f, 1.0f, nullptr);
    killed.Kill();
    world.Frame(kStep);

    // Both freed slots are taken again.
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    Tween first = Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear);
    Tween second = Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear);
    first.OnComplete([&] { ++completions; });
    second.OnComplete([&] { ++completions; });
    for (Tween* stale : {&old, &killed}) {
        EXPECT_FALSE(stale->IsActive());
        stale->SetDelay(5.0f).SetEase(Ease::InBack).OnComplete([&] { completions += 100; });
        stale->Kill();
    }
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, DestroyingATargetKillsOnlyItsTweens) {
    world.Frame(kStep);
    SceneObject* other = world.CreateObject("other");
    int cardDone = 0;
    int otherDone = 0;
    // Interleaved, so that the target's tweens sit between the others' in start order.
    for (int i = 0; i < 3; ++i) {
        Tweens::LocalMove(card->transform(), glm::vec3(1.0f), 0.5f).OnComplete([&] { ++cardDone; });
        Tweens::LocalMove(other->transform(), glm::vec3(2.0f), 0.5f).OnComplete([&] {
            ++otherDone;
        });
        Tweens::Float(0.0f, 1.0f, 0.5f, nullptr, card).OnComplete([&] { ++cardDone; });
    }
    // The target's latest tween ends first, while its older ones still run.
    bool blinkDone = false;
    Tweens::ScaleY(card->transform(), 2.0f, 0.05f).OnComplete([&] { blinkDone = true; });
    Frames(10);
    ASSERT_TRUE(blinkDone);
    world.Destroy(card);
    Frames(1);
    EXPECT_EQ(world.tweens().ActiveCount(), 3u);
    Frames(30);
    EXPECT_EQ(cardDone, 0);
    EXPECT_EQ(otherDone, 3);
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(2.0f));

    // The survivor's tweens are still found by its target after the others' slots were freed.
    Tweens::Scale(other->transform(), glm::vec3(3.0f), 1.0f).OnComplete([&] { ++otherDone; });
    Frames(5);
    world.Destroy(other);
    Frames(70);
    EXPECT_EQ(otherDone, 3);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

// A completion that starts the next step of an animation, as the buttons' press does.
TEST_F(TweenTest, TweenStartedFromACompletionRunsFromTheNextFrame) {
    world.Frame(kStep);
    card->transform().SetLocalScale(glm::vec3(1.0f));
    std::vector<float> seen;
    bool secondDone = false;
    Tween second;
    Tween first = Tweens::ScaleY(card->transform(), 2.0f, 0.25f).OnComplete([&] {
        second = Tweens::Float(0.0f, 1.0f, 0.25f, [&](float v) { seen.push_back(v); })
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { secondDone = true; });
        // Started during the frame, before the first's slot is freed.
        second.Kill();
        second =
            Tweens::ScaleY(card->transform(), 1.0f, 0.25f).OnComplete([&] { secondDone = true; });
    });
    Frames(15);
    EXPECT_EQ(card->transform().localScale().y, 2.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(seen.empty()) << "a tween killed before its first frame writes nothing";
    Frames(1);
    EXPECT_GT(card->transform().localScale().y, 1.0f);
    EXPECT_LT(card->transform().localScale().y, 2.0f);
    Frames(14);
    EXPECT_EQ(card->transform().localScale().y, 1.0f);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

// A callback may stop every tween, its own included, while the frame is advancing them.
TEST_F(TweenTest, ClearingFromACallbackStopsEveryTweenSafely) {
    world.Frame(kStep);
    int before = 0;
    int after = 0;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { ++before; });
    // A capture on the heap: it must outlive the call that clears.
    std::string label(64, 'x');
    Tweens::Float(0.0f, 1.0f, 1.0f, [&, label](float) {
        world.tweens().Clear();
        after += static_cast<int>(label.size());
    });
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { after += 1000; });
    Frames(3);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 64) << "the tween after the clearing one did not run";
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

}  // namespace

// A handle may be kept in a place that outlives the world its tween ran in.
TEST(TweenHandleTest, AHandleOutlivingItsWorldDoesNothing) {
    Tween kept;
    {
        World world;
        kept = Tweens::Float(0.0f, 1.0f, 1.0f, nullptr);
        EXPECT_TRUE(kept.IsActive());
    }
    World next;
    Tween fresh = Tweens::Float(0.0f, 1.0f, 1.0f, nullptr);
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    EXPECT_TRUE(fresh.IsActive());
}
