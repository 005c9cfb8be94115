#include "economy/RewardReceivedHub.h"

#include <algorithm>

int RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type type) {
    auto found = cacheResType.find(type);
    return found == cacheResType.end() ? 0 : found->second;
}

void RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type type, int value) { cacheResType[type] += value; }

bool RewardReceivedHub::RegisterTarget(IResourceTarget* target) {
    if (!target) return false;
    if (std::find(resourceTargets.begin(), resourceTargets.end(), target) != resourceTargets.end()) return false;
    resourceTargets.push_back(target);
    return true;
}

bool RewardReceivedHub::RemoveTarget(IResourceTarget* target) {
    auto found = std::find(resourceTargets.begin(), resourceTargets.end(), target);
    if (found == resourceTargets.end()) return false;
    resourceTargets.erase(found);
    return true;
}
