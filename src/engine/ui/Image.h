#pragma once
// A sprite drawn in its box, tinted by its colour: whole, nine-sliced, tiled
// or partly filled (progress bars, radial timers).

#include "engine/assets/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
    COMPONENT(engine, Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins per method: horizontal 0 left / 1 right; vertical 0 bottom
    // / 1 top; radial ones start from a corner or edge 0..3 (bottom, left,
    // top, right for 180 and 360; bottom-left clockwise for 90).
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    const Sprite& sprite() const { return sprite_; }
    void set_sprite(const Sprite& s);
    // Shown instead of `sprite` while set (non-empty).
    const Sprite& overrideSprite() const { return overrideSprite_.IsEmpty() ? sprite_ : overrideSprite_; }
    void set_overrideSprite(const Sprite& s);
    // The sprite that is drawn.
    const Sprite& activeSprite() const { return overrideSprite(); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Touches hit only where the sprite's alpha reaches this; sprites carry no
    // pixels here, so they count as opaque: a threshold above 1 lets every
    // touch through, any other catches them.
    float alphaHitTestMinimumThreshold = 0.0f;

    // The drawn fraction in [0, 1] (filled images); set values are clamped.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);

    // Sizes the box to the sprite's pixel size (when the sprite has one).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

private:
    Sprite sprite_;
    Sprite overrideSprite_;
    float fillAmount_ = 1.0f;
};

} // namespace engine
