#pragma once
// The menu's background picture, sized to cover the whole screen with its
// own aspect; a tablet-shaped screen takes the tablet picture and logo.

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class AdjustSizeBackground : public engine::Component {
    COMPONENT(, AdjustSizeBackground)
public:
    engine::Ref<engine::Image> bg;
    // Phone, tablet.
    std::array<engine::Ref<engine::GameObject>, 2> logo;
    std::array<engine::Sprite, 2> spBG;

    // Sizes the picture to cover a screen of the given size.
    void Fit(float screenWidth, float screenHeight);

protected:
    void Start() override;
    void OnDestroy() override;
};
