#include "engine/rope/ContactBatches.h"

#include <algorithm>

namespace engine {

void ContactBatches::Clear() {
    for (const int s : slotA_) lastBatchOf_[static_cast<std::size_t>(s)] = 0;
    for (const int s : slotB_) lastBatchOf_[static_cast<std::size_t>(s)] = 0;
    slotA_.clear();
    slotB_.clear();
    reach_.clear();
    lanes_.clear();
    firstOpen_ = 0;
    pairs_ = 0;
}

void ContactBatches::Add(int a, int b, float reach) {
    const std::size_t most = static_cast<std::size_t>(std::max(a, b)) + 1;
    if (lastBatchOf_.size() < most) lastBatchOf_.resize(most, 0);
    int batch = std::max({lastBatchOf_[static_cast<std::size_t>(a)], lastBatchOf_[static_cast<std::size_t>(b)],
                          firstOpen_});
    while (batch < batches() && lanes_[static_cast<std::size_t>(batch)] == kWidth) ++batch;
    if (batch == batches()) {
        // A new batch; its empty lanes point at this pair's first particle,
        // which they read and never write.
        lanes_.push_back(0);
        slotA_.insert(slotA_.end(), kWidth, a);
        slotB_.insert(slotB_.end(), kWidth, a);
        reach_.insert(reach_.end(), kWidth, 0.0f);
    }
    const std::size_t at = static_cast<std::size_t>(batch * kWidth + lanes_[static_cast<std::size_t>(batch)]++);
    slotA_[at] = a;
    slotB_[at] = b;
    reach_[at] = reach;
    lastBatchOf_[static_cast<std::size_t>(a)] = lastBatchOf_[static_cast<std::size_t>(b)] = batch + 1;
    while (firstOpen_ < batches() && lanes_[static_cast<std::size_t>(firstOpen_)] == kWidth) ++firstOpen_;
    ++pairs_;
}

PairBatches ContactBatches::Batches() const {
    return {slotA_.data(), slotB_.data(), reach_.data(), lanes_.data(), batches(), kWidth};
}

std::size_t ContactBatches::AllocatedBytes() const {
    return slotA_.capacity() * sizeof(int) + slotB_.capacity() * sizeof(int) + reach_.capacity() * sizeof(float) +
           lanes_.capacity() * sizeof(int) + lastBatchOf_.capacity() * sizeof(int);
}

} // namespace engine
