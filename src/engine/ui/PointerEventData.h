#pragma once
// What the event system tells a widget about the pointer: where it is, where
// it went down, how far it moved this frame, and which objects received the
// press and the drag. Positions are screen pixels from the lower-left corner.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    float clickTime = 0.0f;     // unscaled seconds of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace engine
