#pragma once
// Clips the graphics below it to the box of its object, without a graphic
// of its own (scroll view viewports).

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
    COMPONENT(engine, RectMask2D)
public:
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;
};

} // namespace engine
