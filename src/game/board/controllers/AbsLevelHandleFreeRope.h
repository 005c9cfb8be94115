#pragma once
// The base of a controller's free-rope detector, which finds the ropes that
// touch no other rope and pulls them off the board.

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"

namespace Vornic {

class AbsLevelHandleFreeRope : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, AbsLevelHandleFreeRope)
public:
    void Dispose() override {}
    // Stops a contact scan that is still running, so a scan begun before a
    // knot was picked up cannot lead to a pull while the knot is dragged.
    // The touch input calls it at every pick; a detector without scans
    // has nothing to stop.
    virtual void StopScan() {}

protected:
    AbsLevelHandleFreeRope() = default;
};

} // namespace Vornic
