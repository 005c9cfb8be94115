#pragma once
// The phases a scheduled event passes through.

#include <cstdint>

enum class EEventStatus : std::int32_t {
    StartPreview = 0,
    Active = 1,
    EndPreview = 2,
    Close = 3,
};
