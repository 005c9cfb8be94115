/*
 * Clip events named kSendEvent pass their string parameter to GetEvent; other names are ignored.
 */
#include "ui/AnimationListener.h"

void AnimationListener::SendEvent(const std::string& text) {
    if (GetEvent) GetEvent(text);
}

void AnimationListener::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kSendEvent) SendEvent(event.stringParameter);
}
