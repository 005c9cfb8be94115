#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b); }

// World values are kept between reads: every way a transform or one above it
// can change must show in the next read below it.
TEST(TransformTest, WorldValuesFollowEveryChangeAboveThemAfterBeingRead) {
    Sandbox sandbox;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* middle = GameObject::Create("Middle", root)->transform();
    Transform* leaf = GameObject::Create("Leaf", middle)->transform();
    leaf->set_localPosition({1.0f, 0.0f, 0.0f});
    EXPECT_LT(Distance(leaf->position(), {1.0f, 0.0f, 0.0f}), 1e-6f);

    root->set_localPosition({0.0f, 2.0f, 0.0f});
    EXPECT_LT(Distance(leaf->position(), {1.0f, 2.0f, 0.0f}), 1e-6f);
    middle->set_localScale(glm::vec3(3.0f));
    EXPECT_LT(Distance(leaf->position(), {3.0f, 2.0f, 0.0f}), 1e-6f);
    EXPECT_LT(Distance(leaf->lossyScale(), glm::vec3(3.0f)), 1e-6f);
    root->set_eulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_LT(Distance(leaf->position(), {0.0f, 2.0f, -3.0f}), 1e-5f);
    EXPECT_LT(Distance(leaf->InverseTransformPoint({0.0f, 2.0f, -3.0f}), glm::vec3(0.0f)), 1e-5f);

    // Twice in a row before a read, then a read of only the one in the middle.
    root->set_position({5.0f, 0.0f, 0.0f});
    root->set_position({6.0f, 0.0f, 0.0f});
    EXPECT_LT(Distance(middle->position(), {6.0f, 0.0f, 0.0f}), 1e-6f);
    EXPECT_LT(Distance(leaf->position(), {6.0f, 0.0f, -3.0f}), 1e-5f);

    // A new parent, with and without keeping the world place.
    Transform* other = GameObject::Create("Other")->transform();
    other->set_position({0.0f, 0.0f, 10.0f});
    const glm::vec3 before = leaf->position();
    leaf->SetParent(other, true);
    EXPECT_LT(Distance(leaf->position(), before), 1e-4f);
    middle->SetParent(other, false);
    EXPECT_LT(Distance(middle->position(), {0.0f, 0.0f, 10.0f}), 1e-6f);
    leaf->SetParent(middle, false);
    EXPECT_LT(Distance(leaf->position(), middle->TransformPoint(leaf->localPosition())), 1e-6f);
}

} // namespace
