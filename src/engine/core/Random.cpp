/*
 * Draws all its numbers from one generator, so the order of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr std::uint32_t kDefaultSeed = 20261227u; // fixed so headless runs replay
}

std::mt19937& Random::Generator() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2. The
    // check above keeps the upper end from falling below the lower.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace engine
