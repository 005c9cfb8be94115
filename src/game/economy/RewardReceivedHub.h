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

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "core/Singleton.h"
#include "economy/IResourceTarget.h"
#include "economy/MoveTypeReward.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class RewardReceivedHub : public master::Singleton<RewardReceivedHub> {
    COMPONENT(, RewardReceivedHub)
public:
    // The move type of the kinds listed.
    struct GroupRewardMoveType {
        MoveTypeReward moveTypeReward = MoveTypeReward::Default;
        std::vector<zentrik::sdk::RES_type> type;
    };

    // Kinds listed first, in this order, when a reward list is merged.
    std::vector<zentrik::sdk::RES_type> listPriorityRestype;
    std::vector<GroupRewardMoveType> groupRewardMoveType;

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
    // The counter icons of the kind fly to: the last registered one that
    // takes the kind and shows at least one corner on the screen; none when
    // no counter does.
    static IResourceTarget* GetResourceTarget(zentrik::sdk::RES_type type);
    // Whether a UI box shows at least one corner on the screen (edges
    // included); false for no box or one outside a canvas. Without a camera
    // the box is on a screen-space canvas.
    static bool IsInScreen(engine::Transform* transform, const engine::Camera* camera);

    // The move type of the first group listing the kind; Default when none does.
    MoveTypeReward GetMoveType(zentrik::sdk::RES_type type) const;
    // One line per kind, amounts added up: the priority kinds first in
    // their order, then the others in order of first appearance. The input
    // is left as it is; icon and background ids are not carried over.
    std::vector<DataResource> StandardizationDataResources(const std::vector<DataResource>& rewards) const;
};
