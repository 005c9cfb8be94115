#pragma once
// Scales a UI element evenly until it covers a box completely (overflowing
// it on one axis), at start-up: a background that must fill its frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class UICropSize : public engine::Component {
    COMPONENT(, UICropSize)
public:
    // The element to scale and the box it must cover.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformParent;

protected:
    void Start() override;
};
