/*
 * Moves a content box inside a view box by pointer drag, by coasting speed, by an edge spring or
 * by a normalized position set in code. The methods share two boxes, both in the view's local
 * space, which UpdateBounds refreshes; CalculateOffset reads them as they stand, so they must be
 * fresh before it runs. OnDrag places the content during a drag, while LateUpdate measures its
 * speed, then coasts or springs once the drag has ended. LateUpdate finishes by comparing the
 * boxes and position with the last recorded ones and raises onValueChanged on a difference.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/loop/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// A spring that reaches `target` in about `smoothTime` seconds without
// overshooting (a critically damped approximation).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The polynomial stands in for exp(x). With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4
    // and decay about 0.67; from rest, 100 units short of the target, this step covers about 6
    // units and leaves a speed of about 536.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has crossed the target, or started on it without passing above it. The
    // value then lands exactly on the target with no speed left.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far content pulled `over` past an edge gets in a view of `viewSize`.
float RubberDelta(float over, float viewSize) {
    // Also keeps the division by viewSize below valid.
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows with the pull but stays below viewSize. A pull of 100 in a view of 200
    // gives 1 - 1/1.275, about 0.216, so roughly 43 units.
    const float pulled = (1.0f - 1.0f / (std::fabs(over) * ScrollRect::kRubberStiffness / viewSize + 1.0f)) * viewSize;
    return over < 0.0f ? -pulled : pulled;
}

} // namespace

// The bounds and pointer positions are all expressed in this rectangle's local space. The result
// is null when no viewport is set and the object's own transform is not a RectTransform.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Takes the present state as the baseline, so enabling the view does not by itself count as a move
// in the next LateUpdate.
void ScrollRect::OnEnable() {
    dragging_ = false;
    UpdateBounds();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

// Without a view the stored boxes stay as they were; without content the content box becomes
// empty.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = Rect();
        return;
    }
    // The content's corners in the view's local space.
    const glm::mat4 toView = view->worldToLocalMatrix() * c->localToWorldMatrix();
    // Starts inverted, so the first corner replaces both extremes. Taking the extremes of the
    // transformed corners also covers content that is scaled or rotated against the view.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : c->GetLocalCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec2 size = hi - lo;
    glm::vec2 center = (lo + hi) * 0.5f;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const glm::vec2 excess = viewBounds_.size() - size;
    // Growing the box away from the pivot gives small content a single resting place. A 100-wide
    // content with pivot 0 in a 300-wide view has an excess of 200: its center moves right by 100
    // and its size becomes 300, so the left edge stays put and the added width lies to the right.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            center[a] -= excess[a] * (c->pivot()[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = Rect(center - size * 0.5f, size);
}

Rect ScrollRect::contentBounds() {
    UpdateBounds();
    return contentBounds_;
}

Rect ScrollRect::viewBounds() {
    UpdateBounds();
    return viewBounds_;
}

// The result is the correction to add on top of delta, zero on an axis that is switched off.
// UpdateBounds makes the content box at least view-sized, so an axis shows a gap on one side at
// most.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    glm::vec2 lo = contentBounds_.min(), hi = contentBounds_.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - hi.x;
        const float minOffset = viewBounds_.xMin() - lo.x;
        // A negative minOffset means a gap on the left. With the view at 0..100 and the content at
        // 10..210 it is -10, which moves the content back left by 10.
        if (minOffset < -kBoundsSlack)
            offset.x = minOffset;
        else if (maxOffset > kBoundsSlack)
            offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - hi.y;
        const float minOffset = viewBounds_.yMin() - lo.y;
        if (maxOffset > kBoundsSlack)
            offset.y = maxOffset;
        else if (minOffset < -kBoundsSlack)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate. After a real move the bounds are
// refreshed, so later reads in the same frame match the new position.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->set_anchoredPosition(position);
        UpdateBounds();
    }
}

// The drag origin moves too, or the next OnDrag would undo the shift. The previous position moves
// so that LateUpdate does not measure the jump as drag speed.
void ScrollRect::ShiftContent(glm::vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    c->set_anchoredPosition(c->anchoredPosition() + delta);
    contentStartPosition_ += delta;
    prevPosition_ += delta;
    UpdateBounds();
}

// Also restarts the drag speed measurement, since LateUpdate takes the distance moved from
// prevPosition_.
void ScrollRect::UpdatePrevData() {
    UpdateBounds();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
}

// Ends any coasting; after this LateUpdate moves the content only if it still lies past an edge.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it even
    // though the drag only begins past the threshold.
    pointerStartLocalCursor_ = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, pointerStartLocalCursor_);
    // OnDrag works from this fixed start, not from the previous event, so the rubber band's
    // reduction does not build up from one event to the next.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    UpdateBounds();
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the wanted position is passed as a
    // difference from the present one.
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has just put the content exactly at the edge; subtracting the damped offset lets
    // it out again by part of the pull. With an offset of -100 in a view 200 wide, the content
    // rests about 43 units past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // With a zero delta this is how far the content already lies outside its limits.
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f)) && dt > 0.0f) {
        glm::vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The spring works per axis and does not depend on inertia, so one axis can spring
            // back while the other coasts.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, two steps of half a second keep 0.367 each, together the same 0.135 as
                // one full second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < kStopSpeed) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // Corrects the proposed position before it is applied, so coasting stops at the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Needs prevPosition_ from the last notification, so it must run before NotifyIfMoved
        // overwrites it.
        const glm::vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends the measured speed in gradually: a 0.02 s frame closes 20% of the difference, and
        // from 0.1 s on it is taken whole. Holding the pointer still therefore lets the speed fade
        // before release.
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    NotifyIfMoved();
}

// A resized view or content counts as a change too. The baseline is stored before the listeners
// run, so a move made by a listener is still seen as a difference in the next LateUpdate.
void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.get();
    if (!c) return;
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

glm::vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::set_normalizedPosition(glm::vec2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.width - viewBounds_.width;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= kBoundsSlack) return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    // Not clamped: content pulled past an edge gives a value below 0 or above 1. With 300 hidden
    // and the content's left edge 150 left of the view's, the result is 0.5.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= kBoundsSlack) return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    // Pending layout work can change the content's size, so it must be done before the bounds are
    // measured.
    LayoutRebuilder::RebuildPending();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With the view's minimum at 0, 300 units hidden and a value of 0.5, the content's minimum
    // must go to -150.
    const float targetMin = viewBounds_.min()[axis] - value * hidden;
    // The view's local space and the content's parent space differ only when
    // the content is not a direct child; move by the difference either way.
    glm::vec2 position = c->anchoredPosition();
    position[axis] += targetMin - contentBounds_.min()[axis];
    // Differences up to 0.01 are ignored and leave the speed alone. A real move clears the axis
    // speed, so coasting does not carry the content away from the position just set.
    if (std::fabs(position[axis] - c->anchoredPosition()[axis]) > 0.01f) {
        c->set_anchoredPosition(position);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

} // namespace engine
