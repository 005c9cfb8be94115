#include "engine/rope/SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cell coordinates are clamped to this range so a particle flung far away
// cannot overflow them (cells; ±2^20 cells of 0.2 units is far off the board).
constexpr float kCellCoordinateLimit = 1048576.0f;
// Smallest bucket table (buckets): keeps tiny boards out of degenerate sizes.
constexpr std::uint32_t kMinBuckets = 64;
} // namespace

SpatialHash::Cell SpatialHash::CellOf(const glm::vec3& p) const {
    auto coord = [this](float v) {
        const float c = std::clamp(v * invCellSize_, -kCellCoordinateLimit, kCellCoordinateLimit);
        // Floor without a library call: truncate, then step down for negatives.
        const std::int32_t t = static_cast<std::int32_t>(c);
        return t - static_cast<std::int32_t>(c < static_cast<float>(t));
    };
    return {coord(p.x), coord(p.y), coord(p.z)};
}

void SpatialHash::Build(const int* slots, int count, const float* x, const float* y, const float* z,
                        const float* radii, const int* groups, float cellSize, int bucketsPerItem) {
    invCellSize_ = 1.0f / cellSize;
    std::uint32_t wanted = std::max<std::uint32_t>(kMinBuckets, static_cast<std::uint32_t>(count * bucketsPerItem));
    std::uint32_t buckets = kMinBuckets;
    while (buckets < wanted) buckets <<= 1;
    mask_ = buckets - 1;

    bucketStart_.assign(buckets + 1, 0);
    unsorted_.resize(static_cast<std::size_t>(count));
    entries_.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const int p = slots[k];
        const glm::vec3 position(x[p], y[p], z[p]);
        Cell c = CellOf(position);
        unsorted_[static_cast<std::size_t>(k)] = {c, k, groups[p], position, radii[p]};
        ++bucketStart_[Bucket(c) + 1];
    }
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    // Scatter in item order; bucketStart_[b] walks forward and is restored below.
    for (int k = 0; k < count; ++k) {
        const Entry& e = unsorted_[static_cast<std::size_t>(k)];
        entries_[bucketStart_[Bucket(e.cell)]++] = e;
    }
    for (std::uint32_t b = buckets; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;
}

std::size_t SpatialHash::AllocatedBytes() const {
    return bucketStart_.capacity() * sizeof(std::uint32_t) + entries_.capacity() * sizeof(Entry) +
           unsorted_.capacity() * sizeof(Entry);
}

} // namespace engine
