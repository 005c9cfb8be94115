#pragma once
// A popup of the level challenge with no behaviour of its own beyond the
// popup's: shown and closed.

#include "engine/assets/Prefab.h"
#include "ui/PopupUI.h"

class UIExitsLevelChallenge : public PopupUI {
    COMPONENT(, UIExitsLevelChallenge)
public:
    static engine::Prefab Template();
};
