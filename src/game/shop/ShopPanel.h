#pragma once
// Marks the menu's shop page.

#include "engine/core/Component.h"

class ShopPanel : public engine::Component {
    COMPONENT(, ShopPanel)
};
