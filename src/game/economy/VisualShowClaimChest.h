#pragma once
// One layout of the chest panel's items, for one item count: the slot
// markers give where each item rests. The items spring out of the chest to
// their slots, overshooting a little, and bob there until claimed.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

class RewardVisualClaim;

class VisualShowClaimChest : public engine::Component {
    COMPONENT(, VisualShowClaimChest)
public:
    static constexpr const char* kPopSound = "SFX_UI_Button_Click_Pop";
    // Items leave the chest this far apart.
    static constexpr float kItemInterval = 0.06f;
    static constexpr float kSoundAt = 0.2f;
    // The spring out passes the slot by this many canvas units, then settles.
    static constexpr float kOvershoot = 50.0f;
    static constexpr float kSpringTime = 0.4f;
    static constexpr float kSettleTime = 0.1f;
    static constexpr float kGrowTime = 0.3f;
    // Items claimed in reverse slot order, this far apart.
    static constexpr float kReceiveInterval = 0.12f;
    static constexpr float kSamePoint = 0.00001f;

    // The slot markers; their count is the layout's item count.
    std::vector<engine::Ref<engine::RectTransform>> rewardVisualHolder;
    engine::Prefab rewardVisualPrefab;
    // One item per slot, made when first needed.
    std::vector<engine::Ref<RewardVisualClaim>> rewardVisual;
    std::vector<glm::vec2> initializeAnchoredPoses;
    bool isWaiting = false;

    int numReward() const { return static_cast<int>(rewardVisualHolder.size()); }

    // Records the slots and keeps the item template.
    void Initialize(const engine::Prefab& prefab);
    void Show();
    // Destroys the items made and hides the slot markers and the layout.
    void Hide();
    // Line j goes to slot j (an item is made for a slot without one).
    void SetResources(const std::vector<DataResource>& lines);
    // The items spring out from the world point to their slots.
    engine::Sequence AnimAppear(const glm::vec3& start);
    // Every item travels to its counter, the last slot first; then the
    // layout hides and onComplete runs.
    engine::Sequence ReceiveReward(std::function<void()> onComplete);

protected:
    void OnDestroy() override;
};
