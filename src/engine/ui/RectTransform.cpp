/*
 * Computes a UI box from its parent's box, its anchors, pivot and sizeDelta, and converts between
 * anchored and local positions. Only the local position is stored; the anchored one is the
 * distance from the anchors' reference point, which moves whenever a box involved changes. Setters
 * for anchors, pivot and size therefore save the anchored positions that depend on them, make the
 * change and write them back. Sizes are worked out on demand by recursing up through the parents.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

namespace {

struct SavedPosition {
    RectTransform* rect;
    glm::vec2 anchoredPosition;
};

// Children whose anchored position depends on `parent`'s box, and, below
// stretched children (whose own box follows the parent), theirs too.
void CollectDependents(const RectTransform* parent, std::vector<SavedPosition>& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(parent->GetChild(i));
        if (!child) continue;
        out.push_back({child, child->anchoredPosition()});
        // Only a stretched child changes size with its parent; below any other child the reference
        // points stay where they were.
        if (child->IsStretched()) CollectDependents(child, out);
    }
}

} // namespace

void RectTransform::EnsurePlaced() const {
    if (placed_) return;
    // Set even when nothing is moved below, so a box that had no UI parent at first use is not
    // moved later when it gets one.
    placed_ = true;
    // A local position other than zero counts as chosen already and is kept.
    if (!parentRectTransform() || glm::vec2(localPosition()) != glm::vec2(0.0f)) return;
    auto* self = const_cast<RectTransform*>(this);
    self->set_localPosition(glm::vec3(AnchorReference(), localPosition().z));
}

template <typename F>
void RectTransform::ChangeKeepingAnchoredPositions(F&& change) {
    EnsurePlaced();
    std::vector<SavedPosition> saved;
    // Must be read before the change, since the reference point they are measured from is about to
    // move. Say a parent with pivot 0.5 grows from 100 to 200 wide: a left-anchored child at 10
    // has its reference go from -50 to -100, and its local x from -40 to -90.
    saved.push_back({this, anchoredPosition()});
    CollectDependents(this, saved);
    change();
    // Parents come before their children in `saved`, so each child is placed
    // in its parent's final box.
    for (const SavedPosition& s : saved) s.rect->set_anchoredPosition(s.anchoredPosition);
}

void RectTransform::set_anchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    ChangeKeepingAnchoredPositions([&] { anchorMin_ = v; });
}

void RectTransform::set_anchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    ChangeKeepingAnchoredPositions([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both anchors change in one step, so descendants are saved and placed once, never against a
    // half-changed box.
    ChangeKeepingAnchoredPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

// The pivot keeps its anchored position, so the box shifts around it: going from 0.5 to 0 on an
// unstretched box 100 wide moves its span from -50..50 to 0..100 about that point.
void RectTransform::set_pivot(glm::vec2 v) {
    if (v == pivot_) return;
    ChangeKeepingAnchoredPositions([&] { pivot_ = v; });
}

void RectTransform::set_sizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    ChangeKeepingAnchoredPositions([&] { sizeDelta_ = v; });
}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect().size() : glm::vec2(0.0f);
}

// With a parent 400 wide, anchors 0 to 1 and sizeDelta -20, the width is 380, and pivot 0.5 puts
// it at -190..190.
Rect RectTransform::rect() const {
    const glm::vec2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRectTransform();
    if (!p) return glm::vec2(0.0f);
    const Rect parentRect = p->rect();
    // The pivot picks a point within the anchored area. For anchors 0.25 to 0.75 and pivot 0 that
    // is 0.25, which in a parent spanning -200..200 lies at -100.
    const glm::vec2 anchorPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchorPivot;
}

glm::vec2 RectTransform::anchoredPosition() const {
    EnsurePlaced();
    return glm::vec2(localPosition()) - AnchorReference();
}

void RectTransform::set_anchoredPosition(glm::vec2 v) {
    // Without this, a position that happens to land on local (0, 0) would look unplaced and be
    // moved to the anchors at the next read.
    placed_ = true;
    const glm::vec2 local = AnchorReference() + v;
    set_localPosition(glm::vec3(local, localPosition().z));
}

glm::vec3 RectTransform::anchoredPosition3D() const { return glm::vec3(anchoredPosition(), localPosition().z); }

void RectTransform::set_anchoredPosition3D(glm::vec3 v) {
    placed_ = true;
    const glm::vec2 local = AnchorReference() + glm::vec2(v);
    set_localPosition(glm::vec3(local, v.z));
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

// Moves the lower-left corner and leaves the upper-right one in place. At pivot 0.5, width 100 and
// position 0, changing the offset from -50 to -30 gives shift 20, width 80 and position 10, so the
// other edge stays at 50.
void RectTransform::set_offsetMin(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMin();
    const glm::vec2 position = anchoredPosition() + shift * (glm::vec2(1.0f) - pivot_);
    set_sizeDelta(sizeDelta_ - shift);
    set_anchoredPosition(position);
}

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// The mirror case: the size grows by the shift and the position by the pivot's share of it, which
// keeps the lower-left corner still.
void RectTransform::set_offsetMax(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMax();
    const glm::vec2 position = anchoredPosition() + shift * pivot_;
    set_sizeDelta(sizeDelta_ + shift);
    set_anchoredPosition(position);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const glm::mat4 toWorld = localToWorldMatrix();
    // w is 1 so that the matrix's translation applies to the corner.
    for (glm::vec3& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
    return corners;
}

void RectTransform::GetLocalCorners(glm::vec3 corners[4]) const {
    const auto c = GetLocalCorners();
    for (std::size_t i = 0; i < 4; ++i) corners[i] = c[i];
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    const auto c = GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) corners[i] = c[i];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // The size formula of rect() solved for sizeDelta: in a parent 400 wide with anchors 0 to 0.5,
    // a size of 150 needs -50.
    delta[a] = size - ParentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
    set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = (edge == Edge::Top || edge == Edge::Right);
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 min = anchorMin_, max = anchorMax_;
    // Both anchors meet on the edge, so on this axis sizeDelta is the size itself, whatever the
    // parent measures.
    min[axis] = anchor;
    max[axis] = anchor;
    SetAnchors(min, max);
    glm::vec2 delta = sizeDelta_;
    delta[axis] = size;
    set_sizeDelta(delta);
    glm::vec2 position = anchoredPosition();
    // Measures from the edge to the pivot, negative when going inward from the right or top. Inset
    // 10, size 100 and pivot 0.5 from the right give -60, which puts the box's right edge at -10.
    position[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    set_anchoredPosition(position);
}

} // namespace engine
