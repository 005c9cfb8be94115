/*
 * Builds the skeleton and its animation state on first use and steps that state by scaled time.
 * Initialize(true) rebuilds both.
 */
#include "engine/anim/SkeletonPlayer.h"

#include "engine/loop/Time.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer() = default;
SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::StepFrame() {
    // freeze stops only this frame step; a direct Update call still advances.
    if (!freeze) Update(Time::deltaTime());
}

void SkeletonPlayer::set_skeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The name must match before Initialize, or the data just set would be replaced by a lookup.
    if (data_) skeletonDataName = data_->name;
    Initialize(true);
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (initialised_ && !overwrite) return;
    initialised_ = true;
    if (!data_ || data_->name != skeletonDataName)
        data_ = skeletonDataName.empty() ? nullptr : SkeletonData::Find(skeletonDataName);
    valid_ = data_ != nullptr;
    skeleton_ = std::make_unique<::engine::Skeleton>(data_);
    // Parked rather than destroyed, so a rebuild made during state_->Update does not delete the
    // state still running; Update releases it afterwards.
    if (state_) retired_ = std::move(state_);
    state_ = std::make_unique<::engine::AnimationState>(data_);
    if (!valid_) return;
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

::engine::AnimationState& SkeletonPlayer::AnimationState() {
    Initialize(false);
    return *state_;
}

::engine::Skeleton& SkeletonPlayer::Skeleton() {
    Initialize(false);
    return *skeleton_;
}

void SkeletonPlayer::Update(float deltaTime) {
    Initialize(false);
    if (valid_) state_->Update(deltaTime * timeScale);
    retired_.reset();
}

} // namespace engine
