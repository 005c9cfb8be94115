/*
 * Checks layer names and the physics queries (rays, sphere casts, sphere and box overlaps) against
 * a few colliders placed by hand. A test builds colliders on new game objects, changes their
 * transform, shape or enabled state, and queries straight away; no frame is stepped, so a query
 * has to see the current values. Colliders sit in a shared table whose slot order is also the
 * order of overlap results. Expected distances rest on the default shapes, such as a sphere of
 * radius 0.5 and a box with sides of 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;

TEST(LayerNamesTest, NamedAndNumberedLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    const int block = LayerMask::NameToLayer("ObjectBlock");
    // The project's own layer only has to lie at 8 or above; its exact number is not fixed here,
    // so the mask below is built from the looked-up value.
    ASSERT_GE(block, 8);
    EXPECT_EQ(LayerMask::LayerToName(block), "ObjectBlock");
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The unknown name must add no bit. Its lookup gives -1, which is not a valid shift count.
    EXPECT_EQ(LayerMask::GetMask({"Default", "ObjectBlock", "NoSuchLayer"}).value, 1u | (1u << block));
}

class PhysicsTest : public SandboxTest {
protected:
    // Shape fields keep their defaults, and tests that need other sizes set them on the returned
    // collider.
    template <typename T>
    T* Make(const std::string& name, glm::vec3 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        go->set_layer(layer);
        return go->AddComponent<T>();
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (Collider* c : hits) out.push_back(c->name());
        return out;
    }
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOfTheMaskWithinReach) {
    auto* nearBall = Make<SphereCollider>("near", {0, 0, 5}, 8);
    auto* box = Make<BoxCollider>("box", {0, 0, 10}, 9);
    Make<CapsuleCollider>("capsule", {0, 0, 15}, 9);
    Make<PlaneCollider>("ground", {0, -1, 0}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000.0f, LayerMask((1u << 8) | (1u << 9))));
    EXPECT_EQ(hit.collider, nearBall);
    // The ball's centre is 5 away and its radius 0.5, so the ray meets it at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), nearBall->transform());

    // The direction has length 3, yet the distance must come back in world units: 10 - 0.5 = 9.5,
    // not a third of it.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 3}}, hit, 1000.0f, LayerMask(1u << 9)));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f, LayerMask(1u << 8))) << "beyond reach";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";

    // Straight down reaches the ground plane; from inside the near ball the
    // ball itself is not hit.
    ASSERT_TRUE(Physics::Raycast({3, 2, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "ground");
    // From y = 2 down to the plane at y = -1.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 1000.0f, LayerMask((1u << 8) | (1u << 9))));
    EXPECT_EQ(hit.collider, box);
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndTakePartOnlyWhileEnabledAndActive) {
    auto* ball = Make<SphereCollider>("ball", {0, 0, 5});
    ball->radius = 1.0f;
    ball->transform()->set_localScale({1, 3, 2});  // the largest axis scales the radius
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Radius 1 times the largest scale 3 gives 3, so the surface is at 5 - 3 = 2.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);

    auto* stick = Make<CapsuleCollider>("stick", {0, 0, 0});
    stick->direction = 0;  // along X
    stick->radius = 0.5f;
    stick->height = 2.0f;
    stick->transform()->set_eulerAngles({0, 90, 0});  // now along Z
    // The height of 2 includes the round ends, so the turned stick spans z from -1 to 1 and 0.9 is
    // still on it. The same offset along x is outside its radius of 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0.9f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, stick);
    EXPECT_FALSE(Physics::Raycast({0.9f, 5, 0}, {0, -1, 0}, hit));

    ball->set_enabled(false);
    // The ray starts beyond the stick's end at z = 1 and points away from it, leaving the ball as
    // the only possible hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 2}, {0, 0, 1}, hit));
    ball->set_enabled(true);
    ball->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 2}, {0, 0, 1}, hit));
    ball->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 2}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, SphereCastTouchesTheFirstColliderAndSkipsThoseItStartsIn) {
    auto* hole = Make<BoxCollider>("hole", {0, 0, 0}, 8);
    hole->size = {0.4f, 0.1f, 0.4f};
    Make<SphereCollider>("start", {0, 6, 0}, 8);  // the cast starts inside it
    RaycastHit hit;
    // A probe of radius 0.2 from 5 above a point beside the box still grazes it.
    ASSERT_TRUE(Physics::SphereCast({0.35f, 6, 0}, 0.2f, {0, -1, 0}, hit, 1000.0f, LayerMask(1u << 8)));
    EXPECT_EQ(hit.collider, hole);
    // The box ends at x = 0.2. A probe centred at 0.35 is 0.15 from that edge, within its radius
    // of 0.2; one at 0.45 is 0.25 away and passes.
    EXPECT_NEAR(hit.point.x, 0.2f, 0.02f);
    EXPECT_FALSE(Physics::SphereCast({0.45f, 6, 0}, 0.2f, {0, -1, 0}, hit, 1000.0f, LayerMask(1u << 8)));
    EXPECT_FALSE(Physics::SphereCast({0.35f, 6, 0}, 0.2f, {0, -1, 0}, hit, 1000.0f, LayerMask(1u << 9)));
}

TEST_F(PhysicsTest, OverlapsListEveryTouchedColliderInTableOrder) {
    auto* a = Make<SphereCollider>("a", {0, 0, 0});
    auto* b = Make<BoxCollider>("b", {1.2f, 0, 0});
    Make<CapsuleCollider>("c", {-1.2f, 0, 0});
    Make<SphereCollider>("far", {10, 0, 0});
    auto* blocked = Make<SphereCollider>("blocked", {0, 0, 1.2f}, LayerMask::NameToLayer("ObjectBlock"));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"a", "b", "c", "blocked"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"ObjectBlock"}))),
              (std::vector<std::string>{"blocked"}));
    // The box is given by half extents: it reaches x = 0.8, past the near sides of b and c at 0.7,
    // but only z = 0.5, short of "blocked" at 0.7.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.8f, 0.5f, 0.5f})), (std::vector<std::string>{"a", "b", "c"}));
    // A box turned 45° about Y reaches further along its diagonal.
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(Names(Physics::OverlapBox({9.0f, 0, 0}, {0.3f, 0.3f, 0.3f})), (std::vector<std::string>{}));
    // The far ball begins at x = 9.5. Unturned, this box would end at 9.4; turned, its corner
    // reaches 9.1 + 0.3 * 1.414, about 9.52.
    EXPECT_EQ(Names(Physics::OverlapBox({9.1f, 0, 0}, {0.3f, 0.3f, 0.3f}, turn)), (std::vector<std::string>{"far"}));
    // A collider destroyed frees its slot; the table order stays.
    const int slotOfB = b->tableIndex();
    EXPECT_EQ(ColliderTable::Get(slotOfB), b);
    Object::DestroyImmediate(b->gameObject());
    // The slot is emptied rather than closed up, so the indices other colliders hold stay valid.
    EXPECT_EQ(ColliderTable::Get(slotOfB), nullptr);
    EXPECT_EQ(ColliderTable::Get(a->tableIndex()), a);
    EXPECT_EQ(ColliderTable::Get(blocked->tableIndex()), blocked);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"a", "c", "blocked"}));
    auto* again = Make<SphereCollider>("again", {0, 0, 0});
    EXPECT_EQ(again->tableIndex(), slotOfB) << "the lowest free slot is reused";
    EXPECT_EQ(ColliderTable::Get(-1), nullptr);
    // Count is one past the last slot; both ends out of range give null.
    EXPECT_EQ(ColliderTable::Get(ColliderTable::Count()), nullptr);
}

TEST_F(PhysicsTest, GroundPlaneCountsEverythingBelowItsSurface) {
    Make<PlaneCollider>("ground", {0, 0, 0});
    // The plane acts as a solid half-space: a small sphere 3 below the surface still touches it.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, -3, 0}, 0.1f)), (std::vector<std::string>{"ground"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0.5f, 0}, 0.4f)), (std::vector<std::string>{}));
    // The box bottom is at 0.5 - 0.6 = -0.1, just under the surface; the sphere before it stops at
    // 0.1 above.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0.5f, 0}, {1, 0.6f, 1})), (std::vector<std::string>{"ground"}));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, -1, 0}, {0, 1, 0}, hit)) << "from below: inside";
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit)) << "parallel";
}

} // namespace
