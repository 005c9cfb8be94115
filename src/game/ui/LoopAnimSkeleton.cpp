/*
 * Alternates a skeleton between an action and its idle pose. WaitForAction schedules PlayAction
 * after a random delay, and PlayAction schedules the return to idle and the next wait, so the loop
 * feeds itself. Both delayed calls carry the component as id, and OnDisable breaks the loop by
 * killing whichever is pending.
 */
#include "ui/LoopAnimSkeleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

namespace {
// Zero when the data or the animation is missing; the action then gives way to idle almost at once
// and the loop goes on.
float DurationOf(engine::SkeletonGraphic* skeleton, const std::string& animationName) {
    const engine::SkeletonData* data = skeleton->Skeleton().Data();
    const engine::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
    return animation ? animation->duration : 0.0f;
}
} // namespace

void LoopAnimSkeleton::Awake() {
    skeleton_ = GetComponent<engine::SkeletonGraphic>();
    if (!skeleton_) engine::Log::Warning("LoopAnimSkeleton: no skeleton graphic on " + name());
}

void LoopAnimSkeleton::OnEnable() {
    if (skeleton_) WaitForAction();
}

void LoopAnimSkeleton::OnDisable() { engine::DOTween::Kill(this); }

void LoopAnimSkeleton::WaitForAction() {
    engine::Ref<LoopAnimSkeleton> self(this);
    engine::DOVirtual::DelayedCall(engine::Random::Range(minDelay, maxDelay), [self] {
        if (self) self->PlayAction();
    }).SetId(this);
}

void LoopAnimSkeleton::PlayAction() {
    if (!skeleton_) return;
    skeleton_->AnimationState().SetAnimation(0, anim, false);
    if (clip_Animation && isActiveSound) AudioManager::Instance()->PlayOneShot(clip_Animation, 1.0f, 1.0f, 0.0f);
    engine::Ref<LoopAnimSkeleton> self(this);
    engine::DOVirtual::DelayedCall(DurationOf(skeleton_.get(), anim), [self] {
        if (!self || !self->skeleton_) return;
        self->skeleton_->AnimationState().SetAnimation(0, self->idle, false);
        self->WaitForAction();
    }).SetId(this);
}
