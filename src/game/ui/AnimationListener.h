#pragma once
// Passes the text messages of an animated model's clip events on to whoever
// owns the model (the bomb knot listens for its countdown steps).

#include <functional>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationListener : public engine::Component, public engine::AnimationEventReceiver {
    COMPONENT(, AnimationListener)
public:
    // The message name clip events call.
    static constexpr const char* kSendEvent = "SendEvent";

    engine::Ref<engine::Animator> animator;
    std::function<void(const std::string&)> GetEvent;

    // Hands the text to GetEvent when one is set.
    void SendEvent(const std::string& text);

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};
