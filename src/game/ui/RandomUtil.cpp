/*
 * Draws weighted indexes from one static generator that all callers share, so Reseed changes the
 * draws that follow everywhere.
 */
#include "ui/RandomUtil.h"

#include <cstdint>

#include "engine/loop/Clock.h"

std::mt19937& RandomUtil::Generator() {
    static std::mt19937 generator(static_cast<std::uint32_t>(engine::Clock::Now()));
    return generator;
}

void RandomUtil::Reseed() { Generator().seed(static_cast<std::uint32_t>(engine::Clock::Now())); }

int RandomUtil::GetRandomIndexByRatio(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const float x = static_cast<float>(unit(Generator()) * sum);
    // With weights 1 and 3 the sum is 4; a draw of 2.5 passes the running total 1 and stops at 4,
    // index 1.
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (x <= total) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}
