/*
 * Fills 55 state slots from the seed, then makes each number by subtracting one slot from another
 * and storing the difference back. The public draws all go through InternalSample and share one
 * sequence, so adding, dropping or reordering a call changes the numbers that follow.
 */
#include "level_data/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace {

// 32-bit arithmetic that wraps, as the generator's integer steps do.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest int has no positive counterpart, so kBig stands in for it. Seeds 5 and -5 give
    // the same sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed);
    std::int32_t mj = kSeed - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (std::size_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1, 2, 3 gives slots 21, 42, 8 and the loop fills slots
        // 1 to 54 once each.
        const std::size_t ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kBig);
        mj = seedArray_[ii];
    }
    for (int round = 1; round < 5; ++round) {
        for (std::size_t i = 1; i < kStateSize; ++i) {
            // Works in place: i = 1 reads slot 32, while i = 25 reads slot 1, already changed in
            // this round.
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = WrapAdd(seedArray_[i], kBig);
        }
    }
    inext_ = 0;
    inextp_ = kLag;
}

std::int32_t SubtractiveRandom::InternalSample() {
    std::size_t next = inext_;
    std::size_t nextp = inextp_;
    if (++next >= kStateSize) next = 1;
    if (++nextp >= kStateSize) nextp = 1;
    std::int32_t result = WrapSub(seedArray_[next], seedArray_[nextp]);
    // Keeps kBig itself out, so that Sample stays below 1. A difference of -5 becomes 2147483642.
    if (result == kBig) --result;
    if (result < 0) result = WrapAdd(result, kBig);
    seedArray_[next] = result;
    inext_ = next;
    inextp_ = nextp;
    return result;
}

double SubtractiveRandom::Sample() { return InternalSample() * (1.0 / kBig); }

std::int32_t SubtractiveRandom::Next() { return InternalSample(); }

double SubtractiveRandom::SampleForLargeRange() {
    std::int32_t result = InternalSample();
    // The second draw only decides the sign. The shift below then turns -2147483646..2147483646
    // into 0..4294967292, just under the divisor 4294967293.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += std::numeric_limits<std::int32_t>::max() - 1;
    d /= 2.0 * static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) - 1;
    return d;
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        engine::Log::Warning("SubtractiveRandom: empty range [" + std::to_string(minValue) + ", " +
                             std::to_string(maxValue) + "), answering " + std::to_string(minValue));
        return minValue;
    }
    // Held in 64 bits, as the width can reach 2^32 - 1. Equal bounds still use up a draw; with
    // bounds 10 and 20, a sample of 0.37 gives 13.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                     minValue);
}
