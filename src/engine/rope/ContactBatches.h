#pragma once
// The contact pairs of a step, in the order they are pushed apart, laid out
// in batches that the pair sweep works a batch at a time (RopeSweeps.h).
//
// Pushing a pair apart reads and writes the positions of its two particles
// only, so two pairs that share no particle give the same bits in either
// order. Each pair goes to the first batch after every batch that holds one
// of its particles (and that has room): no batch holds a particle twice, and
// pairs that share a particle keep the order they were added in. Working the
// batches one after another then gives exactly the bits of working the pairs
// one at a time in that order.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/rope/RopeSweeps.h"

namespace engine {

class ContactBatches {
public:
    static constexpr int kWidth = kWidestSweep;

    void Clear();
    // The next pair, between the particles in slots a and b (a != b).
    void Add(int a, int b, float reach);
    // The batches as the pair sweep takes them.
    PairBatches Batches() const;

    int pairs() const { return pairs_; }
    int batches() const { return static_cast<int>(lanes_.size()); }
    std::size_t AllocatedBytes() const;

private:
    void AddBatch(int a);

    std::vector<int> slotA_, slotB_;
    std::vector<float> reach_;
    std::vector<int> lanes_;
    // By slot, the last batch holding that particle plus one (0 for none,
    // as it is again for every slot once the pairs are cleared).
    std::vector<int> lastBatchOf_;
    int firstOpen_ = 0;  // every batch before it is full
    int pairs_ = 0;
};

inline void ContactBatches::Add(int a, int b, float reach) {
    const std::size_t most = static_cast<std::size_t>(std::max(a, b)) + 1;
    if (lastBatchOf_.size() < most) lastBatchOf_.resize(most, 0);
    int* const after = lastBatchOf_.data();
    const int count = batches();
    int batch = std::max(std::max(after[a], after[b]), firstOpen_);
    const int* const lanes = lanes_.data();
    while (batch < count && lanes[batch] == kWidth) ++batch;
    if (batch == count) AddBatch(a);
    const std::size_t at = static_cast<std::size_t>(batch * kWidth + lanes_[static_cast<std::size_t>(batch)]++);
    slotA_[at] = a;
    slotB_[at] = b;
    reach_[at] = reach;
    after[a] = after[b] = batch + 1;
    if (batch == firstOpen_)
        while (firstOpen_ < batches() && lanes_[static_cast<std::size_t>(firstOpen_)] == kWidth) ++firstOpen_;
    ++pairs_;
}

} // namespace engine
