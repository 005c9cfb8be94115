#pragma once
// A page of a ScrollScreenHorizontal with its tab button.

#include "engine/core/Ref.h"
#include "ui/ScrollScreenButton.h"
#include "ui/ScrollScreenPanel.h"

struct GroupScrollScreenComponent {
    engine::Ref<ScrollScreenPanel> Panel;
    engine::Ref<ScrollScreenButton> Button;
};
