/*
 * Measures the live cells against the view and adds or drops one cell at a time at either end to
 * keep the view covered with a margin. Each change keeps the child order of content and the range
 * itemTypeStart to itemTypeEnd in step, so a cell's data index is itemTypeStart plus its child
 * index. Dropped cells wait in idleCells_, and TakeCell hands them out before it builds new ones.
 * Initialized stores the template and the callback before it calls RefillCells, which uses both.
 * The scroll routines move through MoveBy, which updates the cells at once.
 */
#include "ui/RecyclingScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

using engine::RectTransform;

namespace {

// A box's leading and trailing edge in `view`'s space, measured down (or
// right) along the scroll direction.
void BoxAlong(const RectTransform* box, const RectTransform* view, bool vertical, float& lead, float& trail) {
    const glm::mat4 toView = view->worldToLocalMatrix() * box->localToWorldMatrix();
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const glm::vec3& corner : box->GetLocalCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        // Local y grows upwards, so it is negated: a view from y 300 down to y -300 gets lead -300
        // and trail 300.
        const float along = vertical ? -p.y : p.x;
        lo = std::min(lo, along);
        hi = std::max(hi, along);
    }
    lead = lo;
    trail = hi;
}

} // namespace

void RecyclingScrollRect::Initialized(int total, const engine::Prefab& rowTemplate, DataSource filler, int startItem,
                                      bool fillViewRect, float contentOffset, bool update) {
    IsUpdate = update;
    canProvideData = true;
    dataSource = std::move(filler);
    totalCount = total;
    // Only the first template is kept. Idle cells built from it are reused later, so a later call
    // changes the data but not the kind of cell.
    if (!hasPool_) {
        prefabSource = rowTemplate;
        hasPool_ = true;
    }
    RefillCells(startItem, fillViewRect, contentOffset);
}

float RecyclingScrollRect::GetSpacing() const {
    // The layout group is read for its numbers only; Layout does the placing. Without a group the
    // spacing is 0.
    const auto* group = content ? content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    return group ? group->spacing() : 0.0f;
}

engine::RectOffset RecyclingScrollRect::GetPadding() const {
    const auto* group = content ? content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    return group ? group->padding() : engine::RectOffset{};
}

float RecyclingScrollRect::GetViewSize() {
    RectTransform* view = viewRect();
    if (!view) return 0.0f;
    return Vertical() ? view->rect().height : view->rect().width;
}

float RecyclingScrollRect::CellSize(const RectTransform* cell) const {
    if (!cell) return 0.0f;
    return Vertical() ? cell->rect().height : cell->rect().width;
}

float RecyclingScrollRect::GetSpaceSize(const RectTransform* row) const { return CellSize(row) + GetSpacing(); }

float RecyclingScrollRect::TemplateSpaceSize() {
    // A negative value means not measured yet. One cell is taken without data, measured and handed
    // back; if none can be made the value stays negative and the next call tries again.
    if (templateSpace_ < 0.0f) {
        if (RectTransform* probe = prefabSource.build ? TakeCell() : nullptr) {
            templateSpace_ = CellSize(probe);
            ReturnCell(probe);
        }
    }
    return std::max(0.0f, templateSpace_) + GetSpacing();
}

glm::vec2 RecyclingScrollRect::GetSpaceVector(float amount) const {
    // Moving the content up, or left, brings later cells into view, hence the opposite signs: 50
    // gives (0, 50) or (-50, 0).
    return Vertical() ? glm::vec2(0.0f, amount) : glm::vec2(-amount, 0.0f);
}

int RecyclingScrollRect::CellCount() const { return content ? content->childCount() : 0; }

RectTransform* RecyclingScrollRect::Cell(int childIndex) const {
    if (!content || childIndex < 0 || childIndex >= content->childCount()) return nullptr;
    return dynamic_cast<RectTransform*>(content->GetChild(childIndex));
}

RectTransform* RecyclingScrollRect::TakeCell() {
    while (!idleCells_.empty()) {
        RectTransform* cell = idleCells_.back().get();
        idleCells_.pop_back();
        // An idle cell whose reference has become empty is dropped, and the search goes on.
        if (!cell) continue;
        cell->SetParent(content.get(), false);
        cell->gameObject()->SetActive(true);
        return cell;
    }
    engine::GameObject* made = engine::Instantiate(prefabSource, content.get());
    auto* cell = made ? dynamic_cast<RectTransform*>(made->transform()) : nullptr;
    if (!cell) {
        engine::Log::Error("RecyclingScrollRect: the cell template gives no UI box");
        if (made) engine::Object::Destroy(made);
    }
    return cell;
}

