/*
 * Plays a chest's opening as a timed chain: Show loops the idle animation, Open follows after a
 * delay, and the open idle loop begins once the opening has run its length. The delayed calls
 * carry this view as their id, so Show and OnDisable can cancel them.
 */
#include "online/VisualChest.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

namespace {
// A missing animation counts as 0 seconds, so the next step follows without a wait for it. The
// skeleton must not be null.
float ChestAnimationSeconds(engine::SkeletonGraphic* skeleton, const char* animationName) {
    const engine::SkeletonData* data = skeleton->Skeleton().Data();
    const engine::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
    return animation ? animation->duration : 0.0f;
}
} // namespace

void VisualChest::Initialized(std::function<void()> startOpen, std::function<void()> endOpen) {
    onStartOpen = std::move(startOpen);
    onEndOpen = std::move(endOpen);
}

// Without a skeleton nothing plays, but the chain and its callbacks still run.
void VisualChest::Play(const char* animation, bool loop) {
    engine::SkeletonGraphic* graphic = skeleton.get();
    if (!graphic) return;
    graphic->AnimationState().SetEmptyAnimations(kMixSeconds);
    graphic->AnimationState().SetAnimation(0, animation, loop);
}

void VisualChest::Show() {
    gameObject()->SetActive(true);
    // Cancels the calls of an earlier Show, which would otherwise open the chest a second time.
    engine::DOTween::Kill(this);
    Play(kIdle, true);
    engine::Ref<VisualChest> self(this);
    engine::DOVirtual::DelayedCall(kOpenDelay, [self] {
        if (self) self->Open();
    }).SetId(this);
}

void VisualChest::Open() {
    Play(kOpen, false);
    if (onStartOpen) onStartOpen();
    engine::SkeletonGraphic* graphic = skeleton.get();
    const float opening = graphic ? ChestAnimationSeconds(graphic, kOpen) : 0.0f;
    engine::Ref<VisualChest> self(this);
    engine::DOVirtual::DelayedCall(opening, [self] {
        if (!self) return;
        self->Play(kIdleOpen, true);
        if (self->onEndOpen) self->onEndOpen();
    }).SetId(this);
}

void VisualChest::Hide() { gameObject()->SetActive(false); }

// Disabling the view mid-opening cancels the pending step, so onEndOpen is not called for it.
void VisualChest::OnDisable() { engine::DOTween::Kill(this); }
