#pragma once
// The list claim panel on the reward hub's canvas: the granted lines appear
// as claim items in rows, the player taps claim, the items travel to their
// counters and the panel closes. on-rewarded runs at the tap, before the
// items move; on-hide runs when every item has arrived, just before the
// panel hides.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

class RewardVisualClaim;
class RowRewardVisualClaim;

class RewardClaimPanel : public engine::Component {
    COMPONENT(, RewardClaimPanel)
public:
    static constexpr const char* kClickSound = "SFX_UI_Button_Click";
    // Items appear this far apart, and leave this far apart.
    static constexpr float kAppearInterval = 0.08f;
    static constexpr float kLeaveInterval = 0.1f;
    // The claim prompt grows in this time once every item is in.
    static constexpr float kPromptGrowTime = 0.5f;

    engine::Prefab rowRewardPrefab;
    // Holds the rows; has a layout.
    engine::Ref<engine::RectTransform> holderRow;
    engine::Ref<engine::Button> claimBtn;
    // Rows made so far, reused at every opening.
    std::vector<engine::Ref<RowRewardVisualClaim>> listRow;
    std::function<void()> cbOnRewarded;
    std::function<void()> cbOnHide;

    void Show();
    void Hide();
    // Lays the lines out in rows inside the container and lets them appear;
    // the claim button and the caller's prompt show once they are in.
    void Initialize(const std::vector<DataResource>& lines, engine::RectTransform* claimPrompt,
                    std::function<void()> onRewarded, engine::RectTransform* container, std::function<void()> onHide);
    // The claim button's action.
    void ClaimButton();
    std::vector<RewardVisualClaim*> GetListRewardVisual() const;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> claimPrompt_;
};
