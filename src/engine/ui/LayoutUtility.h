#pragma once
// The sizes an object's layout elements report, combined by priority.

#include "engine/ui/RectTransform.h"

namespace engine {

namespace LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);   // never below the minimum
float GetFlexibleSize(const RectTransform* rect, int axis);
float GetMinWidth(const RectTransform* rect);
float GetPreferredWidth(const RectTransform* rect);
float GetFlexibleWidth(const RectTransform* rect);
float GetMinHeight(const RectTransform* rect);
float GetPreferredHeight(const RectTransform* rect);
float GetFlexibleHeight(const RectTransform* rect);
// Whether a layout group skips this child (inactive, or told to ignore layout).
bool IgnoresLayout(const RectTransform* rect);

} // namespace LayoutUtility

} // namespace engine
