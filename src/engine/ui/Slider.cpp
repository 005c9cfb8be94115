/*
 * Turns a pointer position into a value and the value into anchors for the fill and handle. A
 * press or drag becomes a fraction along the track, then a value in the range; Set stores it,
 * redraws and only then tells listeners. Both directions of the conversion flip the fraction when
 * the slider is reversed, so they must stay in step.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // Ordering the limits allows minValue above maxValue; std::clamp requires them in order.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const { return ClampValue(value_); }

void Slider::Set(float v, bool sendCallback) {
    const float clamped = ClampValue(v);
    // An unchanged value skips the redraw as well as the callback, so the range setters call
    // UpdateVisuals themselves: the fraction can change while the value does not.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    // Also works for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) { set_value(minValue_ + (maxValue_ - minValue_) * v); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        if (reverse()) {
            min[a] = 1.0f - n;
            max[a] = 1.0f;
        } else {
            min[a] = 0.0f;
            max[a] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        // Both anchors meet at one point on the axis, while the other axis keeps its anchors.
        min[a] = max[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value runs along: the handle's or fill's parent.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRectTransform();
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = r.size()[a];
    if (length <= 0.0f) return;
    float n = std::clamp((local[a] - r.min()[a]) / length, 0.0f, 1.0f);
    if (reverse()) n = 1.0f - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

} // namespace engine
