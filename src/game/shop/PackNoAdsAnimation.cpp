/*
 * Chains two delayed calls: the first starts the action, the second starts the idle loop once the
 * action's length has passed. An action of 1.5 s puts the idle about 1.6 s after Play.
 */
#include "shop/PackNoAdsAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/TweenId.h"
#include "shop/BasePack.h"

namespace PackNoAdsAnimation {

void Play(BasePack* popup, const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& aniAction,
          const std::string& aniIdle) {
    engine::Ref<engine::SkeletonGraphic> figure = skeleton;
    const engine::TweenId tag(popup);
    engine::DOVirtual::DelayedCall(kStartDelay, [tag, figure, aniAction, aniIdle] {
        engine::SkeletonGraphic* player = figure.get();
        // The figure may have been destroyed or not be ready after the delay, so it is checked
        // again in each call.
        if (!player || !player->valid()) return;
        const auto entry = player->AnimationState().SetAnimation(0, aniAction, false);
        // Without a track entry the length is 0, and the idle follows with no wait.
        const float duration = entry ? entry->animation().duration : 0.0f;
        // This call needs the tag too, or a popup closed during the action would still start the
        // idle.
        engine::DOVirtual::DelayedCall(duration, [figure, aniIdle] {
            if (engine::SkeletonGraphic* idle = figure.get())
                if (idle->valid()) idle->AnimationState().SetAnimation(0, aniIdle, true);
        }).SetId(tag);
    }).SetId(tag);
}

} // namespace PackNoAdsAnimation
