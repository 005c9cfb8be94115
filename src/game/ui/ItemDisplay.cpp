/*
 * Shows the amount of one resource, less what the reward hub still holds back, and counts up to a
 * new amount when OnItemChange names its type. OnEnable adds the listeners and registers with the
 * hub; OnDisable and OnDestroy both undo this. The tokens guard against subscribing twice.
 */
#include "ui/ItemDisplay.h"

#include "economy/RewardReceivedHub.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/GameRes.h"
#include "sdk/SdkUtil.h"

using zentrik::sdk::RES_type;

int ItemDisplay::ShownAmount(RES_type type) {
    // With 500 stored and 120 in the hub's cache the counter shows 380; it reaches 500 once the
    // cache is back to 0.
    return zentrik::sdk::GameRes::getRes(type, 0) - RewardReceivedHub::GetCacheValue(type);
}

void ItemDisplay::OnEnable() {
    if (button && clickSub_ == engine::kNoEventToken) {
        clickSub_ = button->onClick.AddListener([this] { OnClick.Raise(this); });
    }
    if (itemChangeSub_ == engine::kNoEventToken) {
        itemChangeSub_ = IResourceTarget::OnItemChange.Subscribe(
            [this](RES_type type, float duration) { SetText(type, duration); });
    }
    if (isSetupEnable) SetText(ShownAmount(resType));
    RewardReceivedHub::RegisterTarget(this);
}

void ItemDisplay::OnDisable() {
    IResourceTarget::OnItemChange.Unsubscribe(itemChangeSub_);
    itemChangeSub_ = engine::kNoEventToken;
    // The tap listener goes with the enable that added it, so a counter shown
    // again raises OnClick once per tap.
    if (button) button->onClick.RemoveListener(clickSub_);
    clickSub_ = engine::kNoEventToken;
    RewardReceivedHub::RemoveTarget(this);
}

void ItemDisplay::OnDestroy() {
    IResourceTarget::OnItemChange.Unsubscribe(itemChangeSub_);
    itemChangeSub_ = engine::kNoEventToken;
    RewardReceivedHub::RemoveTarget(this);
    // The count-up writes into this counter: it must not outlive it.
    tweenSetText.Kill();
    engine::DOTween::Kill(this);
}

void ItemDisplay::SetText(int n) {
    // Each step of the count-up passes through here, so oldNum is always the number on screen,
    // even when there is no text to write to.
    oldNum = n;
    if (text) text->set_text(zentrik::sdk::SdkUtil::convertMoneyToString(n));
}

void ItemDisplay::SetText(RES_type type, float duration) {
    // The event is shared by all counters, so each one drops the types that are not its own.
    if (type != resType) return;
    if (tweenSetText.IsActive()) tweenSetText.Kill();
    const int target = ShownAmount(type);
    // The count starts from oldNum: if a run from 380 to 500 is cut off at 430, the next one goes
    // on from 430 without a jump.
    tweenSetText = engine::DOTween::To([this] { return oldNum; }, [this](int value) { SetText(value); }, target,
                                       duration)
                       .SetTarget(this);
}

engine::Transform* ItemDisplay::GetTransform() { return icon ? icon->transform() : nullptr; }

void ItemDisplay::UpdateVisual() {
    if (tweenScale.IsActive()) tweenScale.Kill();
    engine::Transform* self = transform();
    tweenScale = engine::DOScale(self, kPulseScale, kPulseUpTime).SetId(this).OnComplete([this] {
        engine::DOScale(transform(), 1.0f, kPulseDownTime).SetId(this);
    });
}
