#pragma once
// A scroll view over a long (or endless) list that keeps only the cells that
// cover the view: cells come from one template, a data callback fills each
// with its data index, and cells leaving the view at one end are reused at
// the other. The content's children are the live cells in data order, from
// itemTypeStart to itemTypeEnd (exclusive); the view places them one after
// the other inside the margins of the content's layout group, with its
// spacing. A negative total count makes the list endless both ways: the
// callback then gets any index, negative ones included.
//
// The rank-change animation adds switches and moves: IsUpdate holds all
// per-frame work, canProvideData holds the data callback, ScrollToCell and
// ScrollObj scroll by code.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class RecyclingScrollRect : public engine::ScrollRect {
    COMPONENT(, RecyclingScrollRect)
public:
    using DataSource = std::function<void(engine::Transform*, int)>;

    // Cells created or dropped in one update at most, so a broken layout
    // (cells of no size) cannot hang a frame.
    static constexpr int kMaxCellChangesPerUpdate = 500;
    // The smallest speed factor a move curve gives, so a curve that starts
    // at 0 still gets the move going.
    static constexpr float kMinCurveFactor = 0.01f;

    int totalCount = 0; // negative: endless
    engine::Prefab prefabSource;
    DataSource dataSource;
    bool IsUpdate = false;
    bool canProvideData = true;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;

    void Initialized(int total, const engine::Prefab& rowTemplate, DataSource filler, int startItem,
                     bool fillViewRect, float contentOffset, bool update);
    void SetCanProvideData(bool value) { canProvideData = value; }
    void AddRange(int n) { totalCount += n; }

    // Rebuilds the cells from startItem at the view's leading edge.
    void RefillCells(int startItem = 0, bool fillViewRect = false, float contentOffset = 0.0f);
    // Fills the live cells again in place.
    void RefreshCells();
    void ScrollToCell(int index, float speed, std::function<void()> onComplete = {}, int endMargin = 0);
    void ScrollObj(engine::RectTransform* row, int startIndex, int endIndex, float speedRate,
                   const engine::AnimationCurve& speedCurve, std::function<void(int)> onComplete);

    float GetViewSize();
    float GetSpaceSize(const engine::RectTransform* row) const;
    // The space size of a cell made from the template.
    float TemplateSpaceSize();
    glm::vec2 GetSpaceVector(float amount) const;
    engine::RectOffset GetPadding() const;
    float GetSpacing() const;

    // Adds and drops cells at both ends so the live cells cover the view.
    void UpdateCells();
    // Takes a cell out of the content and keeps it for reuse (a cell that
    // another one replaces).
    void ReturnCell(engine::RectTransform* cell);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Vertical() const { return vertical || !horizontal; }
    bool Endless() const { return totalCount < 0; }
    float CellSize(const engine::RectTransform* cell) const;
    engine::RectTransform* Cell(int childIndex) const;
    int CellCount() const;
    engine::RectTransform* TakeCell();
    void ProvideData(engine::RectTransform* cell, int index);
    bool AddCellAtEnd();
    bool AddCellAtStart();
    bool RemoveCellAtEnd();
    bool RemoveCellAtStart();
    void Layout();
    // Leading and trailing edge of the live cells, and the view's, measured
    // along the scroll direction in view space (growing down, or right).
    void Edges(float& cellsLead, float& cellsTrail, float& viewLead, float& viewTrail);
    engine::Routine ScrollToCellRoutine(int index, float speed, std::function<void()> onComplete, int endMargin);
    engine::Routine ScrollObjRoutine(float total, float direction, float speedRate, engine::AnimationCurve curve,
                                     int endIndex, std::function<void(int)> onComplete);
    // Moves the content along the scroll direction by `amount` (positive:
    // later cells come into view).
    void MoveBy(float amount);

    std::vector<engine::Ref<engine::RectTransform>> idleCells_;
    bool hasPool_ = false;
    float templateSpace_ = -1.0f;
};
