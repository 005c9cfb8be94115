/*
 * Checks that changing the layer of a transform reaches its whole subtree, with or without a
 * filter on the old layer, and that a null target gives a warning. The fixture builds one small
 * tree that the tests share in shape, not in state.
 */
#include "core/StaticFunction.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;

namespace {

class ChangeLayerRecursiveTest : public SandboxTest {
protected:
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    GameObject* other = GameObject::Create("other", root->transform());

    ChangeLayerRecursiveTest() {
        // Layer 5 sits above and below a child on layer 0, so a walk that stopped at the first
        // mismatch would miss the grandchild.
        root->set_layer(5);
        child->set_layer(0);
        grandchild->set_layer(5);
        other->set_layer(2);
        // Inactive, so the unfiltered test also shows that switched-off objects are changed.
        other->SetActive(false);
    }
};

TEST_F(ChangeLayerRecursiveTest, SetsTheWholeTree) {
    StaticFunction::ChangeLayerRecursive(root->transform(), 8);
    for (GameObject* o : {root, child, grandchild, other}) EXPECT_EQ(o->layer(), 8) << o->name();
}

TEST_F(ChangeLayerRecursiveTest, FromLayerChangesOnlyMatchingObjectsButVisitsAll) {
    StaticFunction::ChangeLayerRecursive(root->transform(), 8, 5);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(child->layer(), 0);
    EXPECT_EQ(grandchild->layer(), 8) << "below an object of another layer";
    EXPECT_EQ(other->layer(), 2);
}

TEST_F(ChangeLayerRecursiveTest, MissingTargetWarns) {
    engine::LogCapture log;
    StaticFunction::ChangeLayerRecursive(nullptr, 3);
    StaticFunction::ChangeLayerRecursive(nullptr, 3, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

} // namespace
