#pragma once
// Weighted random picks from a generator of its own, seeded from the wall
// clock on first use.

#include <random>
#include <vector>

class RandomUtil {
public:
    // An index drawn with probability weight / sum of weights: the first
    // index whose running total reaches the draw, else the last index
    // (-1 for an empty list).
    static int GetRandomIndexByRatio(const std::vector<float>& weights);
    // Seeds the generator from the wall clock again, as a fresh launch does.
    static void Reseed();

private:
    static std::mt19937& Generator();
};
