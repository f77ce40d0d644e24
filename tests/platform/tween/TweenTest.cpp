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
    card->transform().localScale = glm::vec3(1.0f);
    Tweens::Scale(card->transform(), glm::vec3(2.0f), 0.5f).SetDelay(0.5f);
    Frames(29);
    EXPECT_EQ(card->transform().localScale, glm::vec3(1.0f)) << "nothing moves during the delay";
    Frames(16);  // half the duration, default OutQuad: 0.75 of the way
    EXPECT_NEAR(card->transform().localScale.x, 1.75f, 1e-3f);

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
    EXPECT_EQ(other->transform().localPosition, glm::vec3(-1.0f, 0.0f, 0.0f));
}

}  // namespace
