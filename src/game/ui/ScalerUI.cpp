/*
 * Multiplies the element's current sizeDelta once, in Awake; a later screen change is not
 * followed.
 */
#include "ui/ScalerUI.h"

#include "core/StaticFunction.h"
#include "engine/ui/RectTransform.h"

void ScalerUI::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->set_sizeDelta(rect->sizeDelta() * (1.0f + StaticFunction::DistanceRatioScreen()));
    }
}
