#pragma once
// The tooltip's pool of reward rows.

#include "core/PoolTemplate.h"
#include "ui/TooltipResUI.h"

class PoolTooltipResUI : public PoolTemplate<TooltipResUI> {
    COMPONENT(, PoolTooltipResUI)
};
