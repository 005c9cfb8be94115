#pragma once
// The centre of the SDK layer: a component of the first scene that makes
// itself the process-wide singleton and survives the change to the game
// scene. At its start-up it shows the splash bar on its loading canvas. So
// far it carries the shared state that the first app-open ad, the ad facade
// and the localised texts read and write.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

namespace zentrik::sdk {

class SDKManager : public engine::Component {
    COMPONENT(zentrik::sdk, SDKManager)
public:
    // The singleton; null before the first one is created.
    static inline engine::Ref<SDKManager> Instance;

    // Scene settings.
    // The replacement font (by asset name) of font-changing languages; empty: none.
    std::string fontReplace;
    // Factor on a text's design size while it shows the replacement font.
    float fontSize = 1.0f;
    // Full-screen wait overlay shown around the first-open ad and purchases;
    // its child at index 1 is the ad part.
    engine::Ref<engine::GameObject> PopupShowFirstAds;

    // Name of the current ad placement or SDK screen.
    std::string currPlacement;
    // 0, or 1 and then counting frames while an ad keeps time frozen.
    int flagTimeScale = 0;
    // Optional pause hook: true when an ad freezes time, false when it ends.
    std::function<void(bool)> CBPauseGame;

    // Start-up.
    // The splash bar's template, made under the loading canvas at start-up.
    static constexpr const char* kSplashTemplate = "Popup/PopupSplashLoading";
    // The splash bar's duration in seconds (remote configuration updates it).
    static constexpr const char* kKeyTimeSplash = "time_splash_scr";
    static constexpr int kDefaultTimeSplash = 2;
    // The splash's minimum wait (seconds).
    static constexpr float kSplashMinWait = 2.0f;
    // The canvas the splash bar is shown on (scene setting); none: no splash.
    engine::Ref<engine::Transform> loadingCanvas;
    // Raised once the splash has handed over and the first-run popups are
    // done (or not needed).
    static inline engine::Event<int> CBFinishShowLanAge;
    // The splash loads the game scene only while this is 1 or more.
    int IndexSceneLoading = 1;
    // The first app-open ad may show (held back while the splash runs).
    bool isAllowShowFirstOpen = true;
    // Remembers the current ad placement.
    void onChangePlacement(const std::string& placement) { currPlacement = placement; }
    // The splash has finished: lets the first app-open ad show and raises
    // CBFinishShowLanAge.
    void onSplashFinishLoding(bool isSuccess);

    // Play facts.
    // Number of sessions, and of days with a launch.
    int counSessionGame = 0;
    int activeDay = 0;
    // Foreground seconds since install, and in the current session.
    float timeEnterGame = 0.0f;
    float timeEnterSession = 0.0f;
    // Network time and device time, in minutes, when the network time was
    // last obtained; -1 until then.
    int timeWhenGetOnline = -1;
    int timeOnline = -1;

    // Purchases.
    // The install attribution's media source and campaign, as the
    // attribution client reported them.
    std::string mediaSource = "unknow";
    std::string mediaCampain = "unknow";
    // The device is a test device: the built-in list of test devices (empty)
    // holds the stored advertising id, which is so only while that id is empty.
    static bool isDeviceTest();
    // Shows the wait overlay without its ad part (the store's purchase wait).
    void showWaitCommon();

protected:
    void Awake() override;
    // Shows the splash bar on the loading canvas.
    void Start() override;
};

} // namespace zentrik::sdk
