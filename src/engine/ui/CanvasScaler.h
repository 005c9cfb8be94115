#pragma once
// Sets its canvas's scale factor from the screen: constant pixels, scaled to
// a reference resolution, or constant physical size.
//
// Scaled to a reference resolution with screenMatchMode MatchWidthOrHeight,
// the factor blends the width and height ratios in log space:
//   factor = 2 ^ lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight)
// so match 0 follows the width, 1 the height, and 0.5 their geometric mean.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
    COMPONENT(engine, CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    // Dots per inch assumed when the device reports none, and the density
    // sprites are authored for (constant physical size).
    static constexpr float kFallbackScreenDpi = 96.0f;
    static constexpr float kDefaultSpriteDpi = 96.0f;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode m) { uiScaleMode_ = m; Handle(); }
    // Constant pixel size: the factor itself.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float f) { scaleFactor_ = f; Handle(); }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(glm::vec2 r) { referenceResolution_ = r; Handle(); }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; Handle(); }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float m) { matchWidthOrHeight_ = m; Handle(); }
    float referencePixelsPerUnit = 100.0f;

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on this object.
    void Handle();

protected:
    void Awake() override { Handle(); }
    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
};

} // namespace engine
