/*
 * Lets the base scroll view move the content, then reports the position the content now holds.
 */
#include "online/ScrollRectCustom.h"

#include "engine/ui/RectTransform.h"

void ScrollRectCustom::SetContentAnchoredPosition(glm::vec2 position) {
    engine::ScrollRect::SetContentAnchoredPosition(position);
    if (OnSetContentAnchoredPosition) OnSetContentAnchoredPosition(content ? content->anchoredPosition() : position);
}
