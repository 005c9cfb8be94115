#pragma once
// The maker's device utility class zentrik.plugin.util.GameUtil as the
// simulated device has it: static methods for language and country, the
// advertising id, vibration, the plugin's app-open ad, review, consent form,
// local notifications, free memory and the flashlight.
//
// Each method records its call and answers a plausible value (the language
// is the one of the desktop's locale, DeviceLocale.h); tests script
// any method through java() (SetResult, SetThrow) and read the calls made.
// getAdsIdentify answers later, on the plugin's own thread: it sends the id
// as the named message GameHelper.HandleGetAdsIdentify (NativeMessageRouter).
//
// The plugin's app-open ad and its consent form answer the same way, to the
// scene object "GameAdsHelperBridge": a load fills only when a test scripts
// a fill (ScriptAppOpenAd), a shown ad reports its impression and revenue
// and stays until the player closes it (CloseAppOpenAd); the consent form
// reports that it showed and then the player's answer; a return of the app
// to the foreground asks the game for a resume ad ("showOpenAd").

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/android/DeviceLocale.h"
#include "platform/android/PluginThread.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedGameUtil {
public:
    static constexpr const char* kClassName = "zentrik.plugin.util.GameUtil";
    static constexpr const char* kAdsIdReceiverObject = "GameHelper";
    static constexpr const char* kAdsIdReceiverMethod = "HandleGetAdsIdentify";

    // What the device answers unless a test scripts otherwise (the language
    // when the desktop's locale names none).
    static constexpr const char* kDefaultLanguageCode = kFallbackLanguage;
    static constexpr const char* kDefaultCountryCode = "us";
    static constexpr const char* kDefaultAdsIdentify = "00000000-0000-4000-8000-000000000001";
    static constexpr int kDefaultFreeMemMb = 1024;

    SimulatedGameUtil();
    ~SimulatedGameUtil();

    void Register();
    void Unregister();

    // The Java class: script its methods, read its calls.
    SimulatedJavaClass& java() { return *class_; }
    const std::shared_ptr<SimulatedJavaClass>& javaClass() const { return class_; }

    // The advertising id the next lookups answer, and the scene object the
    // answer is addressed to.
    void SetAdsIdentify(std::string adsId);
    void SetAdsIdentifyReceiver(std::string objectName);

    static constexpr const char* kBridgeObject = "GameAdsHelperBridge";
    static constexpr const char* kAppOpenSource = "admob";
    static constexpr const char* kAppOpenCurrency = "USD";
    // What the consent form answers unless a test scripts otherwise.
    static constexpr const char* kDefaultConsent = "1";

    // App-open loads fill (or not), and a shown ad earns revenueMicros
    // (micros of micros). Loads do not fill until scripted.
    void ScriptAppOpenAd(bool fills, std::int64_t revenueMicros = 0);
    // Whether an app-open ad is loaded and waits to show, or is on screen.
    bool appOpenAdLoaded() const { return appOpenLoaded_.load(); }
    bool appOpenAdShowing() const { return appOpenShowing_.load(); }
    // The player closes the app-open ad on screen (nothing when none is).
    void CloseAppOpenAd();
    // The app came back to the foreground: the plugin asks for a resume ad.
    void AppCameToForeground();
    // The answer the consent form gives when it is shown.
    void SetConsentAnswer(std::string answer);

    // The plugin's own thread: Hold() keeps answers back, WaitIdle() waits
    // for them to be sent, Stop() drops the ones not sent and joins.
    PluginThread& pluginThread() { return thread_; }

private:
    void AnswerAdsIdentify();
    // Sends a named message to the bridge from the plugin's thread.
    void PostToBridge(std::string method, std::string message);

    std::shared_ptr<SimulatedJavaClass> class_;
    PluginThread thread_;
    std::mutex mutex_;
    std::string adsId_ = kDefaultAdsIdentify;          // guarded by mutex_
    std::string adsIdReceiver_ = kAdsIdReceiverObject;  // guarded by mutex_
    std::atomic<int> nextNotificationId_{1};
    std::atomic<bool> appOpenFills_{false};
    std::atomic<bool> appOpenLoaded_{false};
    std::atomic<bool> appOpenShowing_{false};
    std::atomic<std::int64_t> appOpenRevenue_{0};
    std::string appOpenUnit_;                      // guarded by mutex_
    std::string consentAnswer_ = kDefaultConsent;  // guarded by mutex_
};

} // namespace platform::android
