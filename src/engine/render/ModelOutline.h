#pragma once
// An outline around the meshes of its object and of everything below it:
// a band `width` screen pixels wide in `color`, drawn under those meshes
// (at the lowest sorting order among them), so it shows only around their
// silhouette.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class ModelOutline : public Component {
    COMPONENT(engine, ModelOutline)
public:
    glm::vec4 color{1.0f};
    // Screen pixels; nothing is drawn at 0.
    float width = 2.0f;
};

} // namespace engine
