/*
 * Places the main camera so that the board fills the part of the screen left to it. A resize or a
 * change of banner room leads to SetView, which asks ViewRectOnScreen for the free area and
 * FitDistance for the height, then moves the camera. The last box, distance and depth shift are
 * kept between calls: the box to fit again, the distance to report the visible size, and the shift
 * to take it back before applying a new one.
 */
#include "board/building/CameraManager.h"

#include <cmath>

#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/SdkUtil.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "modes/pvp/UIPvPIngameScreen.h"
#include "ui/SafeAreaFolding.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// The smallest field of view the camera accepts, in degrees.
constexpr float kMinFieldOfView = 1.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
// Fixed camera heights of AdjustCameraFOV: for boards at least
// kWideBoardWidth units wide, and for narrower ones.
constexpr float kWideBoardWidth = 6.0f;
constexpr float kWideBoardDistance = 10.0f;
constexpr float kNarrowBoardDistance = 8.8f;
// Margin added to the board width by AdjustCameraPositionY, in board units.
constexpr float kPositionYMargin = 0.5f;
// What the resize channel holds before any resize was announced.
constexpr int kScreenResizeDefault = 1;

// At distance d the view is 2 * d * this value high. With 60 degrees the tangent is about 0.577,
// so at distance 10 some 11.5 units are visible.
float HalfFovTangent(float fovDegrees) { return std::tan(fovDegrees * kDegToRad * 0.5f); }

} // namespace

float CameraManager::FOV() const { return mainCamera ? mainCamera->fieldOfView : 0.0f; }

void CameraManager::set_FOV(float value) {
    if (!mainCamera) return;
    // Zero and negative values are replaced because the fitting code divides by the tangent of
    // half this angle.
    mainCamera->fieldOfView = value <= 0.0f ? kMinFieldOfView : value;
}

float CameraManager::orthographicSize() const { return mainCamera ? mainCamera->orthographicSize : 0.0f; }

void CameraManager::Start() {
    // Must come before RegisterListener, which fits the camera at once and so moves it. Otherwise
    // SetPositionDefault would return to the fitted place and not to the scene's own.
    if (mainCamera) positionCameraCache = mainCamera->transform()->position();
    RegisterListener();
}

// Both subscriptions capture this object, so they have to end before it goes away.
void CameraManager::OnDestroy() { RemoveListener(); }

void CameraManager::RegisterListener() {
    // A second registration would overwrite the tokens, and the first pair of subscriptions could
    // no longer be removed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    // The channel hands over its current value at once, so this fits the
    // camera right away.
    sub = master::Observer::GetObservable(master::ObserverName::screen_resize, kScreenResizeDefault)
              .Subscribe([this](const master::ObserverValue&) { onScreenResize(); });
    bannerRoomSub = SafeAreaFolding::OnBannerRoomChanged.Subscribe([this] { onBannerRoomChanged(); });
}

void CameraManager::RemoveListener() {
    if (!hasRegisterEvent) return;
    master::Observer::GetObservable(master::ObserverName::screen_resize).Unsubscribe(sub);
    sub = engine::kNoEventToken;
    SafeAreaFolding::OnBannerRoomChanged.Unsubscribe(bannerRoomSub);
    bannerRoomSub = engine::kNoEventToken;
    hasRegisterEvent = false;
}

void CameraManager::onScreenResize() {
    // The folding check comes first, so a folding screen gets its own aspect whatever isiPad
    // answers.
    if (SafeAreaFolding::IsFoldingScreen()) {
        defaultAspect = kAspectFolding;
    } else if (zentrik::sdk::SdkUtil::isiPad()) {
        defaultAspect = kAspectTablet;
    } else {
        defaultAspect = kAspectPhone;
    }
    const int h = engine::Screen::height();
    // A zero height gives an aspect of 0, which AdjustFOVBasedOnAspectRatio takes as not known.
    currentAspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    SetView(bounds);
}

void CameraManager::onBannerRoomChanged() {
    // Only the flag is wanted from this call. Outside a level or a race the board is not fitted
    // again.
    bool levelArea = false;
    ViewRectOnScreen(&levelArea);
    if (levelArea) SetView(bounds);
}

