#pragma once
// Which chest drops in when a chest of rewards opens.

#include <cstdint>

enum class ChestSkeleton : std::int32_t {
    Default = 0,
    WinChest = 1,
    SafeChest = 2,
};