// Leaves itemTypeStart and itemTypeEnd alone, so the caller has to adjust them or put another cell
// in the same place.
void RecyclingScrollRect::ReturnCell(RectTransform* cell) {
    if (!cell) return;
    cell->gameObject()->SetActive(false);
    // The cell moves out of content because the child count there is the number of live cells.
    cell->SetParent(transform(), false);
    idleCells_.emplace_back(cell);
}

void RecyclingScrollRect::ProvideData(RectTransform* cell, int index) {
    // With canProvideData off, cells are still created, placed and counted; they are just not
    // filled.
    if (canProvideData && dataSource) dataSource(cell, index);
}

bool RecyclingScrollRect::AddCellAtEnd() {
    // False tells the update loops that this end can't grow, so they go on to their next check.
    if (!content || (!Endless() && itemTypeEnd >= totalCount)) return false;
    RectTransform* cell = TakeCell();
    if (!cell) return false;
    cell->SetAsLastSibling();
    // itemTypeEnd is exclusive, so it is the new cell's own index. The callback runs before Layout
    // so that a size it sets is the one measured.
    ProvideData(cell, itemTypeEnd);
    ++itemTypeEnd;
    Layout();
    return true;
}

bool RecyclingScrollRect::AddCellAtStart() {
    if (!content || (!Endless() && itemTypeStart <= 0)) return false;
    RectTransform* cell = TakeCell();
    if (!cell) return false;
    cell->SetAsFirstSibling();
    // The new cell's index is one below the range; the range itself moves only after the fill.
    ProvideData(cell, itemTypeStart - 1);
    --itemTypeStart;
    Layout();
    // The cells already there stay where they are on screen.
    ShiftContent(GetSpaceVector(GetSpaceSize(cell)));
    return true;
}

bool RecyclingScrollRect::RemoveCellAtStart() {
    RectTransform* cell = Cell(0);
    if (!cell) return false;
    // The size is read while the cell is still in content. Layout then moves the remaining cells
    // forward by this space, and the shift back cancels that on screen.
    const float space = GetSpaceSize(cell);
    ReturnCell(cell);
    ++itemTypeStart;
    Layout();
    ShiftContent(GetSpaceVector(-space));
    return true;
}

bool RecyclingScrollRect::RemoveCellAtEnd() {
    RectTransform* cell = Cell(CellCount() - 1);
    if (!cell) return false;
    ReturnCell(cell);
    --itemTypeEnd;
    // Insets count from the leading edge, so the remaining cells keep theirs and no shift is
    // needed, unlike in RemoveCellAtStart.
    Layout();
    return true;
}

void RecyclingScrollRect::Layout() {
    RectTransform* c = content.get();
    if (!c) return;
    const engine::RectOffset pad = GetPadding();
    const float spacing = GetSpacing();
    const bool vert = Vertical();
    // With padding 10 at both ends, spacing 5 and three cells of 100, the insets are 10, 115 and
    // 220, and the content becomes 330 long.
    float inset = static_cast<float>(vert ? pad.top : pad.left);
    const int n = c->childCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* cell = Cell(i);
        if (!cell) continue;
        const float size = CellSize(cell);
        cell->SetInsetAndSizeFromParentEdge(vert ? RectTransform::Edge::Top : RectTransform::Edge::Left, inset, size);
        inset += size + spacing;
    }
    // The loop adds a spacing after the last cell too; it is taken off here, but not when there
    // are no cells.
    if (n > 0) inset -= spacing;
    inset += static_cast<float>(vert ? pad.bottom : pad.right);
    c->SetSizeWithCurrentAnchors(vert ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, inset);
    UpdateBounds();
}

void RecyclingScrollRect::Edges(float& cellsLead, float& cellsTrail, float& viewLead, float& viewTrail) {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    const bool vert = Vertical();
    BoxAlong(view, view, vert, viewLead, viewTrail);
    float contentLead = 0.0f, contentTrail = 0.0f;
    BoxAlong(c, view, vert, contentLead, contentTrail);
    const engine::RectOffset pad = GetPadding();
    cellsLead = contentLead + static_cast<float>(vert ? pad.top : pad.left);
    cellsTrail = contentTrail - static_cast<float>(vert ? pad.bottom : pad.right);
    // No cells count as a stretch of length zero at the leading edge, which lets the loops add the
    // first one.
    if (CellCount() == 0) cellsTrail = cellsLead;
}

