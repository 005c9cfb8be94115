#pragma once
// The join popup's noel skin.

#include "meta/VisualJoinBattlePass.h"

class VisualJoinBattlePassNoel : public VisualJoinBattlePass {
    COMPONENT(, VisualJoinBattlePassNoel)
};
