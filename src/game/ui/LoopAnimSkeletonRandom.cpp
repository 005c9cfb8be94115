/*
 * Runs a self-renewing chain of delayed calls on one skeleton. Next picks a name, waits timeDelay
 * and plays it; once its duration has passed, a second pick plays and its duration becomes the
 * following timeDelay. OnEnable starts the chain, and OnDisable kills it through the tag that both
 * calls carry.
 */
#include "ui/LoopAnimSkeletonRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

void LoopAnimSkeletonRandom::Awake() {
    skeleton_ = GetComponent<engine::SkeletonGraphic>();
    if (!skeleton_) engine::Log::Warning("LoopAnimSkeletonRandom: no skeleton graphic on " + name());
}

void LoopAnimSkeletonRandom::OnEnable() {
    if (!skeleton_) return;
    // With nothing to pick from there is no chain to run.
    if (listNameIdle.empty()) {
        engine::Log::Warning("LoopAnimSkeletonRandom: no idle animations on " + name());
        return;
    }
    Next();
}

void LoopAnimSkeletonRandom::OnDisable() { engine::DOTween::Kill(this); }

const std::string& LoopAnimSkeletonRandom::Pick() const {
    return listNameIdle[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listNameIdle.size())))];
}

float LoopAnimSkeletonRandom::Play(const std::string& idleName) {
    auto entry = skeleton_->AnimationState().SetAnimation(0, idleName, false);
    if (!entry) return 0.0f;
    entry->mixDuration = kMixDuration;
    return entry->animation().duration;
}

void LoopAnimSkeletonRandom::Next() {
    // Copied, because Pick returns a reference into the list, which may change during the wait.
    const std::string picked = Pick();
    engine::Ref<LoopAnimSkeletonRandom> self(this);
    engine::DOVirtual::DelayedCall(timeDelay, [self, picked] {
        if (!self || !self->skeleton_ || self->listNameIdle.empty()) return;
        const float first = self->Play(picked);
        engine::DOVirtual::DelayedCall(first, [self] {
            if (!self || !self->skeleton_ || self->listNameIdle.empty()) return;
            // If this pick lasts 3 seconds, Next waits 3 seconds, so the following idle starts
            // just as this one ends.
            self->timeDelay = self->Play(self->Pick());
            self->Next();
        }).SetId(self.get());
    }).SetId(this);
}
