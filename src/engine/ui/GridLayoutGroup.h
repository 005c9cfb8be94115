/*
 * Holds the grid's settings and sends both layout passes to one method that tells them apart by
 * axis. The setters call SetDirty even when the value is unchanged.
 */
#pragma once
// Children in a grid of equal cells, filled along rows or columns from a
// chosen corner; the column or row count is fixed or as many as fit.

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    COMPONENT(engine, GridLayoutGroup)
public:
    // The numbers carry meaning: SetCellsAlongAxis takes the remainder by 2 as right and the
    // quotient as lower, so they cannot be renumbered freely.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize() const { return cellSize_; }
    void set_cellSize(glm::vec2 v) { cellSize_ = v; SetDirty(); }
    glm::vec2 spacing() const { return spacing_; }
    void set_spacing(glm::vec2 v) { spacing_ = v; SetDirty(); }
    Corner startCorner() const { return startCorner_; }
    void set_startCorner(Corner c) { startCorner_ = c; SetDirty(); }
    Axis startAxis() const { return startAxis_; }
    void set_startAxis(Axis a) { startAxis_ = a; SetDirty(); }
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c) { constraint_ = c; SetDirty(); }
    int constraintCount() const { return constraintCount_; }
    // Kept at 1 or more because the layout divides by it and uses it as a grid dimension.
    void set_constraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    // Given to each child in the layout; the children's own preferred sizes are not consulted.
    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Read only when the constraint fixes columns or rows; a flexible grid ignores it.
    int constraintCount_ = 2;
};

} // namespace engine
