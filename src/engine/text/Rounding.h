#pragma once
// Rounding of halves to the even neighbour, the way the game's numbers are
// rounded when a value becomes a whole count (2.5 -> 2, 3.5 -> 4).

#include <cstdint>

namespace engine {

// Nearest whole value; a half goes to the even one. NaN and infinities pass
// through unchanged, and the sign of zero is kept (-0.5 -> -0).
double RoundHalfEven(double value);

// Nearest integer, halves to even. NaN gives 0 and values beyond the int64
// range clamp to its ends; both log one error.
std::int64_t RoundToEvenInt(double value);

} // namespace engine
