#pragma once
// The box of a UI element inside its parent's box. Anchors (fractions of the
// parent box) give where the element's corners are tied; sizeDelta is how
// much larger the element is than the anchored area; the pivot is the point
// (as a fraction of the element's own box) that anchoredPosition places
// relative to the anchors' reference point.
//
// The local position stays the source of truth for the transform hierarchy,
// so world positions, tweens of `position` and reparenting work as for any
// transform; anchoredPosition is read from and written through it. When a
// box changes size, children keep their anchored positions (their local
// positions follow), as the layout of a screen expects.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
    COMPONENT(engine, RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    glm::vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(glm::vec2 v);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(glm::vec2 v);
    glm::vec2 pivot() const { return pivot_; }
    void set_pivot(glm::vec2 v);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(glm::vec2 v);

    glm::vec2 anchoredPosition() const;
    void set_anchoredPosition(glm::vec2 v);
    glm::vec3 anchoredPosition3D() const;
    void set_anchoredPosition3D(glm::vec3 v);

    // Lower-left and upper-right corners relative to their anchors.
    glm::vec2 offsetMin() const;
    void set_offsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const;
    void set_offsetMax(glm::vec2 v);

    // The element's box in its own local space (the pivot at the origin).
    Rect rect() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    void GetLocalCorners(glm::vec3 corners[4]) const;
    void GetWorldCorners(glm::vec3 corners[4]) const;

    // Size on one axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Ties the element to one edge of the parent, `inset` away from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Anchors and offsets at once, keeping the children's anchored positions.
    void SetAnchors(glm::vec2 min, glm::vec2 max);

    // The parent's box (when the parent is a UI box too), else nullptr.
    RectTransform* parentRectTransform() const;
    // The size of the parent's box (zero when the parent is no UI box).
    glm::vec2 ParentSize() const;

    bool IsStretched() const { return anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y; }

protected:
    void Awake() override { EnsurePlaced(); }

private:
    // A new box starts at its anchors (anchored position 0) wherever its
    // parent's pivot is; runs once, before the box is first used.
    void EnsurePlaced() const;
    // Where the anchors put the pivot, in the parent's local space.
    glm::vec2 AnchorReference() const;
    // Runs a change of anchors, pivot or size while this element and its
    // descendants keep their anchored positions.
    template <typename F>
    void ChangeKeepingAnchoredPositions(F&& change);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable bool placed_ = false;
};

// The rectangle a component's object is laid out by; null for no component or
// one on a plain transform.
inline RectTransform* RectTransformOf(Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }

} // namespace engine
