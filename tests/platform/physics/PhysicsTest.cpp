/*
 * Casts one fixed ray down through a small world and checks which box it reports, how far away and
 * at what point. Each parameter case leaves the near box usable or switches it off in one of two
 * ways, and the ray must then reach the far one.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

using namespace Engine;

namespace {

enum class NearBox { AsIs, ColliderDisabled, ObjectInactive };

struct RaycastCase {
    const char* name;
    NearBox nearBox;
    const char* expectedHit;
    float expectedDistance;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of RaycastCase;
// failures then print the case name.
void PrintTo(const RaycastCase& c, std::ostream* os) {
    *os << c.name;
}

struct RaycastTest : ::testing::TestWithParam<RaycastCase> {
    World world;

    BoxCollider* Box(const std::string& name, glm::vec3 position) {
        SceneObject* object = world.CreateObject(name);
        object->transform().SetLocalPosition(position);
        return object->AddComponent<BoxCollider>();
    }
};

// Straight down onto three boxes; the far one and a nearer one beside the ray come first in
// creation order, so a cast that took the first hit, or any box it passed, would name them.
TEST_P(RaycastTest, HitsTheNearestEnabledColliderOfAnActiveObject) {
    Box("far", {0.0f, 0.0f, 0.0f});
    Box("beside", {3.0f, 8.0f, 0.0f});
    BoxCollider* nearBox = Box("near", {0.0f, 5.0f, 0.0f});
    if (GetParam().nearBox == NearBox::ColliderDisabled)
        nearBox->SetEnabled(false);
    if (GetParam().nearBox == NearBox::ObjectInactive)
        nearBox->gameObject()->SetActive(false);

    RaycastHit hit;
    // The ray starts at y = 10 and a default box reaches 0.5 from its centre: the near top at 5.5
    // gives 4.5, the far top at 0.5 gives 9.5.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
    EXPECT_EQ(hit.gameObject()->name, GetParam().expectedHit);
    EXPECT_NEAR(hit.distance, GetParam().expectedDistance, 1e-5f);
    EXPECT_NEAR(hit.point.y, 10.0f - GetParam().expectedDistance, 1e-5f);
}

// The names become test name suffixes, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RaycastTest,
    ::testing::Values(RaycastCase{"Nearest", NearBox::AsIs, "near", 4.5f},
                      RaycastCase{"NearColliderDisabled", NearBox::ColliderDisabled, "far", 9.5f},
                      RaycastCase{"NearObjectInactive", NearBox::ObjectInactive, "far", 9.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
