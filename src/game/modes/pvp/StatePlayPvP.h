#pragma once
// Where one side of a PvP race stands: still playing, won or lost.

#include <cstdint>

enum class StatePlayPvP : std::uint8_t { Playing = 0, Win = 1, Lose = 2 };
