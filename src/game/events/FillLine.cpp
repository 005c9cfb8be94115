/*
 * Sizes a bar image to a share of its frame's current width.
 */
#include "events/FillLine.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void FillLine::SetFillAmount(float fraction) {
    engine::Image* fill = imgFill.get();
    engine::RectTransform* frame = maskFill.get();
    if (!fill || !frame) return;
    auto* bar = dynamic_cast<engine::RectTransform*>(fill->transform());
    if (!bar) return;
    // Shares outside 0..1 are clamped: 1.5 of a 200 wide frame gives 200.
    bar->set_sizeDelta({std::clamp(fraction, 0.0f, 1.0f) * frame->rect().width, bar->sizeDelta().y});
}
