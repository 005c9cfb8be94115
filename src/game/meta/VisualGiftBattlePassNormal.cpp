/*
 * Keeps the state of one gift and derives its marks from it. Init sets everything from the
 * caller's flags, a press hands this view to the claim action, and OnClaim then switches the view
 * to claimed without another Init.
 */
#include "meta/VisualGiftBattlePassNormal.h"

#include "core/audio/AudioManager.h"

namespace {

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

} // namespace

void VisualGiftBattlePassNormal::Init(const DB_GroupGift& gift, EGiftBattlePass type, std::int16_t /*require*/,
                                      std::int16_t index, bool active, bool claimed, bool unlocked,
                                      ClaimAction onClaim) {
    // The first onClaim stays wired and those of later calls are ignored. The action must
    // therefore read the track and index from the view it receives, not capture them.
    if (!isSetup) {
        isSetup = true;
        if (engine::Button* button = btnClaim.get()) {
            engine::Ref<VisualGiftBattlePassNormal> self(this);
            button->onClick.AddListener([self, onClaim] {
                if (self && onClaim) onClaim(self.get());
            });
        }
    }
    typeGift_ = type;
    idxGift_ = index;
    isActive_ = active;
    isClaim_ = claimed;
    isUnlock_ = unlocked;
    if (VisualBattlePassGift* picture = visualGift.get()) picture->Init(gift);
    ShowIf(objActive, active && !claimed);
    ShowIf(objClaimed, claimed);
    ShowIf(objLock, !unlocked);
    // A reached premium gift on a locked track shows the active and lock marks but not the
    // claimable one.
    ShowIf(objCanClaim, active && unlocked && !claimed);
}

void VisualGiftBattlePassNormal::OnClaim() {
    // Also updates the stored state, by which a caller can refuse a second press.
    isClaim_ = true;
    ShowIf(objActive, false);
    ShowIf(objCanClaim, false);
    ShowIf(objClaimed, true);
    if (audioClaim) AudioManager::Instance()->PlayOneShot(audioClaim, 1.0f, 1.0f, 0.0f);
}
