/*
 * Starts one randomly chosen idle as a loop on track 0 at each enable, given names and a skeleton.
 */
#include "ui/RandomAnimationSkeletonIdle.h"

#include "engine/core/Random.h"

void RandomAnimationSkeletonIdle::OnEnable() {
    if (animationsIdle.empty() || !skeleton) return;
    const int pick = engine::Random::Range(0, static_cast<int>(animationsIdle.size()));
    skeleton->AnimationState().SetAnimation(0, animationsIdle[static_cast<std::size_t>(pick)], true);
}
