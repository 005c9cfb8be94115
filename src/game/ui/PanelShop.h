#pragma once
// Marks the shop's panel object.

#include "engine/core/Component.h"

class PanelShop : public engine::Component {
    COMPONENT(, PanelShop)
};
