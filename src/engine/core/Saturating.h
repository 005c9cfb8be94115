#pragma once
// Integer sums, differences and products that stop at the ends of their type
// instead of overflowing: for counters and times that come from stored files,
// preferences or servers, where any value may arrive (a stored time of
// -2^63, a counter at its maximum, a remote multiplier of two billion).

#include <concepts>
#include <limits>
#include <utility>

namespace engine {

// The end of T's range on the side a result beyond it lies: the maximum for
// a positive overflow, the minimum for a negative one.
template <std::integral T>
constexpr T SaturationEnd(bool positive) {
    return positive ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    // A signed sum overflows only when both terms share a sign, toward it.
    if (__builtin_add_overflow(a, b, &sum)) return SaturationEnd<T>(std::cmp_greater(b, 0));
    return sum;
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference)) return SaturationEnd<T>(std::cmp_less(b, 0));
    return difference;
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product)) return SaturationEnd<T>(std::cmp_less(a, 0) == std::cmp_less(b, 0));
    return product;
}

} // namespace engine
