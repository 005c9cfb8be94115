/*
 * Passes its lines and delay to the hub's immediate panel, raising no OnReceiveResource event of
 * its own.
 */
#include "economy/debug/TestRewardImmediate.h"

#include "economy/RewardReceivedHub.h"
#include "engine/core/Log.h"

void TestRewardImmediate::Open() {
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        engine::Log::Warning("TestRewardImmediate: no reward hub");
        return;
    }
    hub->ShowRewardGroupImmediate(dataResources, {}, {}, delay);
}