engine::Rect CameraManager::ViewRectOnScreen(bool* levelArea) const {
    // The pointer may be null. It is cleared first so that every early return leaves a definite
    // answer.
    if (levelArea) *levelArea = false;
    const engine::Rect fullScreen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
    UIManager* ui = UIManager::Instance();
    const engine::RectTransform* view = ui->canvas ? ui->canvas->rectTransform() : nullptr;
    // While a level's screen shows, the board keeps to its part between the
    // header and the booster bar, whatever the window's shape.
    if (const UIIngameScreen* ingame = engine::FindObjectOfType<UIIngameScreen>();
        ingame && ingame->gameObject()->activeInHierarchy() && ingame->RectView) {
        view = ingame->RectView.get();
        if (levelArea) *levelArea = true;
    } else if (const UIPvPIngameScreen* race = engine::FindObjectOfType<UIPvPIngameScreen>();
               race && race->gameObject()->activeInHierarchy() && race->RectView) {
        // The race's board keeps below the two players' cards.
        view = race->RectView.get();
        if (levelArea) *levelArea = true;
    }
    // No canvas and no game screen with a view rect: the whole screen is the last resort.
    if (!view) {
        engine::Log::Warning("CameraManager: no interface canvas, the board is framed on the whole screen");
        return fullScreen;
    }
    const auto corners = view->GetWorldCorners();
    // Corners 0 and 2 are opposite each other, which is enough to describe the upright rect in
    // screen pixels.
    const glm::vec2 bottomLeft = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    const glm::vec2 topRight = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    const engine::Rect rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
    // FitDistance divides by these sizes. If levelArea is already true here it stays so, but the
    // whole screen's middle is the screen's middle and SetView then works out a shift of 0.
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        engine::Log::Warning("CameraManager: the board's view rect is empty, the board is framed on the whole screen");
        return fullScreen;
    }
    return rect;
}

float CameraManager::FitDistance(const engine::Bounds& box, float fovDegrees, float aspect, glm::vec2 screenSize,
                                 glm::vec2 rectSize) {
    // Solves for the distance at which the box fills the rect's share of the view, once per axis,
    // and the larger result wins so that both fit. Take 60 degrees, aspect 0.5, a 1000 by 2000
    // screen, a 1000 by 1000 rect and a board 6 wide and 8 deep, with kMinViewWidth not in play.
    // Width needs 3 / 0.289 = 10.4 and depth needs 4 / (0.5 * 0.577) = 13.9, so the answer is
    // 13.9.
    const float t = HalfFovTangent(fovDegrees);
    // A very narrow board counts as kMinViewWidth wide, which keeps the camera from coming too
    // close.
    const float width = std::fmax(2.0f * box.extents.x, kMinViewWidth);
    const float height = 2.0f * box.extents.z;
    const float dX = (width * 0.5f) / ((rectSize.x / screenSize.x) * (t * aspect));
    const float dZ = (height * 0.5f) / ((rectSize.y / screenSize.y) * t);
    return dX > dZ ? dX : dZ;
}

void CameraManager::SetView(const engine::Bounds& box) {
    bool levelArea = false;
    const engine::Rect rect = ViewRectOnScreen(&levelArea);
    // Stored before the early returns, so a later resize can still fit this box.
    bounds = box;
    if (!mainCamera) return;
    const glm::vec2 screenSize(static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height()));
    // Guards the divisions by the screen size below and in FitDistance.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
    const float d = FitDistance(box, mainCamera->fieldOfView, mainCamera->aspect(), screenSize,
                                glm::vec2(rect.width, rect.height));
    engine::Transform* camera = mainCamera->transform();
    const glm::vec3 position = camera->position();
    // The board's middle at the view rect's middle: the camera moves along
    // the board's depth (screen up is +z) by the rect's offset from the
    // screen's middle, in board units at that height.
    const float unitsPerPixel = 2.0f * d * HalfFovTangent(mainCamera->fieldOfView) / screenSize.y;
    // On a screen 2000 high, a rect from y 300 to 1300 has its middle at 800, 200 pixels below the
    // screen's. At 0.006 units per pixel the camera moves 1.2 towards +z, and the board appears
    // lower by that much.
    const float shift = levelArea ? -(rect.y + rect.height * 0.5f - screenSize.y * 0.5f) * unitsPerPixel : 0.0f;
    // The previous shift is taken off before the new one is added, so repeated calls do not let
    // the camera drift. The height counts from the box's centre, and x is left alone.
    camera->set_position(glm::vec3(position.x, d + box.center.y, position.z - viewShift + shift));
    viewShift = shift;
    distance = d;
}

