#pragma once
// The pass screen's gift view: the gift's picture, its claim button (wired
// at the first Init only) and the reached, claimable, claimed and locked marks.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "meta/AbsVisualGiftBattlePass.h"
#include "meta/VisualBattlePassGift.h"

class VisualGiftBattlePassNormal : public AbsVisualGiftBattlePass {
    COMPONENT(, VisualGiftBattlePassNormal)
public:
    engine::Ref<VisualBattlePassGift> visualGift;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objCanClaim;
    engine::Ref<engine::GameObject> objClaimed;
    engine::Ref<engine::GameObject> objLock;
    std::shared_ptr<const engine::AudioClip> audioClaim;
    bool isSetup = false;

    void Init(const DB_GroupGift& gift, EGiftBattlePass type, std::int16_t require, std::int16_t index, bool active,
              bool claimed, bool unlocked, ClaimAction onClaim) override;
    void OnClaim() override;
};
