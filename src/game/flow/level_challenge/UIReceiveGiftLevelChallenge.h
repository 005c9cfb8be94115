#pragma once
// The gift of a won level challenge: the chest opens and fans its rewards
// out, then the claim button grants them and closes the popup, after which
// the win screen follows.
//
// Main thread only.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "level_data/DB_GroupGiftLevelChallenge.h"
#include "ui/PopupUI.h"

class VisualGiftLevelChallenge;

class UIReceiveGiftLevelChallenge : public PopupUI {
    COMPONENT(, UIReceiveGiftLevelChallenge)
public:
    static constexpr const char* kPlacementClaim = "claim_gift_level_challenge";
    static constexpr const char* kSoundOpen = "SFX_OpenChest";
    // The claim button's entrance once the rewards are out (seconds).
    static constexpr float kClaimInTime = 0.3f;

    engine::Ref<engine::Button> btnClaim;
    engine::Ref<VisualGiftLevelChallenge> giftLevelChallenge;
    Vornic::DB_GroupGiftLevelChallenge gift;

    // Opens the chest with the gift of the running challenge's row.
    void Setup();
    void onClaimGift();

    static engine::Prefab Template();

protected:
    void Start() override;
};
