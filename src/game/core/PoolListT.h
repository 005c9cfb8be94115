#pragma once
// A marker component on pool lists; it has no behaviour.

#include "engine/core/Component.h"

class PoolListT : public engine::Component {
    COMPONENT(, PoolListT)
};
