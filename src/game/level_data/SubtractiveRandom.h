#pragma once
// The seeded generator that maps level numbers past the end of a level table
// onto earlier rows: Knuth's subtractive generator in the exact form whose
// draws the level tables were authored against, so a seed gives the same
// numbers on every device and every run.

#include <array>
#include <cstddef>
#include <cstdint>

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // A sample in [0, 1).
    double Sample();
    // A whole number in [0, 2^31 - 1).
    std::int32_t Next();
    // A whole number in [minValue, maxValue) (minValue when they are equal).
    // An empty range (minValue above maxValue) logs one warning and answers
    // minValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

private:
    static constexpr std::int32_t kBig = 2147483647;  // 2^31 - 1, the modulus
    static constexpr std::int32_t kSeed = 161803398;  // Knuth's MSEED
    static constexpr std::size_t kStateSize = 56;      // state slots 1..55 (slot 0 unused)
    static constexpr std::size_t kLag = 21;            // distance between the two read positions

    std::int32_t InternalSample();
    // A sample in [0, 1) with more than 31 bits, for ranges wider than 2^31 - 1.
    double SampleForLargeRange();

    std::array<std::int32_t, kStateSize> seedArray_{};
    std::size_t inext_ = 0;
    std::size_t inextp_ = kLag;
};