void RecyclingScrollRect::UpdateCells() {
    if (!content || !viewRect()) return;
    // Cells past the data (the list got shorter) go first.
    if (!Endless()) {
        while (itemTypeEnd > totalCount && RemoveCellAtEnd()) {
        }
        // With no cells left the range is pulled back into the data. If cells 12 to 19 were live
        // and the total drops to 5, both ends become 5, and cells can then be added backwards from
        // index 4.
        if (CellCount() == 0) itemTypeStart = itemTypeEnd = std::clamp(itemTypeStart, 0, std::max(0, totalCount));
    }
    // Cells are kept one template cell beyond the view. A template of 100 with spacing 10 gives
    // 110, so for a view ending at 300 cells are added until they reach 410.
    const float margin = std::max(1.0f, TemplateSpaceSize());
    for (int changes = 0; changes < kMaxCellChangesPerUpdate; ++changes) {
        float cellsLead, cellsTrail, viewLead, viewTrail;
        // Each add or removal moves the edges, so they are measured again before the next
        // decision.
        Edges(cellsLead, cellsTrail, viewLead, viewTrail);
        if (cellsTrail < viewTrail + margin && AddCellAtEnd()) continue;
        if (cellsLead > viewLead - margin && AddCellAtStart()) continue;
        // One cell stays at least, so that the range keeps a place on screen to grow from.
        if (CellCount() > 1 && cellsLead + GetSpaceSize(Cell(0)) < viewLead - margin && RemoveCellAtStart()) continue;
        if (CellCount() > 1 && cellsTrail - CellSize(Cell(CellCount() - 1)) > viewTrail + margin && RemoveCellAtEnd())
            continue;
        break;
    }
}

void RecyclingScrollRect::RefillCells(int startItem, bool fillViewRect, float contentOffset) {
    RectTransform* c = content.get();
    if (!c) return;
    StopMovement();
    while (RectTransform* cell = Cell(CellCount() - 1)) ReturnCell(cell);
    // A start past the data becomes the last item, and an empty list starts at 0. An endless list
    // takes the index as it is.
    if (!Endless()) startItem = totalCount > 0 ? std::clamp(startItem, 0, totalCount - 1) : 0;
    itemTypeStart = itemTypeEnd = startItem;
    glm::vec2 position = c->anchoredPosition();
    if (Vertical())
        position.y = contentOffset;
    else
        position.x = -contentOffset;
    c->set_anchoredPosition(position);
    // With no cells yet, this cuts the content down to its padding, so the first measurement
    // doesn't see the old length.
    Layout();
    // From the start item on, then around it.
    const float margin = std::max(1.0f, TemplateSpaceSize());
    // Cells are added only at the end here, which keeps the start item at the leading edge;
    // UpdateCells adds the ones before it afterwards.
    for (int changes = 0; changes < kMaxCellChangesPerUpdate; ++changes) {
        float cellsLead, cellsTrail, viewLead, viewTrail;
        Edges(cellsLead, cellsTrail, viewLead, viewTrail);
        if (cellsTrail < viewTrail + margin && AddCellAtEnd()) continue;
        // If the cells end at 200 and the view at 300, the content moves back by 100, and the
        // update inside MoveBy adds earlier cells in the gap.
        if (fillViewRect && cellsTrail < viewTrail) {
            // The data ended inside the view: earlier cells fill it up.
            MoveBy(cellsTrail - viewTrail);
        }
        break;
    }
    UpdateCells();
    UpdatePrevData();
}

void RecyclingScrollRect::RefreshCells() {
    if (!isActiveAndEnabled() || !content) return;
    // The end is counted anew from the start. With start 3, total 5 and four cells, items 3 and 4
    // are filled, two cells go back and the end becomes 5.
    itemTypeEnd = itemTypeStart;
    for (int i = 0; i < CellCount();) {
        RectTransform* cell = Cell(i);
        if (Endless() || itemTypeEnd < totalCount) {
            ProvideData(cell, itemTypeEnd);
            ++itemTypeEnd;
            ++i;
        } else {
            // The index stays put, since the next child slides into the place of the returned one.
            ReturnCell(cell);
        }
    }
    Layout();
    UpdatePrevData();
}

void RecyclingScrollRect::MoveBy(float amount) {
    ShiftContent(GetSpaceVector(amount));
    // The update runs here and not in LateUpdate, so scrolling by code works with IsUpdate off and
    // the routines see the current range in their next step.
    UpdateCells();
}

void RecyclingScrollRect::LateUpdate() {
    // This skips the base class's LateUpdate as well, not just the cell update.
    if (!IsUpdate) return;
    UpdateCells();
    ScrollRect::LateUpdate();
}

void RecyclingScrollRect::OnDestroy() {
    StopAllCoroutines();
    ScrollRect::OnDestroy();
}

