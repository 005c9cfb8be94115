/*
 * Fits a UI box between the banner and the top of the safe area, and wraps two calls into the
 * Android activity. The layout part runs once in Start and does nothing unless isSafeCanvas is
 * set; KeepAboveBanner can also be called later with a new banner height. The Android part is
 * static and independent of any box: each call fetches the current activity anew and goes through
 * Java method names, so those strings must match the Android API exactly.
 */
#include "ui/CanvasPropertyOverrider.h"

#include <memory>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/PlayerClass.h"
#include "ui/SafeAreaFolding.h"

namespace {

using platform::android::AndroidJavaClass;
using platform::android::AndroidJavaObject;
using platform::android::AndroidJavaProxy;
using platform::android::JValue;

// A java.lang.Runnable whose run() calls the action.
class ActionRunnable final : public AndroidJavaProxy {
public:
    explicit ActionRunnable(std::function<void()> action) : AndroidJavaProxy("java.lang.Runnable") {
        DeclareMethod("run", [action = std::move(action)](const std::vector<JValue>&) {
            // An empty std::function would throw when called, so it is skipped. The empty JValue
            // stands for the void result of run().
            if (action) action();
            return JValue();
        });
    }
};

// The host activity, read from the player class; both handles are released
// when the returned object and the class go out of scope.
AndroidJavaObject CurrentActivity() {
    AndroidJavaClass player(platform::android::kPlayerClass);
    return player.GetStatic<AndroidJavaObject>(platform::android::kCurrentActivityField);
}

} // namespace

void CanvasPropertyOverrider::GetNavigationBarHeight() {
    AndroidJavaObject activity = CurrentActivity();
    AndroidJavaObject window = activity.Call<AndroidJavaObject>("getWindow");
    AndroidJavaObject resources = activity.Call<AndroidJavaObject>("getResources");
    // Android returns 0 from getIdentifier when the resource does not exist, so only ids from 1 up
    // are looked up below.
    const int id = resources.Call<int>("getIdentifier", std::string("navigation_bar_height"), std::string("dimen"),
                                       std::string("android"));
    if (id >= 1) navigationBarHeight = resources.Call<int>("getDimensionPixelSize", id);
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> action) {
    AndroidJavaObject activity = CurrentActivity();
    // On the UI thread Android runs the action at once; from another thread it queues it, so the
    // caller must not count on it having run when this returns.
    activity.Call<void>("runOnUiThread", std::shared_ptr<AndroidJavaProxy>(std::make_shared<ActionRunnable>(std::move(action))));
}

void CanvasPropertyOverrider::KeepAboveBanner(float room) {
    if (!isSafeCanvas) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // Only the bottom edge moves; the left offset is written back unchanged.
    const glm::vec2 offset = rect->offsetMin();
    rect->set_offsetMin({offset.x, room});
}

void CanvasPropertyOverrider::Start() {
    if (!isSafeCanvas) return;
    // This comes before the screen-height test, so the banner's room is kept even when the safe
    // area cannot be worked out.
    if (const SafeAreaFolding* fitter = engine::FindObjectOfType<SafeAreaFolding>()) KeepAboveBanner(fitter->bannerRoom);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const int screenHeight = engine::Screen::height();
    if (!rect || screenHeight <= 0) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // With a screen 2000 high and a safe area from 100 to 1900, the top anchor lands at 1900 /
    // 2000 = 0.95.
    rect->set_anchorMax({1.0f, (safe.y + safe.height) / static_cast<float>(screenHeight)});
}
