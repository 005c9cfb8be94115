/*
 * Raises the receive event for its lines, then opens the hub's list panel on the same lines.
 */
#include "economy/debug/TestRewardPanel.h"

#include "core/GameEvent.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/Log.h"

void TestRewardPanel::Open() {
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) {
        engine::Log::Warning("TestRewardPanel: no reward hub");
        return;
    }
    // Raised after the hub check, so lines are not granted when no panel can show them.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kWhere, dataResources);
    hub->ShowRewardGroup(dataResources, container.get(), claimPrompt.get(), {}, {});
}
