/*
 * Registers the object as a landing place for rewards while it is enabled, and bumps its target
 * when asked.
 */
#include "economy/TargetRewardReceived.h"

#include "economy/RewardReceivedHub.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void TargetRewardReceived::OnEnable() { RewardReceivedHub::RegisterTarget(this); }

void TargetRewardReceived::OnDisable() { RewardReceivedHub::RemoveTarget(this); }

void TargetRewardReceived::OnDestroy() {
    RewardReceivedHub::RemoveTarget(this);
    // The bump's completion callback captures this, so the tweens tagged with it must be stopped
    // before the object goes.
    engine::DOTween::Kill(this);
}

void TargetRewardReceived::UpdateVisual() {
    engine::Transform* target = targetTF.get();
    if (!target) return;
    engine::DOTween::Kill(target);
    engine::DOTween::Kill(this);
    engine::DOScale(target, glm::vec3(1.1f, 0.95f, 1.1f), kBumpTime).SetId(this).OnComplete([this] {
        if (targetTF) engine::DOScale(targetTF.get(), 1.0f, kBackTime).SetId(this);
    });
}
