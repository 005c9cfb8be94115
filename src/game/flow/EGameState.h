#pragma once
// Where the game is: in the menu, running a level, or paused in one.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EGameState : std::int32_t { NONE = 0, RUNNING = 1, PAUSE = 2 };

ENUM_NAMES(EGameState, {EGameState::NONE, "NONE"}, {EGameState::RUNNING, "RUNNING"}, {EGameState::PAUSE, "PAUSE"});
