/*
 * Shows the granted lines and claims them without input. Initialize builds the rows and one
 * sequence in which the items pop up together; its last step calls Claim, which sends them off in
 * a second sequence. When that one completes, the panel hides and a delayed call runs on-hide.
 */
#include "economy/RewardClaimImmediatePanel.h"

#include "economy/ClaimRows.h"
#include "economy/RewardVisualClaim.h"
#include "economy/RowRewardVisualClaim.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void RewardClaimImmediatePanel::Show() { gameObject()->SetActive(true); }

void RewardClaimImmediatePanel::Hide() { gameObject()->SetActive(false); }

void RewardClaimImmediatePanel::Initialize(const std::vector<DataResource>& lines, std::function<void()> onRewarded,
                                           std::function<void()> onHide, float delay) {
    cbOnRewarded = std::move(onRewarded);
    cbOnHide = std::move(onHide);
    timeDelayer = delay;
    ClaimRows::Build(listRow, rowRewardPrefab, holderRow.get(), lines);
    engine::Sequence appear = engine::DOTween::Sequence().SetId(this);
    for (RewardVisualClaim* item : GetListRewardVisual()) {
        engine::Ref<RewardVisualClaim> itemRef(item);
        // Every item starts at time 0, unlike the staggered departure.
        appear.Insert(0.0f, item->AnimAppearPunch());
        appear.InsertCallback(0.0f, [itemRef] {
            if (itemRef) itemRef->PlayFX();
        });
    }
    if (holderRow) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holderRow.get());
    engine::Ref<RewardClaimImmediatePanel> self(this);
    // Appending places the rest after the longest pop-up, however many items there are.
    appear.AppendInterval(kRestTime).AppendCallback([self] {
        if (self) self->Claim();
    });
}

void RewardClaimImmediatePanel::Claim() {
    if (cbOnRewarded) cbOnRewarded();
    // The row layouts are switched off so that they don't position items that are travelling.
    ClaimRows::EnableLayouts(listRow, false);
    engine::Sequence leave = engine::DOTween::Sequence().SetId(this);
    float at = 0.0f;
    for (RewardVisualClaim* item : GetListRewardVisual()) {
        leave.Insert(at, item->FindTarget(true));
        // Three items leave at 0, 0.12 and 0.24 s.
        at += kLeaveInterval;
    }
    engine::Ref<RewardClaimImmediatePanel> self(this);
    leave.OnComplete([self] {
        if (!self) return;
        self->Hide();
        engine::Ref<RewardClaimImmediatePanel> panel = self;
        // The delay ignores the time scale, and its id lets OnDestroy cancel it together with
        // on-hide.
        engine::DOVirtual::DelayedCall(self->timeDelayer, [panel] {
            if (panel && panel->cbOnHide) panel->cbOnHide();
        }, true).SetId(self.get());
    });
}

std::vector<RewardVisualClaim*> RewardClaimImmediatePanel::GetListRewardVisual() const {
    return ClaimRows::ActiveItems(listRow);
}

void RewardClaimImmediatePanel::OnDestroy() { engine::DOTween::Kill(this); }
