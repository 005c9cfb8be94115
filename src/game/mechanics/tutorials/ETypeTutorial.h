#pragma once
// The tutorials a level can open with. The game manager keeps the chosen one
// as its number (GameManager::CurrentTutorial); 6 and 7 are the bonus-time
// tutorials the level start tests for, and no tutorial has the number 8.

#include <cstdint>

enum class ETypeTutorial : std::int8_t {
    NONE = -1,
    TUT_StartGame = 1,
    TUT_Booster_Scissor = 2,
    TUT_Booster_FreeTime = 3,
    TUT_Booster_Shuffle = 4,
    TUT_Booster_Hammer = 5,
    TUT_Mechanic_PinFreeze = 9,
    TUT_Mechanic_PinBomb = 10,
    TUT_Mechanic_RollingDoor = 11,
    TUT_Mechanic_GrassHolder = 12,
    TUT_Mechanic_HolderLayer = 13,
    TUT_Time = 14,
};
