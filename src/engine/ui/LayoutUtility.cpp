/*
 * Answers what size an object would like to have, by asking its enabled layout elements and
 * merging their replies into one number per property. Each width or height query passes a small
 * getter to Combined, which applies the priority rule. The axis versions forward to these, with 0
 * meaning width and any other value height. Nothing is cached, so a result reflects what the
 * elements report at the time of the call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::LayoutUtility {

namespace {

// Takes the value of the highest priority that has an opinion, and the largest value among equals.
// Replies of 50 and 80 at priority 0 give 80; adding 30 at priority 1 gives 30. A null rect or no
// opinion at all gives the fallback.
float Combined(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& value, float fallback) {
    if (!rect) return fallback;
    float result = fallback;
    int bestPriority = -1000000;
    bool any = false;
    for (const auto& c : rect->gameObject()->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        const float v = value(*e);
        // Negative means no opinion, so it is dropped before its priority counts and cannot hide a
        // lower-priority element that has one.
        if (v < 0.0f) continue;
        const int priority = e->layoutPriority();
        if (!any || priority > bestPriority) {
            result = v;
            bestPriority = priority;
            any = true;
        } else if (priority == bestPriority && v > result) {
            result = v;
        }
    }
    return result;
}

} // namespace

float GetMinSize(const RectTransform* rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

float GetMinWidth(const RectTransform* rect) {
    return Combined(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}
// The minimum wins when it is larger: minimum 40 with preferred 25 gives 40. With no preferred
// opinion the fallback 0 leaves just the minimum.
float GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect),
                    Combined(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}
float GetFlexibleWidth(const RectTransform* rect) {
    return Combined(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}
float GetMinHeight(const RectTransform* rect) {
    return Combined(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}
float GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect),
                    Combined(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}
float GetFlexibleHeight(const RectTransform* rect) {
    return Combined(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// A null rect counts as ignored, so callers can pass the result of a failed cast. One enabled
// ignorer that says yes is enough.
bool IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return true;
    for (const auto& c : rect->gameObject()->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (const auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get()); i && i->ignoreLayout()) return true;
    }
    return false;
}

} // namespace engine::LayoutUtility
