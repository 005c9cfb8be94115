#pragma once
// The animated grass tile that covers a hole. The hole shows it when grass
// spreads onto it and plays its closing animation when the grass is cleared.

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class Grass : public engine::Component {
    COMPONENT(, Grass)
public:
    // Set by the grass template.
    engine::Ref<engine::SkeletonAnimation> skel;
    std::string closeAnim = "close";

    engine::SkeletonAnimation* Skel() const { return skel.get(); }

    // Plays the animation on track 0; callback (if any) runs the first time
    // that animation completes. Without a skeleton it runs at once.
    void PlayAnimation(std::string_view name, bool loop, std::function<void()> callback);
    // Plays the closing animation once, then runs callback.
    void PlayCloseAnimation(std::function<void()> callback);
};
