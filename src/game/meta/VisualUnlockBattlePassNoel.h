#pragma once
// The unlock popup's noel skin.

#include "meta/VisualUnlockBattlePass.h"

class VisualUnlockBattlePassNoel : public VisualUnlockBattlePass {
    COMPONENT(, VisualUnlockBattlePassNoel)
};
