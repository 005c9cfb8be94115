#pragma once
// The unlock popup's halloween skin.

#include "meta/VisualUnlockBattlePass.h"

class VisualUnlockBattlePassHalloween : public VisualUnlockBattlePass {
    COMPONENT(, VisualUnlockBattlePassHalloween)
};
