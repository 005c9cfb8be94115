#pragma once
// A scroll view: the player drags its content inside the viewport. Released,
// the content keeps its speed and slows down (inertia); past an edge it is
// held back while dragged and springs back when let go (elastic), or it
// cannot pass the edge at all (clamped). normalizedPosition is 0..1 per axis:
// 0 when the content's left (bottom) edge is at the viewport's, 1 at the far
// edge. Motion runs on unscaled frame time, so it is the same for the same
// stepped frames. The drag notices are virtual for views with their own
// paging.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    COMPONENT(engine, ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UIEvent<glm::vec2>;

    // Seconds the content takes to spring back past an edge.
    static constexpr float kDefaultElasticity = 0.1f;
    // Fraction of the speed kept after one second of coasting.
    static constexpr float kDefaultDecelerationRate = 0.135f;
    // Below this speed (canvas units per second) the content stops.
    static constexpr float kStopSpeed = 1.0f;
    // How far a pull past an edge gets: the rubber band's stiffness.
    static constexpr float kRubberStiffness = 0.55f;
    // Offsets smaller than this (canvas units) count as inside the bounds.
    static constexpr float kBoundsSlack = 0.001f;

    Ref<RectTransform> content;
    // The visible area; the scroll view's own box when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = kDefaultElasticity;
    bool inertia = true;
    float decelerationRate = kDefaultDecelerationRate;
    float scrollSensitivity = 1.0f;
    ScrollRectEvent onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void set_velocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    glm::vec2 normalizedPosition();
    void set_normalizedPosition(glm::vec2 v);
    float horizontalNormalizedPosition();
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The content's box and the view's box, in the view's local space.
    Rect contentBounds();
    Rect viewBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Every move of the content goes through here; views that follow their
    // content's moves extend it.
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move, after moving by delta, to be back
    // inside the bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta);
    void UpdateBounds();
    // Moves the content without it counting as a scroll: a drag in progress
    // and the change tracking move along (views that add and remove cells at
    // their ends, or scroll by code).
    void ShiftContent(glm::vec2 delta);
    // Takes the present bounds and position as the last notified ones.
    void UpdatePrevData();

private:
    void NotifyIfMoved();

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocalCursor_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    glm::vec2 prevPosition_{0.0f};
};

} // namespace engine
