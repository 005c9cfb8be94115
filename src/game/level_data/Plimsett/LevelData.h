#pragma once
// One early level: the level-creator asset that lays it out, its number and
// the coins it pays.

#include <memory>

#include "level_data/Plimsett/LevelType.h"
#include "level_data/Qorvane/CreatorMode/LevelCreatorData.h"

namespace Plimsett {

class LevelData {
public:
    std::shared_ptr<Qorvane::CreatorMode::LevelCreatorData> levelPrefab;
    int levelNum = 0;
    int coinInLevel = 0;

    // The layout's time limit (seconds) and move count; 0 without a layout.
    int timeLevel() const;
    int moveCount() const;
    // Early levels are all of the normal kind.
    LevelType levelType() const { return LevelType::Normal; }

    // Kept for the data assets' sake; the values come from the layout only.
    void set_timeLevel(int value) {}
    void set_moveCount(int value) {}
};

} // namespace Plimsett
