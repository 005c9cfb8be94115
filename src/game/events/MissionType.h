#pragma once
// What a mission-progress step counts.

#include <cstdint>

enum class MissionType : std::int32_t {
    CompleteLevel = 0,
    GoldenGift = 1,
};
