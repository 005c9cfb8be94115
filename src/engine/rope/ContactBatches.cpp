#include "engine/rope/ContactBatches.h"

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

void ContactBatches::AddBatch(int a) {
    // Its empty lanes point at the first particle of the pair that opens
    // it, which they read and never write.
    lanes_.push_back(0);
    slotA_.insert(slotA_.end(), kWidth, a);
    slotB_.insert(slotB_.end(), kWidth, a);
    reach_.insert(reach_.end(), kWidth, 0.0f);
}

PairBatches ContactBatches::Batches() const {
    return {slotA_.data(), slotB_.data(), reach_.data(), lanes_.data(), batches(), kWidth};
}

std::size_t ContactBatches::AllocatedBytes() const {
    return slotA_.capacity() * sizeof(int) + slotB_.capacity() * sizeof(int) + reach_.capacity() * sizeof(float) +
           lanes_.capacity() * sizeof(int) + lastBatchOf_.capacity() * sizeof(int);
}

} // namespace engine
