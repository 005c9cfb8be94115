#pragma once
// The chest claim panel on the reward hub's canvas: a chest drops in and
// opens; on its "open" event the granted lines spring out of it into the
// layout for their count; once they rest, the claim button and the caller's
// prompt show. Claiming shrinks the chest, runs on-rewarded, then on-hide,
// and closes the panel; the items are not sent to counters.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "economy/ChestSkeleton.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

class VisualShowClaimChest;

class RewardClaimChestPanel : public engine::Component {
    COMPONENT(, RewardClaimChestPanel)
public:
    static constexpr const char* kJumpSound = "SFX_Chest_Jump";
    static constexpr const char* kOpenSound = "SFX_Open_Chest";
    // The chest animation's event that lets the items out.
    static constexpr const char* kOpenEvent = "open";
    // The chest lands at this scale in this time.
    static constexpr float kLandScale = 0.8f;
    static constexpr float kLandTime = 0.4f;
    // From a screen point the chest jumps in: this high (canvas units), once.
    static constexpr float kJumpPower = 400.0f;
    static constexpr float kJumpTime = 0.7f;
    // The opening plays faster than the rest.
    static constexpr float kOpenSpeed = 1.5f;
    // A short list sits this much higher (canvas units).
    static constexpr std::size_t kShortList = 5;
    static constexpr float kShortListRaise = 120.0f;
    static constexpr float kPromptGrowTime = 0.3f;
    static constexpr float kChestShrinkTime = 0.2f;

    // One chest template per ChestSkeleton value, and its parent.
    std::vector<engine::Prefab> skeletonGraphicsPrefab;
    std::vector<engine::Ref<engine::RectTransform>> holderChest;
    // The chest of the current opening.
    engine::Ref<engine::SkeletonGraphic> skeletonChest;
    std::string openAnimation = "Opening";
    std::string jumpAnimation = "Appear";
    std::string openingAnimation = "Open_idle";
    // One layout per item count.
    std::vector<engine::Ref<VisualShowClaimChest>> visualShowClaimChests;
    // The panel's content, placed inside the caller's container.
    engine::Ref<engine::RectTransform> holder;
    // Where the chest lands; the items spring out from there.
    engine::Ref<engine::RectTransform> chestHolder;
    engine::Ref<VisualShowClaimChest> visualShowClaim;
    std::vector<DataResource> DataResources;
    engine::Ref<engine::RectTransform> btnClaimCached;
    engine::Ref<engine::Button> btnClaim;
    // Found on the first child of the live chest.
    engine::Ref<engine::ParticleSystem> fxOpen;
    engine::Ref<engine::ParticleSystem> fxReward;
    // Chest skins by chest type.
    std::vector<std::string> listSkinChest{"hidden_1", "hidden_2", "hidden_3", "hidden_4"};
    engine::Prefab visualClaimPrefab;
    std::function<void()> cbOnRewarded;
    std::function<void()> cbOnHide;
    bool isWaiting = false;

    void Show();
    // Runs on-hide, closes the panel and destroys the live chest.
    void Hide();
    // Gives every layout the item template; the hub calls it once.
    void Initialize();
    void Setup(const std::vector<DataResource>& lines, engine::RectTransform* container, engine::RectTransform* claimPrompt,
               std::function<void()> onRewarded, std::function<void()> onHide, int chestType,
               const std::string& skinName, ChestSkeleton skeleton, bool waiting);
    void OpenChest(float startScale);
    // The chest jumps in from the screen point.
    void OpenChest(glm::vec2 startScreenPoint, float startScale);
    void ShowRewardGroup(const std::vector<DataResource>& lines, engine::RectTransform* container,
                         engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                         std::function<void()> onHide, int chestType, const std::string& skinName,
                         ChestSkeleton skeleton, bool waiting, float startScale);
    void ShowRewardGroup(const std::vector<DataResource>& lines, engine::RectTransform* container,
                         engine::RectTransform* claimPrompt, std::function<void()> onRewarded,
                         std::function<void()> onHide, int chestType, const std::string& skinName,
                         ChestSkeleton skeleton, bool waiting, glm::vec2 startScreenPoint, float startScale);
    // The lines spring out into the layout of their count.
    void ShowReward(const std::vector<DataResource>& lines, bool waiting);
    void PlayAnimation(const std::string& name, float speed, bool loop);
    // The claim button's action.
    void ClaimReward();

protected:
    void OnDestroy() override;

private:
    void OnAnimationComplete(engine::TrackEntry* entry);
    void HandleEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event);
    void HideLayouts();
};
