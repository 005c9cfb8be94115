#pragma once
// One milestone chest on the daily challenge's progress bar: the completed
// days it needs, a shaking, glowing chest while it can be claimed, an open
// chest and a mark once claimed. A tap claims a claimable chest, otherwise
// opens a preview of its rewards, which the next press anywhere closes.
//
// Main thread only.

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/DailyChallengeMileStone.h"

class UIDailyChallengePopup;

class UIDailyChallengeMileStoneNode : public engine::Component {
    COMPONENT(, UIDailyChallengeMileStoneNode)
public:
    static constexpr const char* kShakeAnimation = "GiftBoxShake";
    // Seconds: the preview's opening, the claimed mark's fall.
    static constexpr float kPreviewTime = 0.3f;
    static constexpr float kClaimMarkTime = 0.5f;
    static constexpr float kClaimMarkStartScale = 3.0f;

    engine::Ref<engine::Text> requireText;
    engine::Ref<engine::Button> button;
    // The claimable glow.
    engine::Ref<engine::GameObject> activeObj;
    // The claimed mark.
    engine::Ref<engine::GameObject> claimObj;
    // The reward preview.
    engine::Ref<engine::RectTransform> rewardPopup;
    // One reward icon with its count (a child "TxtAmount").
    engine::Prefab itemPrefab;
    engine::Ref<engine::SkeletonGraphic> giftBox;
    engine::Ref<engine::Image> boxImg;
    // Index 0 the closed chest, 1 the open one.
    std::vector<engine::Sprite> sprs;
    engine::Ref<UIDailyChallengePopup> dailyChallengePopup;
    bool isUnlock = false;
    bool isActive = false;
    int id = 0;
    DailyChallengeMileStone mileStoneData;
    bool hasAnimate = false;

    void Initialize(UIDailyChallengePopup* popup, const DailyChallengeMileStone& mileStone);
    void UpdateNode(int nodeId, int require, int current, int status);
    void ClaimReward();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetBoxSprite(int index);
};
