#include "engine/text/Rounding.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include <cmath>
#include <limits>

namespace engine {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // value - trunc(value) is exact: the whole part shares the value's sign and
    // its bits, so only the fraction's bits remain.
    double whole = std::trunc(value);
    double rounded = std::fabs(value - whole) == 0.5 ? 2.0 * std::round(value / 2.0) : std::round(value);
    return std::copysign(rounded, value);
}

std::int64_t RoundToEvenInt(double value) {
    // 2^63 as a double: the first value beyond the int64 range.
    constexpr double kLimit = 9223372036854775808.0;
    double rounded = RoundHalfEven(value);
    if (std::isnan(rounded)) {
        Log::Error("RoundToEvenInt: NaN has no integer value, using 0");
        return 0;
    }
    if (rounded >= kLimit || rounded < -kLimit) {
        Log::Error(Format("RoundToEvenInt: {0} is outside the integer range, clamping", value));
        return rounded > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

} // namespace engine
