/*
 * Plays the box's opening on Show; Initialized passes the lines to the hub with a callback that
 * ends the popup.
 */
#include "economy/UIReceiveGift.h"

#include "economy/RewardReceivedHub.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"

void UIReceiveGift::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::SkeletonGraphic* box = skeletonGraphic.get()) {
        // Resets the slots first, so attachments left by an earlier showing do not linger.
        box->Skeleton().SetSlotsToSetupPose();
        box->AnimationState().SetAnimation(0, kActionAnimation, false);
        box->AnimationState().AddAnimation(0, kIdleAnimation, true, 0.0f);
    }
}

void UIReceiveGift::Initialized(const std::vector<DataResource>& lines, std::function<void()> onCompleted) {
    reward = lines;
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!hub) return;
    engine::Ref<UIReceiveGift> self(this);
    hub->ShowRewardGroup(
        lines, rectHolderChest.get(), claimTxt.get(),
        [self, done = std::move(onCompleted)] {
            // The caller's action runs even when the popup is gone; only Hide needs it.
            if (done) done();
            if (self) self->Hide();
        },
        {});
}
