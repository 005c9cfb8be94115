/*
 * Raises the receive event for its lines, then has the hub pop them up at the set point and scale.
 */
#include "economy/debug/TestRewardReceive.h"

#include "core/GameEvent.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/Log.h"

void TestRewardReceive::Open() {
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        engine::Log::Warning("TestRewardReceive: no reward hub");
        return;
    }
    // Comes after the hub check, so a missing hub means neither grant nor pop.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kWhere, dataResources);
    hub->ShowRewardReceive(dataResources, screenPoint, scale);
}
