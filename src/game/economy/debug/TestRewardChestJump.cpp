/*
 * Calls the same hub method as TestRewardChest, but with a screen point before the start scale,
 * which picks the overload for the jump.
 */
#include "economy/debug/TestRewardChestJump.h"

#include "economy/RewardReceivedHub.h"
#include "engine/core/Log.h"

void TestRewardChestJump::Open() {
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        engine::Log::Warning("TestRewardChestJump: no reward hub");
        return;
    }
    hub->ShowRewardGroupChest(dataResources, container.get(), claimPrompt.get(), {}, {}, chestType, skinName,
                              startScreenPoint, startScale, chestSkeleton, isWaiting);
}
