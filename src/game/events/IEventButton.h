#pragma once
// A menu event button that the event-button animator drives: where it sits
// on screen, its fly-in jump and its attention animation, and its sign-up
// with the animator. The button is a scene component; the animator drops it
// once its object is gone.

#include <glm/vec2.hpp>

class IEventButton {
public:
    virtual ~IEventButton() = default;
    virtual glm::vec2 GetScreenPosition() = 0;
    virtual bool CanStartFlyJump() = 0;
    virtual void StartFlyJump() = 0;
    virtual void CancelFlyJump() = 0;
    virtual void Animate() = 0;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
};
