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

protected:
    AbsLevelHandleFreeRope() = default;
};

} // namespace Vornic
