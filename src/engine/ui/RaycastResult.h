#pragma once
// One graphic under a screen point, as the event system found it.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
    int depth = 0;          // draw order inside the canvas; larger is drawn later, on top
    glm::vec2 screenPosition{0.0f};
    bool isValid() const { return gameObject.get() != nullptr; }
};

} // namespace engine
