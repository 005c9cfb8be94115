#pragma once
// How a claimed item of a kind travels to its counter.

#include <cstdint>

enum class MoveTypeReward : std::int32_t { Default = 0, MoveSlow = 1, Fly = 2, None = 3 };
