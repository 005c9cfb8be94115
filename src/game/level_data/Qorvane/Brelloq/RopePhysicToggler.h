#pragma once
// The creator's switch for a rope's physics. The creator mode is dormant in
// this game: it never turns physics on and its timer stays at 0.

#include "engine/core/Component.h"

namespace Qorvane::Brelloq {

class RopePhysicToggler : public engine::Component {
    COMPONENT(Qorvane::Brelloq, RopePhysicToggler)
public:
    bool IsActive() const { return false; }
    float Timer() const { return 0.0f; }
    void set_Timer(float) {}
    void SetPhysicsActive(bool) {}
    void SetTimer(float) {}
    bool HasTimeOut(float resetPeriod) const { return false; }
};

} // namespace Qorvane::Brelloq
