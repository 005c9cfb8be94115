/*
 * Start logs and leaves the scale alone when a reference is unset or the element has no size.
 */
#include "ui/UICropSize.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

void UICropSize::Start() {
    if (!rectTransform || !rectTransformParent) {
        engine::Log::Error("UICropSize: element or box not set on " + gameObject()->name());
        return;
    }
    const glm::vec2 element = rectTransform->rect().size();
    const glm::vec2 box = rectTransformParent->rect().size();
    if (element.x <= 0.0f || element.y <= 0.0f) {
        engine::Log::Error("UICropSize: element without size on " + gameObject()->name());
        return;
    }
    // The larger ratio covers both axes: a 100x50 element in a 200x200 box gives max(2, 4) = 4,
    // hence 400x200.
    const float scale = std::max(box.x / element.x, box.y / element.y);
    rectTransform->set_localScale({scale, scale, scale});
}
