#pragma once
// Implemented by components that take the animation-event messages of the
// animator on their object (the engine has no reflection to call a method by
// its name, so the receiver gets the message and looks at functionName).

#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
