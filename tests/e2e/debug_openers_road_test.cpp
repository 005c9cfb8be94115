// The developer openers of the claim panels in the running game: a debug
// build holds them on the reward hub, where one opens its panel; a release
// build holds none.

#include <gtest/gtest.h>

#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "tests/support/app_world.h"
#ifdef GAME_DEBUG_TOOLS
#include "economy/debug/TestRewardChest.h"
#endif

namespace {

using DebugOpenersRoadTest = AppWorld;

TEST_F(DebugOpenersRoadTest, OnlyADebugBuildHoldsTheClaimPanelOpeners) {
    ReturningPlayer(5);
    ASSERT_NE(StartOnMenu(0), nullptr);
    RewardReceivedHub* hub = engine::FindObjectOfType<RewardReceivedHub>(true);
    ASSERT_NE(hub, nullptr);
    engine::Transform* openers = hub->transform()->Find("TestRewards");
#ifdef GAME_DEBUG_TOOLS
    ASSERT_NE(openers, nullptr);
    auto* chest = openers->gameObject()->GetComponent<TestRewardChest>();
    ASSERT_NE(chest, nullptr);
    chest->Open();
    EXPECT_TRUE(hub->rewardClaimChestPanel->gameObject()->activeInHierarchy());
#else
    EXPECT_EQ(openers, nullptr) << "a release build has no developer openers";
#endif
}

} // namespace
