#pragma once
// The scene object "GameAdsHelperBridge" that the Android plugin sends its
// named messages to, each with one text argument of fields separated by ";":
// the plugin's own app-open ad (load, load result, revenue, click, show
// failure, dismissal, and the request to show a resume ad), the answer to
// the tracking-permission request, the consent form's results (raised again
// as CBRequestGDPR) and the app-focus notices.
//
// Threads: the plugin sends from its own thread. Every message is re-posted
// on the main-thread callback queue (AdsProcessCB) where it arrives, and is
// handled at the queue's next drain, in arrival order; the handlers below
// run on the main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "platform/android/NativeMessageRouter.h"

class GameAdsHelperBridge : public engine::Component {
    COMPONENT(, GameAdsHelperBridge)
public:
    // The name the plugin addresses.
    static constexpr const char* kObjectName = "GameAdsHelperBridge";
    // Placements, format and mediation of the app-open reports.
    static constexpr const char* kPlacementResume = "full_resume";
    static constexpr const char* kPlacementOpenAdDefault = "openad_default";
    static constexpr const char* kFormatOpenAd = "openad";
    static constexpr const char* kMediationAdmob = "admob";
    // The plugin's ad-type code of the app-open format.
    static constexpr int kAdTypeOpenAd = 7;
    // App-open revenue comes in micros of micros: value / 1e9 is currency.
    static constexpr double kMicrosPerUnit = 1'000'000'000.0;
    // The wait object is closed at the latest this long after a resume ad
    // started (s).
    static constexpr float kCloseWaitAfterResumeSeconds = 5.0f;
    // The close-error check runs this long after the app became active (s).
    static constexpr float kCloseErrCheckDelaySeconds = 2.0f;
    // A close-error status of 2: a full-screen ad's close did not arrive.
    static constexpr int kCloseErrPending = 2;
    static constexpr const char* kKeyAllowTrack = "user_allow_track_ads";
    static constexpr const char* kKeyShowCmp = "mem_show_CMP";

    // The first instance.
    static inline engine::Ref<GameAdsHelperBridge> Instance;
    // Consent results: state 0 when the form was shown or will not be shown,
    // 1 with the consent text when the user answered.
    static inline engine::Event<int, std::string> CBRequestGDPR;
    // Plugin-clock ms of the last resume ad that started; 0 before any.
    static inline std::int64_t tShowAppOpenAd = 0;

    // The consent form will not be shown: listeners go on as after an answer.
    static void onNotShowCMP();

    // The message handlers (main thread).
    void showOpenAd(const std::string& msg);
    void onAppOpenAdLoad(const std::string& msg);
    void onAppOpenAdLoadResult(const std::string& msg);
    void onAppOpenAdPaidEvent(const std::string& msg);
    void onAppOpenAdImpression(const std::string& msg);
    void onAppOpenAdClicked(const std::string& msg);
    void onAppOpenAdShowFailed(const std::string& msg);
    void onAppOpenAdDismiss(const std::string& msg);
    void requestIDFACallBack(const std::string& msg);
    void sendFlagCheckMaxAdsErr(const std::string& msg);
    void gameIsBecomeActive(const std::string& msg);
    void gameIsResignActive(const std::string& msg);
    void AndroidCBOnShowCMP(const std::string& msg);
    void AndroidCBCMP(const std::string& msg);

    // The fields of a message, split at ";" (empty ones kept).
    static std::vector<std::string> Fields(std::string_view msg);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The resume-ad decision; true when an ad started.
    bool _showOpenAds(const std::string& msg);
    // Unfreezes the game after the plugin's app-open ad failed or closed.
    static void releaseFreeze();
    void waitCheckAdsCloseErr();
    // The placement app-open events are reported under.
    static std::string currentPlacement();

    std::vector<platform::android::NativeMessageRouter::Token> receivers_;
};
