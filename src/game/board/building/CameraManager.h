#pragma once
// Keeps the board camera: lifts it until the board fits the part of the
// screen the interface leaves free for it, fits again whenever the screen
// size changes, puts it back at its start position when a level loads,
// shakes it for impacts, switches the action camera on and off, and reports
// how much of the board plane is in view.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Singleton.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tweener.h"

namespace Vornic {

class CameraManager : public Singleton<CameraManager> {
    COMPONENT(Vornic, CameraManager)
public:
    // The narrowest board the camera frames, in board units.
    static constexpr float kMinViewWidth = 4.5f;
    // Reference aspects (width / height) of the device classes.
    static constexpr float kAspectFolding = 1.3125f;
    static constexpr float kAspectTablet = 0.8333333f;
    static constexpr float kAspectPhone = 0.5625f;
    // A folding screen shows a little more of the board's height.
    static constexpr float kFoldingHeightScale = 1.05f;
    // The layer of effects drawn over the screens by the action camera.
    static constexpr int kActionLayer = 30;

    // The perspective board camera above the board, looking down at it.
    engine::Ref<engine::Camera> mainCamera;
    // A second camera shown for effects; it sees only the effect layer.
    engine::Ref<engine::Camera> actionCamera;
    // The main camera's world position at start-up.
    glm::vec3 positionCameraCache{0.0f};
    // The last board box framed.
    engine::Bounds bounds;
    float currentAspect = 0.0f;
    float defaultAspect = 0.0f;
    // The camera's height above the board centre chosen by the last fit.
    float distance = 0.0f;
    // How far along the board's depth the last fit moved the camera to put
    // the board in the middle of its view rect.
    float viewShift = 0.0f;
    bool hasRegisterEvent = false;
    engine::EventToken sub = engine::kNoEventToken;
    engine::Tweener TW_Shaking;
    // The re-framing when the banner's room at the bottom changes.
    engine::EventToken bannerRoomSub = engine::kNoEventToken;

    // The main camera's vertical field of view in degrees; a value of 0 or
    // less is taken as 1.
    float FOV() const;
    void set_FOV(float value);
    float orthographicSize() const;

    void RegisterListener();
    void RemoveListener();
    // Lifts the main camera until the board box fits the free part of the
    // screen.
    void SetView(const engine::Bounds& box);
    // Back to the start-up position.
    void SetPositionDefault();
    void ShakeCamera(float duration, float strength, int vibrato, float randomness);
    void ActiveActionCamera(bool flag);
    // Width and height of the board plane in view at the current distance.
    glm::vec2 GetSizePerfective() const;
    void SetOffset(const glm::vec3& offset);
    void SetFOV(float fov);
    // Other ways of framing a board: a fixed height with a field of view
    // wide enough for the box, a field of view kept for the reference aspect,
    // a height that fits the box's width, and the orthographic view's size.
    void AdjustCameraFOV(const engine::Bounds& box);
    void AdjustFOVBasedOnAspectRatio(engine::Camera* camera);
    void AdjustCameraPositionY(const engine::Bounds& box);
    glm::vec2 GetSizeOrthor() const;

    // The height above the board centre at which a camera of vertical field
    // of view fovDegrees and the given aspect shows the box inside a view
    // rect of rectSize pixels on a screen of screenSize pixels.
    static float FitDistance(const engine::Bounds& box, float fovDegrees, float aspect, glm::vec2 screenSize,
                             glm::vec2 rectSize);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onScreenResize();
    // A level's board framed again in its view rect, which the banner's room
    // has just moved.
    void onBannerRoomChanged();
    // The free part of the screen for the board, in screen pixels; levelArea
    // tells whether it is the level screen's part between its header and its
    // booster bar (the board is then centred in it).
    engine::Rect ViewRectOnScreen(bool* levelArea = nullptr) const;
};

} // namespace Vornic
