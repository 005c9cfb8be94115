/*
 * Looks up a stage's clock and falls back to the default sprite outside the table.
 */
#include "economy/SpriteClockStreakDataSO.h"

#include <string>

#include "engine/core/Log.h"

engine::Sprite SpriteClockStreakDataSO::GetSprite(int index) const {
    // Tested before the cast below, which would turn -1 into a huge index and log the ordinary
    // no-stage case.
    if (index < 0) return _spriteClockDefault;
    if (static_cast<std::size_t>(index) >= _spriteClockStreaks.size()) {
        engine::Log::Warning("SpriteClockStreakDataSO: no clock for streak stage " + std::to_string(index) +
                             "; the default clock instead");
        return _spriteClockDefault;
    }
    return _spriteClockStreaks[static_cast<std::size_t>(index)];
}
