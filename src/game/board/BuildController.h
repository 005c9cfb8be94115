#pragma once
// A marker component of the building templates; it holds and does nothing.

#include "engine/core/Component.h"

class BuildController : public engine::Component {
    COMPONENT(, BuildController)
};
