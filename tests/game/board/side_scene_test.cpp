// The side scenes driven by a real classic controller's events in a small
// test scene: the first scene lays one decorative rope per board rope in
// its colour, takes each away when its rope is pulled, hurries in the last
// seconds, runs to its target on a win; the second scene reports the end of
// a won level too, and its groups stack and clear their ropes.

#include <filesystem>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "board/ropes/AbsRope.h"
#include "board/side_scenes/ActionSceneOne.h"
#include "board/side_scenes/ActionSceneTwo.h"
#include "board/side_scenes/GroupActorSceneTwo.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/side_scene_world.h"

namespace {

using Vornic::RopeInfo;
using Vornic::RopeOnScene;
using side_scene::kDt;
using side_scene::Playing;

class SideSceneTest : public SideSceneWorld {};

TEST_F(SideSceneTest, EveryBoardRopeGetsACopyInItsColourAlongTheStripWrappingPastEight) {
    int ropes = 0;
    const int level = autoplay::LargestShippedLevel(ropes);
    ASSERT_GT(ropes, 14) << "a level with more ropes than one strip holds";
    ASSERT_TRUE(run_->Start(level));
    const auto& list = scene_->listRopeInfo;
    ASSERT_EQ(list.size(), board_.controller->listRope.size());

    std::set<int> indices;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const RopeInfo& info = list[i];
        Vornic::AbsRope* rope = board_.controller->listRope[i].get();
        EXPECT_EQ(info.index, rope->Index());
        indices.insert(info.index);
        ASSERT_TRUE(info.rope);
        EXPECT_TRUE(info.rope->gameObject()->activeSelf());
        EXPECT_EQ(info.rope->transform()->parent(), scene_->transform());
        EXPECT_EQ(info.rope->renderers[0]->material()->GetColor(engine::kColorProperty), rope->RopeColor());
        const glm::vec3 at = info.rope->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, -5.0f + static_cast<float>(i % 14)) << "x from -5, one apart, back to -5 past 8";
        EXPECT_FLOAT_EQ(at.y, 3.0f);
        float lean = info.rope->transform()->localEulerAngles().z;
        if (lean > 180.0f) lean -= 360.0f;
        const float expectedSign = i % 2 == 0 ? 1.0f : -1.0f;
        EXPECT_GE(lean * expectedSign, 15.0f - 1e-3f) << lean;
        EXPECT_LE(lean * expectedSign, 25.0f + 1e-3f) << lean;
    }
    EXPECT_EQ(indices.size(), list.size());
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "Idle");
    EXPECT_FALSE(scene_->characterComplete->activeSelf());

    // A second level takes the old copies away first.
    const std::vector<engine::Ref<RopeOnScene>> first = [&] {
        std::vector<engine::Ref<RopeOnScene>> refs;
        for (const RopeInfo& info : list) refs.push_back(info.rope);
        return refs;
    }();
    run_->Clear();
    ASSERT_TRUE(run_->Start(1));
    engine_.RunFrames(2, kDt);
    for (const auto& old : first) EXPECT_FALSE(old);
    EXPECT_EQ(list.size(), board_.controller->listRope.size());
}

