#pragma once
// Where a local event sits; also the key of its time provider.

#include <cstdint>

enum class EEventPosition : std::int32_t {
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
    Specially = 3,
    BattlePassInMain = 4,
    PiggyBank = 5,
    Community = 6,
    ForthWeekly = 7,
    SecondWeekly = 8,
    Bulleyes = 9,
    BlockRace = 10,
    BallonRise = 11,
};
