#pragma once
// The two ways the PvP opponent plays: at its own pace, or chasing the player.

#include <cstdint>

enum class EBotPlay : std::uint8_t { Normal = 0, Chase = 1 };
