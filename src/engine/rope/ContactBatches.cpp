#include "engine/rope/ContactBatches.h"

namespace engine {

void ContactBatches::Clear() {
    for (const int s : slotA_) lastBatchOf_[static_cast<std::size_t>(s)] = 0;
    for (const int s : slotB_) lastBatchOf_[static_cast<std::size_t>(s)] = 0;
    slotA_.clear();
    slotB_.clear();
    reach_.clear();
    lanes_.clear();
    added_.clear();
    firstOpen_ = 0;
    pairs_ = 0;
}

void ContactBatches::AddBatch(int a) {
    // Its empty lanes point at the first particle of the pair that opens
    // it, which they read and never write.
    lanes_.push_back(0);
    slotA_.insert(slotA_.end(), kWidth, a);
    slotB_.insert(slotB_.end(), kWidth, a);
    reach_.insert(reach_.end(), kWidth, 0.0f);
}

void ContactBatches::KeepFirst(int k) {
    // Last in, first out: the pair taken back is the last lane of its
    // batch, and the one that opened a batch is the last pair in it.
    int* const after = lastBatchOf_.data();
    while (pairs_ > k) {
        const Added& p = added_[static_cast<std::size_t>(pairs_ - 1)];
        const std::size_t at = static_cast<std::size_t>(p.at);
        const std::size_t opening = at - at % kWidth;
        if (--lanes_[at / kWidth] == 0) {
            lanes_.pop_back();
            slotA_.resize(opening);
            slotB_.resize(opening);
            reach_.resize(opening);
        } else {
            slotA_[at] = slotB_[at] = slotA_[opening];
            reach_[at] = 0.0f;
        }
        after[p.a] = p.afterA;
        after[p.b] = p.afterB;
        firstOpen_ = p.firstOpen;
        added_.pop_back();
        --pairs_;
    }
}

PairBatches ContactBatches::Batches() const {
    return {slotA_.data(), slotB_.data(), reach_.data(), lanes_.data(), batches(), kWidth};
}

std::size_t ContactBatches::AllocatedBytes() const {
    return added_.capacity() * sizeof(Added) + slotA_.capacity() * sizeof(int) + slotB_.capacity() * sizeof(int) +
           reach_.capacity() * sizeof(float) + lanes_.capacity() * sizeof(int) + lastBatchOf_.capacity() * sizeof(int);
}

} // namespace engine
