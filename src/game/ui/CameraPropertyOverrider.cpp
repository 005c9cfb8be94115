/*
 * Works out a viewport in fractions of the screen and writes it to the camera found on the same
 * object. UpdateCameraProperty is where control enters; for a safe-area camera it takes the
 * rectangle from SafeSize. Without a camera nothing is written.
 */
#include "ui/CameraPropertyOverrider.h"

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

engine::Camera* CameraPropertyOverrider::FoundCamera() {
    if (!myCamera) myCamera = gameObject()->GetComponent<engine::Camera>();
    return myCamera.get();
}

engine::Rect CameraPropertyOverrider::RectSize() {
    engine::Camera* camera = FoundCamera();
    return camera ? camera->rect : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

engine::Rect CameraPropertyOverrider::SafeSize() {
    const engine::Rect safe = engine::Screen::safeArea();
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // A screen without a size would make the divisions below fail, so the whole viewport is
    // returned instead.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const float bw = safe.width / screenWidth;
    const float bh = safe.height / screenHeight;
    // On a 1000 by 2000 screen, a safe area at (0, 100) sized 1000 by 1800 gives (0, 0.05, 1,
    // 0.9).
    if (useFullSize) return engine::Rect(safe.x / screenWidth, safe.y / screenHeight, bw, bh);
    const engine::Rect r = RectSize();
    return engine::Rect(safe.x / screenWidth + r.x / bw, safe.y / screenHeight + r.y / bh, bw / r.width,
                        bh / r.height);
}

void CameraPropertyOverrider::UpdateCameraProperty(const glm::vec4&) {
    engine::Camera* camera = FoundCamera();
    if (!camera) return;
    if (isSafeAreaCamera) camera->rect = SafeSize();
    else if (useFullSize) camera->rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}
