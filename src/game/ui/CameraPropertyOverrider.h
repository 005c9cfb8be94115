#pragma once
// Fits a camera's viewport to the screen's safe area (below a notch or a
// cut-out), or to the whole screen, for scenes whose cameras must avoid the
// notch. Sits on the camera's object.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class CameraPropertyOverrider : public engine::Component {
    COMPONENT(, CameraPropertyOverrider)
public:
    // Fit the viewport to the safe area.
    bool isSafeAreaCamera = true;
    // The safe area itself; otherwise the camera's own box scaled into it.
    bool useFullSize = true;
    // The camera on this object, found on first use.
    engine::Ref<engine::Camera> myCamera;

    // The camera's viewport as fractions of the screen.
    engine::Rect RectSize();
    // The safe area as fractions of the screen (useFullSize), or the
    // camera's current box fitted into it.
    engine::Rect SafeSize();
    // Sets the viewport to SafeSize with isSafeAreaCamera, else to the whole
    // screen with useFullSize, else leaves it. The argument is not used.
    void UpdateCameraProperty(const glm::vec4& unused = glm::vec4(0.0f));

private:
    engine::Camera* FoundCamera();
};
