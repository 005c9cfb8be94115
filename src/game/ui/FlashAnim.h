#pragma once
// A shine that sweeps across an image for ever: the flash image runs from
// just before the left edge of its mask to the right edge, again and again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class FlashAnim : public engine::Component {
    COMPONENT(, FlashAnim)
public:
    // How far before the mask's left edge each sweep starts, in UI units.
    static constexpr float kLeadIn = 50.0f;
    // Seconds of one sweep.
    static constexpr float kSweepTime = 0.5f;

    engine::Ref<engine::Image> parentImg;
    engine::Ref<engine::Image> flashImg;
    engine::Ref<engine::Image> maskImg;
    float startX = 0.0f;
    float endX = 0.0f;

    void StartAnimFlash();

protected:
    void Awake() override;
};
