#pragma once
// The unlock popup's default skin.

#include "meta/VisualUnlockBattlePass.h"

class VisualUnlockBattlePassDefault : public VisualUnlockBattlePass {
    COMPONENT(, VisualUnlockBattlePassDefault)
};
