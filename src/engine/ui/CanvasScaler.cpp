/*
 * Computes a scale factor from the screen and the settings, and passes it to the root canvas on
 * the same object. Handle runs on every update as well as after a setter, so a resized screen is
 * followed without a notice.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : kFallbackScreenDpi;
        return dpi / kDefaultSpriteDpi;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float widthRatio = static_cast<float>(Screen::width()) / referenceResolution_.x;
    const float heightRatio = static_cast<float>(Screen::height()) / referenceResolution_.y;
    // log2 below needs positive ratios; a screen reported as zero wide or high gives 1.
    if (widthRatio <= 0.0f || heightRatio <= 0.0f) return 1.0f;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    // A 1600x600 screen against 800x600 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Handle() {
    // The setters call this too, possibly before the component has an object.
    if (!gameObject()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    const float factor = ComputeScaleFactor();
    if (factor > 0.0f && factor != canvas->scaleFactor()) canvas->set_scaleFactor(factor);
}

} // namespace engine
