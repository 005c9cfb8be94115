#pragma once
// A marker on the Halloween race art's ghost; it does nothing by itself.

#include "engine/core/Component.h"

class AnimGhost : public engine::Component {
    COMPONENT(, AnimGhost)
};
