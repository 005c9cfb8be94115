#pragma once
// The place that shows the player what was granted. It keeps the two
// class-wide tables that on-screen counters rely on, usable before any hub
// exists:
//   - the register of counters (IResourceTarget) that reward icons fly to,
//     in order of registration, without duplicates;
//   - the display cache: amounts already in the balances that the counters
//     must not show yet, because their icons are still on the way. Counters
//     show (balance - GetCacheValue(kind)).
// Counters register while enabled and remove themselves when disabled, so the
// register never holds a destroyed counter.
//
// Main thread only.

#include <map>
#include <vector>

#include "core/RES_type.h"
#include "core/Singleton.h"
#include "economy/IResourceTarget.h"

class RewardReceivedHub : public master::Singleton<RewardReceivedHub> {
    COMPONENT(, RewardReceivedHub)
public:
    static inline std::vector<IResourceTarget*> resourceTargets;
    static inline std::map<zentrik::sdk::RES_type, int> cacheResType;

    // The held-back amount of the kind; 0 when none.
    static int GetCacheValue(zentrik::sdk::RES_type type);
    // Adds to the held-back amount (a negative value releases; not clamped).
    static void AddCacheValue(zentrik::sdk::RES_type type, int value);
    // Appends the counter unless already listed; true when appended.
    static bool RegisterTarget(IResourceTarget* target);
    // True when the counter was listed.
    static bool RemoveTarget(IResourceTarget* target);
};
