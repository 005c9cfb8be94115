#pragma once
// The rope world's broad phase: a dense grid of square cells over the two
// axes along which the particles spread most (a board lies flat, so the
// third axis adds nothing but hashing work). Each cell holds a list of the
// items (slots) whose point lies in it; an item moves between cells without
// the others being touched, so only what moved is binned again. Items
// outside the grid's area count as in its border cells, and any point, even
// a non-finite one, falls in some cell.
//
// Lists are walked in a fixed order (most recently binned first), so every
// walk is the same for the same history of moves. Rebinning reuses the
// buffers: once they have grown to the board, nothing is allocated.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class SpatialGrid {
public:
    // Lays out an empty grid over the box [lo, hi] (its two widest axes)
    // for items 0 .. itemCount - 1, with cells at least `cellSize` wide and
    // no more than about maxCells of them (wider cells where the box is large).
    void Reset(const glm::vec3& lo, const glm::vec3& hi, float cellSize, int maxCells, int itemCount);

    // Bins an item (not yet in the grid) at a point, or moves it there.
    void Insert(int item, const glm::vec3& p);
    void Move(int item, const glm::vec3& p);

    float cellSize() const { return cellSize_; }

    // The cell coordinate along one grid axis of a value on it: floor of
    // (v - origin) / cell size, clamped into the grid; NaN lands in cell 0.
    static int CellCoordinate(float v, float origin, float invCellSize, int cells) {
        const float t = (v - origin) * invCellSize;
        // Written so that NaN fails both tests: only a t in [0, cells) is converted.
        if (!(t >= 0.0f)) return 0;
        if (!(t < static_cast<float>(cells))) return cells - 1;
        const int c = static_cast<int>(t);
        return c < cells - 1 ? c : cells - 1;
    }

    // Calls visit(item) for every item in a cell that a square of
    // half-width `reach` around p (in the grid's plane) overlaps.
    template <typename Visit>
    void ForEachNear(const glm::vec3& p, float reach, Visit&& visit) const {
        ForEachInBox(p - glm::vec3(reach), p + glm::vec3(reach), visit);
    }
    // Calls visit(item) for every item in a cell that the box overlaps.
    template <typename Visit>
    void ForEachInBox(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) const;

    std::size_t AllocatedBytes() const;

private:
    int CellOf(const glm::vec3& p) const;
    void Unlink(int item);

    int axisU_ = 0, axisV_ = 2;  // the grid's two axes (0 x, 1 y, 2 z)
    float originU_ = 0.0f, originV_ = 0.0f;
    float cellSize_ = 1.0f, invCellSize_ = 1.0f;
    int cellsU_ = 1, cellsV_ = 1;
    std::vector<std::int32_t> head_;    // by cell: first item, -1 for none
    std::vector<std::int32_t> next_;    // by item: the next item in its cell
    std::vector<std::int32_t> cellOf_;  // by item, -1 while not binned
};

template <typename Visit>
void SpatialGrid::ForEachInBox(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) const {
    const int u0 = CellCoordinate(lo[axisU_], originU_, invCellSize_, cellsU_);
    const int u1 = CellCoordinate(hi[axisU_], originU_, invCellSize_, cellsU_);
    const int v0 = CellCoordinate(lo[axisV_], originV_, invCellSize_, cellsV_);
    const int v1 = CellCoordinate(hi[axisV_], originV_, invCellSize_, cellsV_);
    for (int v = v0; v <= v1; ++v)
        for (int u = u0; u <= u1; ++u)
            for (std::int32_t item = head_[static_cast<std::size_t>(v * cellsU_ + u)]; item >= 0;
                 item = next_[static_cast<std::size_t>(item)])
                visit(static_cast<int>(item));
}

} // namespace engine
