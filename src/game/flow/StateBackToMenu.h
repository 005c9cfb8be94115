#pragma once
// Why the game arrives at the main menu: the start of the game, or a return
// from a level (the game itself passes only StartGame and QuitGame).

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class StateBackToMenu : std::int32_t { StartGame = 0, QuitGame = 1, LoseGame = 2, WinGame = 3 };

ENUM_NAMES(StateBackToMenu, {StateBackToMenu::StartGame, "StartGame"}, {StateBackToMenu::QuitGame, "QuitGame"},
           {StateBackToMenu::LoseGame, "LoseGame"}, {StateBackToMenu::WinGame, "WinGame"});
