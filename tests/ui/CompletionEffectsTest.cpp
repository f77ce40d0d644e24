/*
 * Completes words and follows the rainbow and cloud particles through their pool: created in
 * batches on demand, taken out of the idle lists for the effect, and put back after one second.
 * The first test counts particles at each stage for several batch sizes. The second tracks the
 * rainbows themselves across two words, to show that a reused one starts at its full scale.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "ui/CanvasController.h"
#include "ui/ParticlePoolManager.h"
#include "words/CheckFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class CompletionEffectsTest : public CheckFixture {
protected:
    static ParticlePoolManager& Particles() { return *ParticlePoolManager::Instance; }
};

TEST_F(CompletionEffectsTest, PoolsFillByTheBatchAndTakeEveryParticleBackAfterOneSecond) {
    struct Case {
        int maxCount;
        int created;  // of each kind, for a word of three letters
    };
    // Three letters need three particles of each kind, and the pool grows by whole batches: one
    // batch of 5 leaves 2 idle, two batches of 2 make 4 and leave 1, three batches of 1 leave
    // none.
    const Case cases[] = {{5, 5}, {2, 4}, {1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("_maxCount " + std::to_string(c.maxCount));
        EditAsset("scene.json", [&](nlohmann::json& scene) {
            scene["ParticlePoolManager"]["_maxCount"] = c.maxCount;
        });
        PlayWith({"CAT"}, 20);
        EXPECT_EQ(Particles().CreatedCount(), 0) << "made before the first word";
        Lay("CAT");
        ASSERT_TRUE(TapObject("CheckButton"));
        while (Record().CompletedCount == 0) Frames(1);

        EXPECT_EQ(Particles().CreatedCount(), c.created);
        for (const auto* idle : {&Particles().IdleRainbows(), &Particles().IdleClouds()}) {
            EXPECT_EQ(static_cast<int>(idle->size()), c.created - 3);
            for (const Engine::SceneObject* particle : *idle) EXPECT_FALSE(particle->activeSelf());
        }
        // Only idle particles of both kinds sit under the pool's transform; those in use are
        // parented elsewhere until they return, when the count becomes twice the number created.
        EXPECT_EQ(static_cast<int>(Particles().transform()->children().size()),
                  2 * (c.created - 3));

        Step(0.95f);
        EXPECT_EQ(static_cast<int>(Particles().IdleRainbows().size()), c.created - 3);
        EXPECT_EQ(static_cast<int>(Particles().IdleClouds().size()), c.created - 3);
        // The two steps straddle the one second mark: at 0.95 s nothing has come back, at 1.05 s
        // everything has.
        Step(0.1f);
        EXPECT_EQ(static_cast<int>(Particles().IdleRainbows().size()), c.created);
        EXPECT_EQ(static_cast<int>(Particles().IdleClouds().size()), c.created);
        EXPECT_EQ(static_cast<int>(Particles().transform()->children().size()), 2 * c.created);
        // The three used come back behind the ones never handed out.
        const auto& rainbows = Particles().IdleRainbows();
        // Going back three from the end is valid because at least three of each kind were created;
        // with a batch size of 1 this covers the whole list.
        for (auto it = rainbows.end() - 3; it != rainbows.end(); ++it) {
            const Engine::SceneObject* rainbow = *it;
            EXPECT_FALSE(rainbow->activeSelf());
            EXPECT_TRUE(Near(rainbow->transform().localScale(), glm::vec3(0.1f)));
        }
        const auto& clouds = Particles().IdleClouds();
        for (auto it = clouds.end() - 3; it != clouds.end(); ++it) {
            const Engine::SceneObject* cloud = *it;
            EXPECT_FALSE(cloud->activeSelf());
            EXPECT_TRUE(Near(cloud->transform().localScale(), glm::vec3(0.125f)));
        }
    }
}

// A rainbow flies towards the HUD's coin; one reused just after its return keeps the pool's
// scale, where its last flight's shrink would still run until 1.2 s.
TEST_F(CompletionEffectsTest, RainbowsFlyToTheHudAndAReusedOneIsNotShrunkByItsLastFlight) {
    // A batch of three is exactly one word's need, so the second word has no spare rainbow and
    // must take the ones the first word used.
    EditAsset("scene.json",
              [](nlohmann::json& scene) { scene["ParticlePoolManager"]["_maxCount"] = 3; });
    PlayWith({"CAT"}, 20);
    const Engine::Camera& camera = *Engine::Camera::main();
    const glm::vec2 coin(CanvasController::instance->ParticleTarget->position());
    // The particle's world position is projected to the screen first, because the target's
    // position is compared in screen coordinates; depth is dropped.
    auto toCoin = [&](const Engine::SceneObject* particle) {
        return glm::distance(glm::vec2(camera.WorldToScreenPoint(particle->transform().position())),
                             coin);
    };

    Lay("CAT");
    ASSERT_TRUE(TapObject("CheckButton"));
    while (Record().CompletedCount == 0) Frames(1);
    Frames(1);
    std::vector<Engine::SceneObject*> rainbows;
    // Rainbows in flight are not in the idle list, so they are gathered from the whole world by
    // name and active flag. The pointers are kept to recognise the same objects after the second
    // word.
    for (Engine::SceneObject* object : world().AllObjects()) {
        if (object->name == "RainbowParticle" && object->activeSelf())
            rainbows.push_back(object);
    }
    ASSERT_EQ(rainbows.size(), 3u);
    const float atStart = toCoin(rainbows[0]);
    Step(0.5f);
    EXPECT_LT(toCoin(rainbows[0]), atStart * 0.6f);
    EXPECT_LT(rainbows[0]->transform().localScale().x, 0.1f) << "shrinking from 0.2 s";

    Step(0.4f);
    Lay("MOO");
    // The record carries on from the first word's three letters, so a count other than 3 means
    // that the second word was accepted.
    ASSERT_TRUE(TapObject("CheckButton"));
    while (Record().CompletedCount == 3) Frames(1);
    Frames(2);
    // Still three created means no new batch was made: the second word got the returned rainbows.
    EXPECT_EQ(Particles().CreatedCount(), 3);
    for (const Engine::SceneObject* rainbow : rainbows) {
        EXPECT_TRUE(rainbow->activeSelf());
        // A shrink left over from the first flight would show here as a scale below 0.1.
        EXPECT_TRUE(Near(rainbow->transform().localScale(), glm::vec3(0.1f)));
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
