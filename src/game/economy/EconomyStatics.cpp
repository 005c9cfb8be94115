// The economy's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "economy/DoubleRewardManager.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "economy/ItemButton.h"
#include "economy/RewardReceivedHub.h"
#include "economy/StreakTimeManager.h"

// Resets memory only: the heart times are assigned directly because their setters would also write
// 0 over the stored preferences. Clearing an event drops its listeners, so they have to subscribe
// again to hear it.
void ResetEconomyStatics() {
    HeartManager::infinityEndTime = 0;
    HeartManager::lastTimeAddHeart = 0;
    RewardReceivedHub::resourceTargets.clear();
    RewardReceivedHub::cacheResType.clear();
    IResourceTarget::OnItemChange.Clear();
    ItemButton::btnSelected.clear();
    DoubleRewardManager::OnAddTimeUnlimited.Clear();
    DoubleRewardManager::IsActive = false;
    StreakTimeManager::streakCurrentCache = -1;
    StreakTimeManager::configStreakTime.reset();
}
