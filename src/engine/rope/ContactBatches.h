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
//
// The pairs can be taken back from the end, to the state the first k pairs
// left: a step whose list starts as the last one did lays out only the rest.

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
    // Whether the k-th pair added is the one between a and b with that reach.
    bool Holds(int k, int a, int b, float reach) const;
    // Takes back every pair from the k-th on: the batches are as if only
    // the first k had been added.
    void KeepFirst(int k);
    // The batches as the pair sweep takes them.
    PairBatches Batches() const;

    int pairs() const { return pairs_; }
    int batches() const { return static_cast<int>(lanes_.size()); }
    std::size_t AllocatedBytes() const;

private:
    void AddBatch(int a);

    // Each pair as it was added, where it went and what it changed.
    struct Added {
        int a, b;
        float reach;
        int at;                        // its place in the slot arrays
        int afterA, afterB, firstOpen; // as they were before it came
    };

    std::vector<Added> added_;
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
    added_.push_back({a, b, reach, static_cast<int>(at), after[a], after[b], firstOpen_});
    slotA_[at] = a;
    slotB_[at] = b;
    reach_[at] = reach;
    after[a] = after[b] = batch + 1;
    if (batch == firstOpen_)
        while (firstOpen_ < batches() && lanes_[static_cast<std::size_t>(firstOpen_)] == kWidth) ++firstOpen_;
    ++pairs_;
}

inline bool ContactBatches::Holds(int k, int a, int b, float reach) const {
    if (k >= pairs_) return false;
    const Added& p = added_[static_cast<std::size_t>(k)];
    return p.a == a && p.b == b && p.reach == reach;
}

} // namespace engine
