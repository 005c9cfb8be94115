#pragma once
// The kinds of local events the event scheduler runs.

#include <cstdint>

enum class EEventName : std::int32_t {
    Bulleyes = 0,
    BlockRace = 1,
    BallonRise = 2,
};