void RecyclingScrollRect::ScrollToCell(int index, float speed, std::function<void()> onComplete, int endMargin) {
    if (totalCount >= 0 && (index < 0 || index >= totalCount)) {
        engine::Log::Error(engine::Format("invalid index {0}", index));
        // A refused index still completes, so a caller waiting for the callback can go on.
        if (onComplete) onComplete();
        return;
    }
    // A new scroll replaces the running one, whose callback is then not called.
    StopAllCoroutines();
    if (speed <= 0.0f) {
        // Without a speed the list jumps: it is rebuilt with the item at the leading edge, and
        // endMargin has no effect.
        RefillCells(index);
        if (onComplete) onComplete();
        return;
    }
    StartCoroutine(ScrollToCellRoutine(index, speed, std::move(onComplete), endMargin));
}

engine::Routine RecyclingScrollRect::ScrollToCellRoutine(int index, float speed, std::function<void()> onComplete,
                                                         int endMargin) {
    const bool vert = Vertical();
    while (true) {
        // While the player drags, the routine waits and then goes on from wherever the list was
        // left.
        if (isDragging()) {
            co_await engine::NextFrame();
            continue;
        }
        const float step = speed * engine::Time::deltaTime();
        const int child = index - itemTypeStart;
        RectTransform* view = viewRect();
        // A target that is not live has no box to measure, so only the direction is known and the
        // list moves a full step towards it.
        if (index < itemTypeStart) {
            MoveBy(-step);
        } else if (index >= itemTypeEnd || child >= CellCount()) {
            MoveBy(step);
        } else {
            float cellLead, cellTrail, viewLead, viewTrail;
            BoxAlong(Cell(child), view, vert, cellLead, cellTrail);
            BoxAlong(view, view, vert, viewLead, viewTrail);
            // Positive when the target still lies after the view's leading edge.
            const float offset = cellLead - viewLead;
            if (!Endless() && offset > 0.0f && itemTypeEnd >= totalCount) {
                // The last cell is live: stop once it (with the end margin) is in the view.
                float lastLead, lastTrail;
                BoxAlong(Cell(CellCount() - 1), view, vert, lastLead, lastTrail);
                if (endMargin >= 1) {
                    // Half of the growth goes to each side: an end margin of 2 with a template
                    // space of 100 asks for 100 of free room after the last cell.
                    const float grow = static_cast<float>(endMargin) * TemplateSpaceSize();
                    lastLead -= grow * 0.5f;
                    lastTrail += grow * 0.5f;
                }
                if (lastTrail < viewTrail) break;
            }
            // The last bit is shorter than a step, such as 12 with a step of 20, so it is moved
            // exactly; a full step would overshoot.
            if (std::fabs(offset) < step) {
                MoveBy(offset);
                break;
            }
            MoveBy(offset > 0.0f ? step : -step);
        }
        co_await engine::NextFrame();
    }
    StopMovement();
    UpdatePrevData();
    if (onComplete) onComplete();
}

void RecyclingScrollRect::ScrollObj(RectTransform*, int startIndex, int endIndex, float speedRate,
                                    const engine::AnimationCurve& speedCurve, std::function<void(int)> onComplete) {
    StopAllCoroutines();
    // The distance assumes rows of template size: from 8 to 3 with a space of 110 it is 550,
    // direction -1. The row argument is not read.
    const float total = static_cast<float>(std::abs(endIndex - startIndex)) * TemplateSpaceSize();
    const float direction = endIndex >= startIndex ? 1.0f : -1.0f;
    StartCoroutine(ScrollObjRoutine(total, direction, speedRate, speedCurve, endIndex, std::move(onComplete)));
}

// The curve is taken by value because the routine outlives the call that started it.
engine::Routine RecyclingScrollRect::ScrollObjRoutine(float total, float direction, float speedRate,
                                                      engine::AnimationCurve curve, int endIndex,
                                                      std::function<void(int)> onComplete) {
    float moved = 0.0f;
    while (total > 0.0f) {
        // The curve is read at the share of the distance covered, 0 to 1, and scales speedRate.
        const float factor = std::max(kMinCurveFactor, curve.Evaluate(std::fabs(moved) / total));
        float step = factor * speedRate * engine::Time::deltaTime() * direction;
        const bool last = std::fabs(moved + step) >= total;
        // The last step is cut to end on the total: for -300 with -295 moved, a step of -10
        // becomes -5.
        if (last) step = direction * total - moved;
        MoveBy(step);
        moved += step;
        if (last) break;
        co_await engine::NextFrame();
    }
    StopMovement();
    UpdatePrevData();
    // Where the moved row goes back among the live cells.
    const int sibling = std::clamp(endIndex - itemTypeStart, 0, CellCount());
    // With endIndex 12 and itemTypeStart 9 this hands over 3. The cell count itself is allowed and
    // means the place after the last cell.
    if (onComplete) onComplete(sibling);
}
