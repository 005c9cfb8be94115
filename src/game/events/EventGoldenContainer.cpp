/*
 * Fills one numbered row of the golden event's stage ladder and answers clicks on it. SetupGift
 * has to run first: it keeps the stage, its index and the locked flag, chooses between the chest
 * and the single-reward look, and binds the matching click handler. The handlers later compare the
 * kept index with the manager's current progress, read afresh on each click. The remaining methods
 * only switch visuals on top of that setup, and widget references are tested before use.
 */
#include "events/EventGoldenContainer.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Find.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "ui/GameTooltip.h"

namespace {

constexpr const char* kSfxClick = "SFX_UI_Button_Click";
constexpr const char* kSfxLockShake = "SFX_Lock_Shake";
constexpr const char* kSfxChestJump = "SFX_Chest_Jump";
constexpr const char* kTriggerClick = "Click";
constexpr const char* kChestIdle = "Idle";
constexpr const char* kChestCloseIdle = "Chest_Close_idle";

// Falls back to 0 without a manager or record, so no row then counts as completed.
std::int32_t CurrentProgress() {
    EventGoldenManager* manager = EventGoldenManager::Current();
    return manager && manager->goldenData ? manager->goldenData->currentProgress : 0;
}

} // namespace

void EventGoldenContainer::SetupGift(const GoldenReward& dataGiftGolden, std::int32_t id, bool isUnlock) {
    stage_ = dataGiftGolden;
    id_ = id;
    // TurnOnLastGift shows this title, so it must be called after SetupGift, not before.
    if (engine::GameObject* title = titleLastGift.get()) title->SetActive(false);
    isLocked = !isUnlock;
    EventGoldenManager* manager = EventGoldenManager::Current();
    // The click listeners and the delayed call may run after the row is gone, so they hold this
    // reference and test it first.
    engine::Ref<EventGoldenContainer> self(this);
    if (engine::Text* number = stage.get()) number->set_text(std::to_string(id + 1));
    // Two or more lines give a chest; one line, or none, takes the other branch.
    if (dataGiftGolden.rewards.size() > 1) {
        ShowGoldenChest(chestSkeleton.get(), manager ? manager->GetNameChest(dataGiftGolden.idIcon) : std::string());
        if (engine::Image* image = gift.get()) image->gameObject()->SetActive(false);
        if (engine::GameObject* ribbon = ribbonObject.get()) ribbon->SetActive(false);
        if (engine::Button* info = infoButton.get()) {
            info->gameObject()->SetActive(true);
            // Clearing first keeps a repeated setup from stacking handlers, which would make one
            // click act twice, and drops the handler of the other look.
            info->onClick.RemoveAllListeners();
            info->onClick.AddListener([self] {
                if (self) self->OnChestClick();
            });
        }
    } else {
        if (engine::Image* image = gift.get()) {
            image->gameObject()->SetActive(true);
            image->set_sprite(dataGiftGolden.GetSprite());
        }
        if (engine::SkeletonGraphic* chest = chestSkeleton.get()) chest->gameObject()->SetActive(false);
        if (engine::Button* info = infoButton.get()) {
            info->onClick.RemoveAllListeners();
            info->onClick.AddListener([self] {
                if (self) self->OnRewardClick();
            });
        }
        const std::string text = dataGiftGolden.GetStringAmountGift();
        if (engine::Text* amount = giftAmount.get()) amount->set_text(text);
        if (engine::Text* amount = giftAmountRibbon.get()) amount->set_text(text);
        // The empty check protects front(); a stage without lines gets no ribbon update.
        if (manager && !dataGiftGolden.rewards.empty())
            ShowGoldenRibbon(static_cast<int>(manager->GetResTypeRibbon(dataGiftGolden.rewards.front().resType)),
                             ribbonObject.get(), infinityImage.get(), giftAmount.get());
    }
    // The layout is rebuilt after a delay, once the texts and ribbon set above are in place.
    engine::DOVirtual::DelayedCall(kRibbonLayoutDelay, [self] {
        if (EventGoldenContainer* row = self.get())
            if (engine::RectTransform* holder = row->holderRibbon.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
    }).SetId(this);
}

// Climbs at most three parents and stops early at the root: with only two ancestors it returns the
// upper one. Nesting the row differently changes which transform the tooltips receive.
engine::Transform* EventGoldenContainer::TooltipParent() const {
    engine::Transform* at = transform();
    for (int i = 0; i < 3 && at && at->parent(); ++i) at = at->parent();
    return at;
}

// A completed stage only clicks: at progress 3, rows 0 to 2 stop here, while row 3 and later show
// their rewards, locked or not.
void EventGoldenContainer::OnChestClick() {
    if (id_ < CurrentProgress()) {
        AudioManager::PlayOnce(kSfxClick);
        return;
    }
    if (engine::Animator* animator = animButton.get()) animator->SetTrigger(kTriggerClick);
    AudioManager::PlayOnce(isLocked ? kSfxLockShake : kSfxClick);
    if (GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>(); tooltip && infoButton)
        tooltip->ShowTooltip(infoButton->transform(), TooltipParent(), TooltipDirection::Auto, stage_.rewards);
    if (engine::SkeletonGraphic* chest = chestSkeleton.get(); chest && chest->valid()) {
        chest->AnimationState().SetAnimation(0, kChestIdle, false);
        const engine::SkeletonData* data = chest->Skeleton().Data();
        const engine::Animation* idle = data ? data->FindAnimation(kChestIdle) : nullptr;
        // The closed loop is queued with the idle's own length as its delay, so it follows the
        // single play; an idle that isn't found gives 0.
        chest->AnimationState().AddAnimation(0, kChestCloseIdle, true, idle ? idle->duration : 0.0f);
    }
    AudioManager::PlayOnce(kSfxChestJump);
}

// Completed rows skip straight to the click sound. A locked row returns early, so it plays the
// shake sound alone.
void EventGoldenContainer::OnRewardClick() {
    if (id_ >= CurrentProgress()) {
        if (engine::Animator* animator = animButton.get()) animator->SetTrigger(kTriggerClick);
        if (isLocked) {
            ShowToolTipCollectMore();
            AudioManager::PlayOnce(kSfxLockShake);
            return;
        }
    }
    AudioManager::PlayOnce(kSfxClick);
}

void EventGoldenContainer::ShowToolTipCollectMore() {
    EventGoldenManager* manager = EventGoldenManager::Current();
    // Without a manager or record this is false, and the watch text is used.
    const bool hat = manager && manager->goldenData && manager->goldenData->typeItemCollect == TypeItemCollect::Item;
    GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>();
    if (!tooltip || !gift) return;
    tooltip->ShowTooltip(gift->transform(), TooltipParent(), TooltipDirection::Auto, 0.0f, 0.0f,
                         hat ? "desc_collect_more_gold_hat" : "desc_collect_more_gold_watch");
}

// 0 hides the top line and 1 the bottom; other values do nothing.
void EventGoldenContainer::TurnOffLine(std::int32_t line) {
    if (line == 0) {
        if (engine::Image* top = lineTop.get()) top->gameObject()->SetActive(false);
    } else if (line == 1) {
        if (engine::Image* bottom = lineBot.get()) bottom->gameObject()->SetActive(false);
    }
}

void EventGoldenContainer::TurnOnLastGift() {
    if (engine::Image* image = containerImage.get()) image->set_sprite(bgLastGiftSprite);
    if (engine::GameObject* title = titleLastGift.get()) title->SetActive(true);
    if (engine::GameObject* fx = fxLastGift.get()) fx->SetActive(true);
}

// Hides the chest whatever the stage's reward is. Clicks are unaffected, since they go by progress
// and isLocked, not by these objects.
void EventGoldenContainer::ChangeClaimed() {
    if (engine::SkeletonGraphic* chest = chestSkeleton.get()) chest->gameObject()->SetActive(false);
    for (const auto& object : unlock)
        if (engine::GameObject* go = object.get()) go->SetActive(true);
    for (const auto& object : locked)
        if (engine::GameObject* go = object.get()) go->SetActive(false);
}

// Unlike ChangeClaimed, leaves the chest and the unlock objects as they are. isLocked also keeps
// the value from SetupGift.
void EventGoldenContainer::Unlocked() {
    if (engine::ParticleSystem* fx = fxState.get()) fx->gameObject()->SetActive(true);
    for (const auto& object : locked)
        if (engine::GameObject* go = object.get()) go->SetActive(false);
}
