#pragma once
// The two gift tracks of the battle pass.

#include <cstdint>

enum class EGiftBattlePass : std::int32_t {
    Free = 0,
    Premium = 1,
};
