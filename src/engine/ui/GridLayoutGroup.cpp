/*
 * Measures and places a grid of equal cells in separate passes for width and height. The input
 * passes turn the child count and the constraint into columns and rows, then into a wanted size.
 * The horizontal layout pass sizes the children, and the vertical one works out the grid again
 * from the real box and places them on both axes. The horizontal steps have to come first, since
 * the flexible row count is taken from the current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Keeps a box exactly as wide as n cells from counting as n - 1 by rounding.
constexpr float kCellFitSlack = 0.001f;

// Division rounded up, for counts of rows or columns: 7 children in columns of 3 give (7 + 2) / 3
// = 3. A divisor of zero or less gives a, which avoids dividing by zero.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Only this pass calls the base step; the vertical pass uses rectChildren_ as it finds it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // have a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding_.horizontal());
    // Each cell is counted with a gap after it, and the last gap is taken off again: 3 columns of
    // 100 with spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.0f;
        // One spacing is added to the width because n cells have only n - 1 gaps. With no padding,
        // cells of 100 and spacing 10, a width of 320 gives 330 / 110 = 3 columns, where 320 / 110
        // would give 2. A box too narrow for one cell still counts as one column.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) + spacing_.x + kCellFitSlack) /
                                           (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) -
                        spacing_.y;
    // Minimum and preferred height are the same, as the row count is already settled.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    // The horizontal pass only sizes the cells; the vertical pass places them
    // once both sizes are known.
    if (axis == 0) {
        for (RectTransform* child : rectChildren_) {
            // With both anchors on one point, sizeDelta is the whole size of the child and does
            // not stretch with the parent.
            child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
            child->set_sizeDelta(cellSize_);
        }
        return;
    }
    const int count = static_cast<int>(rectChildren_.size());
    if (count == 0) return;
    const glm::vec2 size = rt->rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Stays at one row when the children do not fill the first.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [&](float available, int pad, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((available - static_cast<float>(pad) + gap + kCellFitSlack) /
                                                           (cell + gap))));
        };
        cellsX = fit(size.x, padding_.horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(size.y, padding_.vertical(), cellSize_.y, spacing_.y);
    }
    // Splits the corner's number into right (1) and lower (1) flags: LowerLeft is 2, so cornerX is
    // 0 and cornerY is 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellsX;
        // Limits the grid to cells that are used, so that alignment works on the visible block: 2
        // children in a grid of 5 columns count as 2 columns wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const glm::vec2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                             static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    // The block is aligned as a whole, gaps included; each child is then placed from this one
    // start.
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1. Filling by columns swaps
            // the two results.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index for a start on the right: with 3 columns, column 0 becomes 2 and
        // column 2 becomes 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace engine
