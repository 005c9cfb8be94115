#pragma once
// The kind of loss an entry of the loss-warning panel warns about.

#include <cstdint>

enum class TypeEventLose : std::int32_t {
    Lose = 0,
    Fail = 1,
};
