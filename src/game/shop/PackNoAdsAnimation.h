#pragma once
// The opening of the no-ads offers: 0.1 s after the popup opens its figure
// plays the action once, then idles in a loop. Both calls are tagged with the
// popup, so its Hide ends them.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"

class BasePack;

namespace PackNoAdsAnimation {

inline constexpr float kStartDelay = 0.1f;

void Play(BasePack* popup, const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& aniAction,
          const std::string& aniIdle);

} // namespace PackNoAdsAnimation
