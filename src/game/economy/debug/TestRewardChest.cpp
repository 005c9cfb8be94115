/*
 * Hands its fields to the hub's chest panel without raising OnReceiveResource, so unlike
 * TestRewardPanel it does not announce the lines as received.
 */
#include "economy/debug/TestRewardChest.h"

#include "economy/RewardReceivedHub.h"
#include "engine/core/Log.h"

void TestRewardChest::Open() {
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        engine::Log::Warning("TestRewardChest: no reward hub");
        return;
    }
    hub->ShowRewardGroupChest(dataResources, container.get(), claimPrompt.get(), {}, {}, chestType, skinName,
                              startScale, chestSkeleton, isWaiting);
}
