#pragma once
// One full-screen page of a ScrollScreenHorizontal.

#include "engine/core/Component.h"

class ScrollScreenPanel : public engine::Component {
    COMPONENT(, ScrollScreenPanel)
public:
    int Index = 0; // its position among the pages, set when the view starts
};
