#pragma once
// The immediate claim panel on the reward hub's canvas: the granted lines
// pop up as claim items in rows and travel to their counters without a
// tap. on-rewarded runs when they have popped up, before they move; on-hide
// runs the given delay (real time) after every item has arrived and the
// panel has hidden.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class RewardVisualClaim;
class RowRewardVisualClaim;

class RewardClaimImmediatePanel : public engine::Component {
    COMPONENT(, RewardClaimImmediatePanel)
public:
    // The items rest this long after popping up, then leave this far apart.
    static constexpr float kRestTime = 0.35f;
    static constexpr float kLeaveInterval = 0.12f;

    engine::Prefab rowRewardPrefab;
    engine::Ref<engine::RectTransform> holderRow;
    std::vector<engine::Ref<RowRewardVisualClaim>> listRow;
    std::function<void()> cbOnRewarded;
    std::function<void()> cbOnHide;
    float timeDelayer = 0.0f;

    void Show();
    void Hide();
    void Initialize(const std::vector<DataResource>& lines, std::function<void()> onRewarded,
                    std::function<void()> onHide, float delay);
    void Claim();
    std::vector<RewardVisualClaim*> GetListRewardVisual() const;

protected:
    void OnDestroy() override;
};
