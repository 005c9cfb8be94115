#pragma once
// Carries a quadrangle on a scene object: an area of the board.

#include "core/Quadrangle.h"
#include "engine/core/Component.h"

class QuadrangleBounds : public engine::Component {
    COMPONENT(, QuadrangleBounds)
public:
    Quadrangle quadrangle;

    // Back to the unit diamond around the x and y of the object's position.
    void Reset();
};
