#pragma once
// The billboard vendors and formats; configuration lists name vendors by
// these numbers.

#include <cstdint>

enum class AdCanvasType : std::int32_t { GadsMe = 0, AdVerty = 1, Bidstack = 2, Google = 3, Greedy = 4, AdMy = 5 };

enum class AdCanvasSize : std::int32_t { Size6x5 = 0, Size32x5 = 1, Size4x3Video = 2, Size300x600 = 3, Size960x540 = 4 };
