/*
 * Polls the heart state every frame for the count, the unlimited mark and the countdown, while the
 * badge changes only when the heart manager raises HeartReceive. Being enabled makes the counter a
 * target of the reward hub, and being disabled takes it out again. Start subscribes at most once,
 * and OnDestroy undoes that through the stored token.
 */
#include "ui/HeartDisplay.h"

#include <string>

#include "core/DataManager.h"
#include "core/ZkTime.h"
#include "economy/HeartManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ItemDisplay.h"

// The longer the text, the smaller the font, so it keeps to its place: "05:32" (5) gets 52,
// "1:05:32" (7) gets 34 and "01:05:32" (8) gets 30.
int HeartDisplay::RecoverTextSize(std::size_t length) {
    if (length <= 5) return kShortTextSize;
    if (length <= 7) return kMiddleTextSize;
    return kLongTextSize;
}

void HeartDisplay::OnEnable() { RewardReceivedHub::RegisterTarget(this); }

void HeartDisplay::OnDisable() { RewardReceivedHub::RemoveTarget(this); }

void HeartDisplay::Start() {
    // With hearts switched off nothing is subscribed, so the token keeps its empty value and
    // OnDestroy skips the unsubscribing.
    if (!HeartManager::IsActiveHeart()) {
        if (heartBtn) heartBtn->gameObject()->SetActive(false);
        return;
    }
    if (heartBtn) heartBtn->onClick.AddListener([this] { OnClickHeartBar(); });
    if (heartNotifyText && objNotifyHeart) {
        HeartManager* hearts = HeartManager::Instance();
        // Kept as a Ref so that OnDestroy can look the manager up without calling Instance()
        // during teardown.
        heartManager_ = hearts;
        subHeartReceive = hearts->HeartReceive.Subscribe([this](const DataHeartReceive& received) {
            const std::size_t donors = received.listDonater.size();
            if (heartNotifyText) heartNotifyText->set_text(std::to_string(donors));
            if (objNotifyHeart) objNotifyHeart->SetActive(donors > 0);
        });
    }
}

void HeartDisplay::Update() {
    if (!HeartManager::IsActiveHeart() || !heartText || !heartRecoverTimeText) return;
    const bool unlimited = gametime::ZkTime::UtcNow() < HeartManager::InfinityEndTime();
    heartText->gameObject()->SetActive(!unlimited);
    if (!unlimited) heartText->set_text(std::to_string(DataManager::Heart()));
    if (objInfinity) objInfinity->SetActive(unlimited);
    const std::string left = HeartManager::Instance()->GetTimeRemaningText();
    // The length is counted in UTF-16 units, not bytes, so accented letters in the text do not
    // shrink the font early.
    heartRecoverTimeText->set_fontSize(RecoverTextSize(engine::Utf16Length(left)));
    heartRecoverTimeText->set_text(left);
}

void HeartDisplay::OnDestroy() {
    RewardReceivedHub::RemoveTarget(this);
    if (subHeartReceive != engine::kNoEventToken) {
        // The heart manager may be gone already when the scene closes.
        if (auto* hearts = dynamic_cast<HeartManager*>(heartManager_.get()))
            hearts->HeartReceive.Unsubscribe(subHeartReceive);
        subHeartReceive = engine::kNoEventToken;
    }
    engine::DOTween::Kill(this);
}

engine::Transform* HeartDisplay::GetTransform() { return Icon ? Icon->transform() : nullptr; }

void HeartDisplay::UpdateVisual() {
    if (tweenScale.IsActive()) tweenScale.Kill();
    // Both halves of the pulse carry this object as their id, which lets OnDestroy stop whichever
    // is running before its callback can touch a dead counter.
    tweenScale = engine::DOScale(transform(), ItemDisplay::kPulseScale, ItemDisplay::kPulseUpTime)
                     .SetId(this)
                     .OnComplete([this] { engine::DOScale(transform(), 1.0f, ItemDisplay::kPulseDownTime).SetId(this); });
}