TEST_F(SideSceneTest, APulledRopesCopyEndsAndGoesAndAWinRunsTheCharacterToItsTarget) {
    ASSERT_TRUE(run_->Start(3));
    const std::size_t copies = scene_->listRopeInfo.size();
    ASSERT_GE(copies, 2u);
    std::vector<engine::Ref<RopeOnScene>> refs;
    for (const RopeInfo& info : scene_->listRopeInfo) refs.push_back(info.rope);

    // Each pull takes exactly that rope's copy off the list; the copy itself
    // goes half a second later.
    bool rightCopyLeft = true;
    std::size_t pulls = 0;
    const engine::EventToken token = Vornic::AbsRope::OnRopePull.Subscribe([&](Vornic::AbsRope* rope) {
        ++pulls;
        for (const RopeInfo& info : scene_->listRopeInfo)
            if (info.index == rope->Index()) rightCopyLeft = false;
        if (scene_->listRopeInfo.size() != copies - pulls) rightCopyLeft = false;
    });
    const autoplay::PlayResult result = run_->Play(300.0f);
    Vornic::AbsRope::OnRopePull.Unsubscribe(token);
    ASSERT_EQ(result.outcome, autoplay::Outcome::Won);
    EXPECT_TRUE(rightCopyLeft);
    EXPECT_TRUE(scene_->listRopeInfo.empty());
    run_->Idle(0.6f);
    for (const auto& ref : refs) EXPECT_FALSE(ref) << "every copy is gone";

    int completed = 0;
    driver_->Finish(true, [&completed] { ++completed; });
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "Run");
    run_->Idle(0.9f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(scene_->characterComplete->activeSelf());
    run_->Idle(0.2f);
    EXPECT_TRUE(scene_->characterComplete->activeSelf()) << "the run has ended at the target";
    EXPECT_FALSE(scene_->animationHandle->gameObject()->activeSelf());
    EXPECT_EQ(completed, 0) << "the end is told a second after the run";
    run_->Idle(1.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SideSceneTest, TheLastSecondsHurryTheCharacterAndALossSlumpsIt) {
    ASSERT_TRUE(run_->Start(3));
    engine_.RunFrames(5, kDt);
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "Idle");
    board_.controller->LevelTimer = 15.0f;
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "superbuondai");

    int completed = 0;
    driver_->Finish(false, [&completed] { ++completed; });
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "Lose");
    run_->Idle(0.7f);
    EXPECT_EQ(Playing(scene_->animationHandle.get()), "Idle_Lose");
    EXPECT_EQ(completed, 0);
    run_->Idle(0.4f);
    EXPECT_EQ(completed, 1);
}

// The second scene: its groups stack their ropes two to a row, alternately
// above and below, and a group whose ropes are all pulled opens its door and
// sends its character off; the end of the level is told a second later, won
// or lost.
class SideSceneTwoTest : public SandboxTest {};

TEST_F(SideSceneTwoTest, GroupsStackAndClearTheirRopesAndAWinIsReportedLikeALoss) {
    engine::Engine& engine = engine_;
    engine::GameObject* root = engine::GameObject::Create("SceneTwo");
    auto* scene = root->AddComponent<Vornic::ActionSceneTwo>();
    engine::GameObject* groupObject = engine::GameObject::Create("Group", root->transform());
    auto* group = groupObject->AddComponent<Vornic::GroupActorSceneTwo>();
    group->ropeHolder = engine::GameObject::Create("Ropes", groupObject->transform())->transform();
    group->anchorDoor = engine::GameObject::Create("Door", groupObject->transform())->transform();
    group->targetToilet = engine::GameObject::Create("Target", groupObject->transform())->transform();
    group->completeCharacter = engine::GameObject::Create("Done", groupObject->transform());
    group->Initialize();
    group->SetActive(true);
    scene->groupActorScenes = {group};

    const glm::vec2 expected[] = {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -1.5f}, {0.0f, -1.5f}, {0.0f, 1.5f}};
    for (int i = 0; i < 5; ++i) {
        RopeOnScene* copy = engine::GameObject::Create("Copy", root->transform())->AddComponent<RopeOnScene>();
        group->AddRope({i, copy});
        EXPECT_EQ(copy->transform()->parent(), group->ropeHolder.get());
        EXPECT_FLOAT_EQ(copy->transform()->localPosition().y, expected[i].y) << "rope " << i;
        const float lean = copy->transform()->localEulerAngles().z - 90.0f;
        EXPECT_GE(std::abs(lean), 20.0f - 1e-3f);
        EXPECT_LE(std::abs(lean), 25.0f + 1e-3f);
        EXPECT_EQ(lean > 0.0f, i % 2 == 0);
    }
    EXPECT_FALSE(group->RemoveRope(nullptr));
    group->CheckComplete();
    EXPECT_FALSE(group->isComplete) << "ropes are left";
    // Its last rope gone, the door swings open after half a second.
    group->ropeInfos.clear();
    group->CheckComplete();
    EXPECT_TRUE(group->isComplete);
    engine.RunFrames(63, kDt);
    EXPECT_NEAR(group->anchorDoor->localScale().x, -1.0f, 1e-3f);

    int completed = 0;
    scene->OnFinishLevel(true, [&completed] { ++completed; });
    engine.RunFrames(50, kDt);
    EXPECT_EQ(completed, 0);
    engine.RunFrames(20, kDt);
    EXPECT_EQ(completed, 1) << "a win is reported a second later";
    scene->OnFinishLevel(false, [&completed] { ++completed; });
    engine.RunFrames(70, kDt);
    EXPECT_EQ(completed, 2);
    engine::Object::DestroyImmediate(root);
}

} // namespace
