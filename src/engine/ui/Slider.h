#pragma once
// A value between minValue and maxValue that the player sets by pressing or
// dragging along the slider. The fill box grows from the start edge to the
// value and the handle sits at it (both by their anchors inside their
// parents).

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    COMPONENT(engine, Slider)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UIEvent<float>;

    SliderEvent onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    Direction direction() const { return direction_; }
    void set_direction(Direction d) { direction_ = d; UpdateVisuals(); }
    float minValue() const { return minValue_; }
    void set_minValue(float v) { minValue_ = v; Set(value_, false); UpdateVisuals(); }
    float maxValue() const { return maxValue_; }
    void set_maxValue(float v) { maxValue_ = v; Set(value_, false); UpdateVisuals(); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool v) { wholeNumbers_ = v; Set(value_, false); UpdateVisuals(); }

    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void set_normalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

    // Places the fill and handle for the current value.
    void UpdateVisuals();

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine
