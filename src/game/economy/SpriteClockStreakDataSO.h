#pragma once
// The clock sprite of each win-streak stage, and the one shown without a
// stage. The in-level screen asks it for the stage's clock.

#include <vector>

#include "engine/assets/Sprite.h"

class SpriteClockStreakDataSO {
public:
    std::vector<engine::Sprite> _spriteClockStreaks;
    engine::Sprite _spriteClockDefault;

    // The default clock for a negative index, else the stage's; an index past
    // the table gets one log line and the default clock.
    engine::Sprite GetSprite(int index) const;
};
