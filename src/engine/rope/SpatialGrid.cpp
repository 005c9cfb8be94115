/*
 * Bins items into a flat grid over two axes, each cell a singly linked list threaded through
 * per-item arrays, so moving an item touches only the lists it leaves and joins. Reset comes
 * first: it picks the axes, settles the cell size and sizes the arrays that the others index by
 * item. After it, cellOf_ names the list an item is in, or -1 for none.
 */
#include "engine/rope/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A box side that is not a finite, non-negative number counts as this (units).
float SaneExtent(float e) { return (e >= 0.0f && e < 3.0e38f) ? e : 0.0f; }
float SaneOrigin(float o) { return std::isfinite(o) ? o : 0.0f; }

} // namespace

void SpatialGrid::Reset(const glm::vec3& lo, const glm::vec3& hi, float cellSize, int maxCells, int itemCount) {
    // The axis along which the box is thinnest is left out.
    const glm::vec3 extent(SaneExtent(hi.x - lo.x), SaneExtent(hi.y - lo.y), SaneExtent(hi.z - lo.z));
    int thinnest = 0;
    // Strict tests keep the earlier axis on a tie; a box of 10 x 0.5 x 8 drops y and leaves x and
    // z.
    if (extent.y < extent[thinnest]) thinnest = 1;
    if (extent.z < extent[thinnest]) thinnest = 2;
    axisU_ = thinnest == 0 ? 1 : 0;
    axisV_ = thinnest == 2 ? 1 : 2;
    originU_ = SaneOrigin(lo[axisU_]);
    originV_ = SaneOrigin(lo[axisV_]);

    cellSize_ = cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 1.0f;
    const float most = static_cast<float>(std::max(maxCells, 1));
    // Doubles the cells until they fit: 100 x 50 at size 1 with 1000 allowed gives 5151, then
    // 1326, then 338 at size 4. Counting in floats keeps a huge box from overflowing an int.
    for (;;) {
        const float u = std::floor(extent[axisU_] / cellSize_) + 1.0f;
        const float v = std::floor(extent[axisV_] / cellSize_) + 1.0f;
        if (u * v <= most) {
            cellsU_ = static_cast<int>(u);
            cellsV_ = static_cast<int>(v);
            break;
        }
        cellSize_ *= 2.0f;
    }
    invCellSize_ = 1.0f / cellSize_;

    head_.assign(static_cast<std::size_t>(cellsU_) * static_cast<std::size_t>(cellsV_), -1);
    next_.assign(static_cast<std::size_t>(std::max(itemCount, 0)), -1);
    cellOf_.assign(static_cast<std::size_t>(std::max(itemCount, 0)), -1);
}

int SpatialGrid::CellOf(const glm::vec3& p) const {
    // Row by row along U, the same layout ForEachInBox walks.
    return CellCoordinate(p[axisV_], originV_, invCellSize_, cellsV_) * cellsU_ +
           CellCoordinate(p[axisU_], originU_, invCellSize_, cellsU_);
}

void SpatialGrid::Insert(int item, const glm::vec3& p) {
    const std::size_t i = static_cast<std::size_t>(item);
    const int cell = CellOf(p);
    // The item goes to the front of its cell's list, so it must not be in one already.
    next_[i] = head_[static_cast<std::size_t>(cell)];
    head_[static_cast<std::size_t>(cell)] = item;
    cellOf_[i] = cell;
}

void SpatialGrid::Move(int item, const glm::vec3& p) {
    const std::size_t i = static_cast<std::size_t>(item);
    // Staying in the cell also keeps the item's place in the walk order.
    if (cellOf_[i] == CellOf(p)) return;
    Unlink(item);
    Insert(item, p);
}

void SpatialGrid::Unlink(int item) {
    const std::size_t i = static_cast<std::size_t>(item);
    if (cellOf_[i] < 0) return;
    // Points at whichever entry names the item, so the head needs no special case: in 5, 3, 1,
    // removing 3 sets next_[5] to 1.
    std::int32_t* link = &head_[static_cast<std::size_t>(cellOf_[i])];
    while (*link >= 0 && *link != item) link = &next_[static_cast<std::size_t>(*link)];
    if (*link == item) *link = next_[i];
    next_[i] = -1;
    cellOf_[i] = -1;
}

std::size_t SpatialGrid::AllocatedBytes() const {
    return (head_.capacity() + next_.capacity() + cellOf_.capacity()) * sizeof(std::int32_t);
}

} // namespace engine
