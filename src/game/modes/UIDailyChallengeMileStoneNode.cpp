/*
 * Drives one chest through its waiting, claimable and claimed looks. Initialize wires the tap and
 * builds the preview's items; the popup then calls UpdateNode with fresh counts, which sets
 * isUnlock and so decides whether ClaimReward claims or previews. During a claim, hasAnimate makes
 * UpdateNode hold back the open sprite and the mark, so that the completion can show them itself.
 */
#include "modes/UIDailyChallengeMileStoneNode.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/FindChild.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengePopup.h"

// Call once per node: each call adds another tap listener and another set of preview items.
void UIDailyChallengeMileStoneNode::Initialize(UIDailyChallengePopup* popup, const DailyChallengeMileStone& mileStone) {
    dailyChallengePopup = popup;
    mileStoneData = mileStone;
    engine::Ref<UIDailyChallengeMileStoneNode> self(this);
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->ClaimReward();
        });
    engine::RectTransform* preview = rewardPopup.get();
    if (!preview || !itemPrefab.build) return;
    for (const DataResource& line : mileStone.reward) {
        engine::GameObject* item = engine::Instantiate(itemPrefab, preview);
        if (!item) continue;
        if (auto* icon = item->GetComponent<engine::Image>()) icon->set_sprite(line.icon());
        if (auto* amount = engine::ui::FindChild<engine::Text>(item, "TxtAmount"))
            amount->set_text("x" + std::to_string(line.amount));
    }
}

void UIDailyChallengeMileStoneNode::SetBoxSprite(int index) {
    if (!boxImg || sprs.empty()) return;
    // The clamp keeps a short list usable: index 1 with a single sprite draws sprite 0.
    boxImg->set_sprite(sprs[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprs.size()) - 1))]);
}

void UIDailyChallengeMileStoneNode::UpdateNode(int nodeId, int require, int current, int status) {
    id = nodeId;
    if (rewardPopup) rewardPopup->gameObject()->SetActive(false);
    if (requireText) requireText->set_text(std::to_string(require));
    isActive = false;

    // The chest unlocks when the count reaches require while status is still 0: with require 7, 6
    // days leave it shut and 7 open it to a claim.
    const bool claimed = status == DailyChallengeManager::kMileStoneClaimed;
    isUnlock = current >= require && status == 0;
    if (engine::SkeletonGraphic* box = giftBox.get()) {
        if (isUnlock)
            box->AnimationState().SetAnimation(0, kShakeAnimation, true);
        else
            box->AnimationState().ClearTracks();
    }
    if (activeObj) activeObj->SetActive(isUnlock);
    if (!hasAnimate) {
        if (claimObj) claimObj->SetActive(claimed);
        SetBoxSprite(claimed ? 1 : 0);
    }
    if (claimed && requireText) requireText->set_text("");
}

void UIDailyChallengeMileStoneNode::ClaimReward() {
    if (isUnlock) {
        if (activeObj) activeObj->SetActive(false);
        // Set before ClaimChest, which reaches UpdateNode through UpdateDisplay before it runs the
        // completion. Otherwise the mark would appear at full rest before its fall begins.
        hasAnimate = true;
        engine::Ref<UIDailyChallengeMileStoneNode> self(this);
        auto completion = [self] {
            UIDailyChallengeMileStoneNode* node = self.get();
            if (!node) return;
            node->hasAnimate = false;
            node->SetBoxSprite(1);
            if (engine::GameObject* mark = node->claimObj.get()) {
                mark->SetActive(true);
                engine::Transform* t = mark->transform();
                // The mark starts at three times its size and drops to 1; InQuart makes it slow at
                // first and fast at the end.
                t->set_localScale({kClaimMarkStartScale, kClaimMarkStartScale, 1.0f});
                engine::DOScale(t, 1.0f, kClaimMarkTime).SetEase(engine::Ease::InQuart).SetId(node);
            }
        };
        if (UIDailyChallengePopup* popup = dailyChallengePopup.get())
            popup->ClaimChest(id, mileStoneData, completion);
        return;
    }
    if (isActive || !rewardPopup) return;
    engine::RectTransform* preview = rewardPopup.get();
    preview->gameObject()->SetActive(true);
    preview->set_localScale({0.0f, 0.0f, 1.0f});
    engine::DOScale(preview, 1.0f, kPreviewTime).SetId(this);
    isActive = true;
}

void UIDailyChallengeMileStoneNode::Update() {
    if (!isActive || !engine::Input::GetMouseButtonDown(0)) return;
    if (rewardPopup) rewardPopup->gameObject()->SetActive(false);
    isActive = false;
}

// The preview and mark tweens both carry this node as their id, so one call stops them.
void UIDailyChallengeMileStoneNode::OnDestroy() { engine::DOTween::Kill(this); }
