#pragma once
// The solver's broad phase: a uniform grid of cubic cells, hashed into a
// bucket table, rebuilt once per step by a counting sort (so items stay in
// index order inside a bucket and every walk is deterministic). Items are
// simplex indices; each entry carries its item's position, radius and group
// (the rope it belongs to) so pair tests need no other memory. Cells are at
// least as wide as the widest interaction, so any two items that may touch
// lie in the same or neighbouring cells. Rebuilding reuses its buffers:
// after the first steps it allocates nothing.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SpatialHash {
public:
    // Sorts `count` items; item k is the particle in slot slots[k], with
    // its position, radius and group read from the per-slot arrays.
    void Build(const int* slots, int count, const float* x, const float* y, const float* z, const float* radii,
               const int* groups, float cellSize, int bucketsPerItem);

    // Calls visit(a, b, gap) once for every unordered pair of items of
    // different groups whose surfaces are at most `within` apart, with that
    // gap as it was at the time of the build.
    template <typename Visit>
    void ForEachPair(float within, Visit&& visit) const;

    // Calls visit(item) for every item in a cell overlapping the box; false
    // when the box covers more than maxCells cells (nothing was visited).
    template <typename Visit>
    bool ForEachInBox(const glm::vec3& min, const glm::vec3& max, int maxCells, Visit&& visit) const;

    std::size_t AllocatedBytes() const;

private:
    struct Cell {
        std::int32_t x, y, z;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct Entry {
        Cell cell;
        std::int32_t item;
        std::int32_t group;
        glm::vec3 position;
        float radius;
    };

    Cell CellOf(const glm::vec3& p) const;
    std::uint32_t Bucket(const Cell& c) const {
        std::uint32_t h = static_cast<std::uint32_t>(c.x) * 73856093u ^ static_cast<std::uint32_t>(c.y) * 19349663u ^
                          static_cast<std::uint32_t>(c.z) * 83492791u;
        return h & mask_;
    }
    template <typename Visit>
    static void TestPair(const Entry& a, const Entry& b, float within, Visit& visit) {
        if (a.group == b.group) return;
        const glm::vec3 d = a.position - b.position;
        const float radii = a.radius + b.radius;
        const float reach = radii + within;
        const float dist2 = glm::dot(d, d);
        if (dist2 > reach * reach) return;
        visit(a.item, b.item, std::sqrt(dist2) - radii);
    }

    float invCellSize_ = 1.0f;
    std::uint32_t mask_ = 0;
    std::vector<std::uint32_t> bucketStart_;  // bucket b holds entries [start[b], start[b+1])
    std::vector<Entry> entries_;
    std::vector<Entry> unsorted_;
};

template <typename Visit>
void SpatialHash::ForEachPair(float within, Visit&& visit) const {
    // Half of the 26 neighbours, so each pair of cells is met once.
    static constexpr int kForward[13][3] = {{1, -1, -1}, {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},
                                            {1, 0, 1},   {1, 1, -1}, {1, 1, 0},  {1, 1, 1},  {0, 1, -1},
                                            {0, 1, 0},   {0, 1, 1},  {0, 0, 1}};
    const std::uint32_t buckets = mask_ + 1;
    for (std::uint32_t b = 0; b < buckets; ++b) {
        const std::uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
        for (std::uint32_t i = begin; i < end; ++i) {
            const Cell cell = entries_[i].cell;
            // Each cell of the bucket is handled at its first entry.
            bool seen = false;
            for (std::uint32_t k = begin; k < i && !seen; ++k) seen = entries_[k].cell == cell;
            if (seen) continue;
            for (std::uint32_t m = i; m < end; ++m) {
                if (!(entries_[m].cell == cell)) continue;
                for (std::uint32_t n = m + 1; n < end; ++n)
                    if (entries_[n].cell == cell) TestPair(entries_[m], entries_[n], within, visit);
            }
            for (const auto& o : kForward) {
                const Cell other{cell.x + o[0], cell.y + o[1], cell.z + o[2]};
                const std::uint32_t ob = Bucket(other);
                const std::uint32_t obBegin = bucketStart_[ob], obEnd = bucketStart_[ob + 1];
                for (std::uint32_t n = obBegin; n < obEnd; ++n) {
                    if (!(entries_[n].cell == other)) continue;
                    for (std::uint32_t m = i; m < end; ++m)
                        if (entries_[m].cell == cell) TestPair(entries_[m], entries_[n], within, visit);
                }
            }
        }
    }
}

template <typename Visit>
bool SpatialHash::ForEachInBox(const glm::vec3& min, const glm::vec3& max, int maxCells, Visit&& visit) const {
    if (entries_.empty()) return true;
    const Cell lo = CellOf(min), hi = CellOf(max);
    const std::int64_t cells = (std::int64_t(hi.x) - lo.x + 1) * (std::int64_t(hi.y) - lo.y + 1) *
                               (std::int64_t(hi.z) - lo.z + 1);
    if (cells > maxCells) return false;
    for (std::int32_t x = lo.x; x <= hi.x; ++x)
        for (std::int32_t y = lo.y; y <= hi.y; ++y)
            for (std::int32_t z = lo.z; z <= hi.z; ++z) {
                const Cell c{x, y, z};
                const std::uint32_t b = Bucket(c);
                for (std::uint32_t n = bucketStart_[b]; n < bucketStart_[b + 1]; ++n)
                    if (entries_[n].cell == c) visit(entries_[n].item);
            }
    return true;
}

} // namespace engine
