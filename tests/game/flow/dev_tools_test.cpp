// The developer's tools: the rope pinning tool pins every particle group of
// its rope to the target of the rope's first attachment and takes those
// pins off again; the path tool moves nothing.

#include <gtest/gtest.h>

#include "flow/dev_tools/Test.h"
#include "flow/dev_tools/UIPathAnimation.h"
#include "tests/engine/rope/RopeBoardFixture.h"

namespace {

class DevToolsTest : public rope_test::RopeBoard {};

TEST_F(DevToolsTest, TheRopeToolPinsEveryGroupToTheFirstTargetAndTakesThePinsOff) {
    rope_test::TestRope rope = AddRope("Rope", {0.0f, 0.1f, 0.0f}, {3.0f, 0.1f, 0.0f});
    auto* tool = rope.object->AddComponent<::Test>();
    tool->TestRope();
    const std::size_t groups = rope.actor->blueprint().groups().size();
    ASSERT_EQ(tool->list.size(), groups);
    for (std::size_t i = 0; i < groups; ++i) {
        EXPECT_EQ(tool->list[i]->target(), rope.startKnot);
        EXPECT_EQ(tool->list[i]->particleGroup(), static_cast<int>(i));
    }
    engine::Ref<engine::ParticleAttachment> first = tool->list.front();
    tool->Remove();
    engine_.Step(rope_test::kDt);
    EXPECT_TRUE(tool->list.empty());
    EXPECT_FALSE(first);
    EXPECT_EQ(rope.object->GetComponents<engine::ParticleAttachment>().size(), 2u);

    // Without a rope attachment to follow it pins nothing.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<::Test>();
    bare->TestRope();
    EXPECT_TRUE(bare->list.empty());
}

TEST_F(DevToolsTest, ThePathToolLeavesItsObjectWhereItIs) {
    auto* path = engine::GameObject::Create("Path")->AddComponent<UIPathAnimation>();
    path->transform()->set_position({1.0f, 2.0f, 3.0f});
    path->waypoints = {{0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 0.0f}};
    engine_.Step(rope_test::kDt);
    EXPECT_EQ(path->doPath(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(path->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

} // namespace
