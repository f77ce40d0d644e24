/*
 * Checks that a transform's world matrix stays right after it has been read once and something in
 * its chain then changes. Each case builds a three-level chain and a separate root in a new world,
 * reads the matrices, applies one change, and compares every level with a matrix multiplied out
 * afresh from the local values. The order matters: without the read before the change, a stale
 * matrix could not show up.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

using namespace Engine;

namespace {

// The world matrix multiplied out from the local values, up the whole chain, keeping nothing.
glm::mat4 FromScratch(const Transform& t) {
    // With column vectors the rightmost factor acts first: a point is scaled, then rotated, then
    // moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                      glm::mat4_cast(t.localRotation()) *
                      glm::scale(glm::mat4(1.0f), t.localScale());
    // The parent's matrix goes on the left, and the recursion ends at a root, whose parent is
    // null.
    return t.parent() != nullptr ? FromScratch(*t.parent()) * local : local;
}

void ExpectNear(const glm::mat4& actual, const glm::mat4& expected) {
    // glm matrices are indexed by column first, then row.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], 1e-4f) << "column " << c << ", row " << r;
    }
}

// Whatever changes a transform, or any transform above it, after its world matrix was read, the
// next read gives the matrix of the chain as it now stands.
TEST(TransformTest, TheWorldMatrixFollowsEveryChangeAlongItsChain) {
    struct Chain {
        // Plain pointers into objects the world owns, valid only while that case's world lives.
        Transform* top;
        Transform* middle;
        Transform* leaf;
        Transform* elsewhere;  // a root beside the chain
    };
    struct Case {
        std::string change;
        std::function<void(const Chain&)> apply;
    };
    const std::vector<Case> cases = {
        {"the top moves",
         [](const Chain& c) {
             c.top->SetLocalPosition({4.0f, -1.0f, 2.0f});
         }},
        {"the middle turns",
         [](const Chain& c) {
             c.middle->SetLocalEulerAngles({0.0f, 35.0f, 10.0f});
         }},
        {"the top scales",
         [](const Chain& c) {
             c.top->SetLocalScale({2.0f, 1.0f, 0.5f});
         }},
        {"the leaf moves in world space",
         [](const Chain& c) {
             c.leaf->SetPosition({1, 2, 3});
         }},
        {"the middle turns in world space",
         [](const Chain& c) {
             c.middle->SetEulerAngles({0.0f, -70.0f, 0.0f});
         }},
        {"the middle moves to another parent, keeping its local values",
         [](const Chain& c) { c.middle->SetParent(c.elsewhere, false); }},
        {"the middle moves to another parent, keeping its place",
         [](const Chain& c) { c.middle->SetParent(c.elsewhere, true); }},
        {"the middle becomes a root", [](const Chain& c) { c.middle->SetParent(nullptr, false); }},
        {"the other parent moves after the middle joined it",
         [](const Chain& c) {
             c.middle->SetParent(c.elsewhere, false);
             // Reads the leaf under its new parent before that parent moves; otherwise the
             // re-parenting alone could account for a correct result, and the later move would go
             // untested.
             c.leaf->localToWorldMatrix();
             c.elsewhere->SetLocalPosition({-3.0f, 0.0f, 7.0f});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        // A new world for each case, so that no change carries over into the next.
        World world;
        Chain chain{};
        chain.top = &world.CreateObject("Top")->transform();
        chain.middle = &world.CreateObject("Middle", chain.top)->transform();
        chain.leaf = &world.CreateObject("Leaf", chain.middle)->transform();
        chain.elsewhere = &world.CreateObject("Elsewhere")->transform();
        chain.top->SetLocalPosition({1.0f, 0.0f, -2.0f});
        chain.middle->SetLocalPosition({0.5f, 0.25f, 0.0f});
        chain.middle->SetLocalScale(glm::vec3(1.5f));
        chain.leaf->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        chain.leaf->SetLocalPosition({0.0f, 0.0f, 1.0f});
        chain.elsewhere->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
        // Gives all three a matrix from before the change, which would now be wrong if it were
        // handed out again.
        for (Transform* t : {chain.top, chain.middle, chain.leaf}) t->localToWorldMatrix();

        each.apply(chain);
        // The transforms above the change are checked too, since they must come through it
        // unaltered.
        for (Transform* t : {chain.top, chain.middle, chain.leaf}) {
            SCOPED_TRACE(t->name());
            ExpectNear(t->localToWorldMatrix(), FromScratch(*t));
            const glm::vec3 position = t->position();
            // The fourth column holds the translation. The position is compared as well as the
            // matrix because it is a separate read that could go stale by itself.
            const glm::vec3 expected(FromScratch(*t)[3]);
            EXPECT_NEAR(glm::distance(position, expected), 0.0f, 1e-4f);
        }
    }
}

}  // namespace
