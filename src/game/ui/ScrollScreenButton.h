#pragma once
// The tab button of one page of a ScrollScreenHorizontal; the scene wires its
// click to the view's ChangePanel.

#include "engine/core/Component.h"

class ScrollScreenButton : public engine::Component {
    COMPONENT(, ScrollScreenButton)
};
