#pragma once
// The base of a controller's timer part, which drives the countdown.

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"

namespace Vornic {

class AbsLevelHandleTimer : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, AbsLevelHandleTimer)
public:
    void Setup() override {}
    void Dispose() override {}
    // Silences the countdown's clock sound.
    virtual void StopTime() = 0;

protected:
    AbsLevelHandleTimer() = default;
};

} // namespace Vornic
