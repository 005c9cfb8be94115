#pragma once
// The pool of board holes: the hole template and the idle holes kept for the
// next level (set in the scene).

#include "board/building/PinPoint.h"
#include "core/PoolTemplate.h"

namespace Vornic {

class PoolPinPoint : public PoolTemplate<PinPoint> {
    COMPONENT(Vornic, PoolPinPoint)
};

} // namespace Vornic
