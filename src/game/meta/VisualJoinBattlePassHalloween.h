#pragma once
// The join popup's halloween skin.

#include "meta/VisualJoinBattlePass.h"

class VisualJoinBattlePassHalloween : public VisualJoinBattlePass {
    COMPONENT(, VisualJoinBattlePassHalloween)
};
