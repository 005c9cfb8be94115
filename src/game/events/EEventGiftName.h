#pragma once
// The gift tiers of a scheduled event.

#include <cstdint>

enum class EEventGiftName : std::int32_t {
    Normal = 0,
    Vip = 1,
    Rank = 2,
    FirstVip = 3,
};