void CameraManager::SetPositionDefault() {
    if (mainCamera) mainCamera->transform()->set_position(positionCameraCache);
    // The cached position contains no shift. Keeping the old value would make the next SetView
    // subtract something that is not there.
    viewShift = 0.0f;
}

void CameraManager::ShakeCamera(float duration, float strength, int vibrato, float randomness) {
    if (!mainCamera) return;
    // A shake started during another would record a shaken position as its resting place, so the
    // running one is left to finish.
    if (TW_Shaking.IsActive()) return;
    engine::Transform* camera = mainCamera->transform();
    const glm::vec3 before = camera->position();
    // The callback holds its own reference to the camera and checks it, as the camera may be gone
    // when the shake ends.
    engine::Ref<engine::Camera> shaken = mainCamera;
    TW_Shaking = engine::DOShakePosition(camera, duration, strength, vibrato, randomness, false, true)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([shaken, before]() {
                         if (shaken) shaken->transform()->set_position(before);
                     });
}

void CameraManager::ActiveActionCamera(bool flag) {
    if (!actionCamera) return;
    actionCamera->gameObject()->SetActive(flag);
    if (!mainCamera) return;
    // The lens values are copied on every call, for switching off as well as on. Later changes to
    // the main camera are not followed until the next call.
    actionCamera->fieldOfView = mainCamera->fieldOfView;
    actionCamera->orthographicSize = mainCamera->orthographicSize;
}

glm::vec2 CameraManager::GetSizePerfective() const {
    // Uses the distance last stored by SetView or AdjustCameraFOV, not the camera's present
    // height. Without a main camera the field of view is 0, and so is the size.
    const float h = distance * 2.0f * HalfFovTangent(FOV());
    const float aspect = mainCamera ? mainCamera->aspect() : 0.0f;
    return {h * aspect, SafeAreaFolding::IsFoldingScreen() ? h * kFoldingHeightScale : h};
}

void CameraManager::SetOffset(const glm::vec3& offset) {
    // The box moves along with the camera: SetView sets the height from the box's centre, so the
    // vertical part of the offset survives the next fit.
    bounds.center += offset;
    if (mainCamera) mainCamera->transform()->set_position(mainCamera->transform()->position() + offset);
}

void CameraManager::SetFOV(float fov) { set_FOV(fov); }

void CameraManager::AdjustCameraFOV(const engine::Bounds& box) {
    const float width = 2.0f * box.extents.x;
    // A width of exactly 6 takes the distance 10, and 5.9 takes 8.8. The value also feeds
    // GetSizePerfective.
    distance = width >= kWideBoardWidth ? kWideBoardDistance : kNarrowBoardDistance;
    set_FOV(2.0f * std::atan(width / distance) * kRadToDeg);
}

void CameraManager::AdjustFOVBasedOnAspectRatio(engine::Camera* camera) {
    if (!camera || currentAspect <= 0.0f) return;
    // Scales the tangent, not the angle, so that the visible width stays what it would be at the
    // default aspect. With a default of 0.5 and a current 0.4, 60 degrees become about 71.6. It
    // starts from the camera's present angle, so a second call scales it again.
    const float half = std::tan(camera->fieldOfView * kDegToRad * 0.5f);
    camera->fieldOfView = 2.0f * std::atan(half * defaultAspect / currentAspect) * kRadToDeg;
}

void CameraManager::AdjustCameraPositionY(const engine::Bounds& box) {
    if (!mainCamera) return;
    const float t = HalfFovTangent(mainCamera->fieldOfView);
    // Fits the width alone; the depth of the box plays no part. For a board 6 wide, 60 degrees and
    // aspect 0.5, this is 3.25 / 0.289, about 11.3 above the box's centre.
    const float y = (2.0f * box.extents.x + kPositionYMargin) * 0.5f / (t * mainCamera->aspect()) + box.center.y;
    engine::Transform* camera = mainCamera->transform();
    const glm::vec3 position = camera->position();
    camera->set_position(glm::vec3(position.x, y, position.z));
}

glm::vec2 CameraManager::GetSizeOrthor() const {
    const float size = orthographicSize();
    const int h = engine::Screen::height();
    const float aspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    // The orthographic size is half the visible height, so a size of 5 at aspect 0.5 gives 5 by
    // 10.
    return {2.0f * size * aspect, 2.0f * size};
}

} // namespace Vornic
