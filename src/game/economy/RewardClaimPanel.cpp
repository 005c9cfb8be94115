/*
 * Lets the player claim a list of items with one tap. Initialize builds the rows, plays a
 * staggered appearance and then reveals the button and prompt; ClaimButton starts the departure,
 * whose completion ends the panel. Both work on the active items of the same reused rows, so
 * ClaimButton relies on an earlier Initialize.
 */
#include "economy/RewardClaimPanel.h"

#include <string_view>

#include "core/audio/AudioManager.h"
#include "economy/ClaimRows.h"
#include "economy/RewardReceivedHub.h"
#include "economy/RewardVisualClaim.h"
#include "economy/RowRewardVisualClaim.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void RewardClaimPanel::Show() { gameObject()->SetActive(true); }

void RewardClaimPanel::Hide() { gameObject()->SetActive(false); }

void RewardClaimPanel::Initialize(const std::vector<DataResource>& lines, engine::RectTransform* claimPrompt,
                                  std::function<void()> onRewarded, engine::RectTransform* container,
                                  std::function<void()> onHide) {
    cbOnRewarded = std::move(onRewarded);
    cbOnHide = std::move(onHide);
    // Kept as a checked reference because the prompt belongs to the caller and is used again only
    // after the appearance.
    claimPrompt_ = claimPrompt;
    if (claimBtn) claimBtn->gameObject()->SetActive(false);
    if (claimPrompt) claimPrompt->set_localScale(glm::vec3(0.0f));
    ClaimRows::Build(listRow, rowRewardPrefab, holderRow.get(), lines);

    engine::Sequence appear = engine::DOTween::Sequence().SetId(this);
    float at = 0.0f;
    for (RewardVisualClaim* item : GetListRewardVisual()) {
        appear.Insert(at, item->AnimAppear());
        item->ActiveFXBg(true);
        // The fifth item starts at 4 x 0.08 = 0.32 s.
        at += kAppearInterval;
    }
    engine::Ref<RewardClaimPanel> self(this);
    appear.OnComplete([self] {
        if (!self) return;
        if (self->claimBtn) self->claimBtn->gameObject()->SetActive(true);
        if (engine::RectTransform* prompt = self->claimPrompt_.get()) {
            prompt->gameObject()->SetActive(true);
            engine::DOScale(prompt, 1.0f, kPromptGrowTime).SetId(self.get());
        }
    });
    if (engine::RectTransform* rows = holderRow.get()) {
        // The rebuild has to come first: the placement below reads the height of the rows, which
        // is stale until the new lines are laid out.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rows);
        rows->set_anchoredPosition(RewardReceivedHub::PositionInsideContainer(rows, container));
    }
}

void RewardClaimPanel::ClaimButton() {
    if (cbOnRewarded) cbOnRewarded();
    // Hiding the button also keeps a second tap from starting another departure.
    if (claimBtn) claimBtn->gameObject()->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(std::string_view(kClickSound));
    // With the layouts off, the rows no longer hold the items in place while they travel.
    ClaimRows::EnableLayouts(listRow, false);
    engine::Sequence leave = engine::DOTween::Sequence().SetId(this);
    float at = 0.0f;
    for (RewardVisualClaim* item : GetListRewardVisual()) {
        leave.Insert(at, item->FindTarget(true));
        item->ActiveFXBg(false);
        at += kLeaveInterval;
    }
    engine::Ref<RewardClaimPanel> self(this);
    leave.OnComplete([self] {
        if (!self) return;
        // The callback still finds the panel active; it hides right after.
        if (self->cbOnHide) self->cbOnHide();
        self->Hide();
    });
}

std::vector<RewardVisualClaim*> RewardClaimPanel::GetListRewardVisual() const { return ClaimRows::ActiveItems(listRow); }

void RewardClaimPanel::OnDestroy() { engine::DOTween::Kill(this); }
