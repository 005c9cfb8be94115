#pragma once
// One round's bar of the round race's progress: the bar image inside its
// full-width frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class FillLine : public engine::Component {
    COMPONENT(, FillLine)
public:
    engine::Ref<engine::Image> imgFill;
    engine::Ref<engine::RectTransform> maskFill;

    // The bar's width becomes the share (0..1) of the frame's; its height stays.
    void SetFillAmount(float fraction);
};
