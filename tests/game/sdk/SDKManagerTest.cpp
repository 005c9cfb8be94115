// The SDK manager's singleton and the shared fields others read.

#include "sdk/SDKManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "sdk/TrackingController.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::SDKManager;

namespace {

TEST(SDKManagerTest, FirstManagerStaysAndASecondCopyRemovesItself) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    auto* first = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    ASSERT_EQ(SDKManager::Instance.get(), first);
    EXPECT_EQ(first->flagTimeScale, 0);
    EXPECT_FALSE(first->CBPauseGame);
    EXPECT_FLOAT_EQ(first->fontSize, 1.0f);
    EXPECT_EQ(first->timeOnline, -1);
    EXPECT_EQ(first->timeWhenGetOnline, -1);
    EXPECT_EQ(first->gameObject()->scene()->name(), engine::SceneManager::kPersistentSceneName);

    engine::GameObject* copyObject = engine::GameObject::Create("SDK copy");
    copyObject->AddComponent<SDKManager>();
    engine::Ref<engine::GameObject> copy(copyObject);
    engine.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SDKManager::Instance.get(), first);
}

TEST(SDKManagerTest, NoChallengeLevelIsTrackedAtFirst) {
    EXPECT_FLOAT_EQ(TrackingController::PeriodLevelChallenge, -1.0f);
}

} // namespace
