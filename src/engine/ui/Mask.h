#pragma once
// Clips the graphics below it to the box of its object (drawing and
// touches); showMaskGraphic says whether the object's own graphic is drawn.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Mask : public Component, public ICanvasRaycastFilter {
    COMPONENT(engine, Mask)
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;
};

} // namespace engine
