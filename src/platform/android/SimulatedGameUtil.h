#pragma once
// The maker's device utility class zentrik.plugin.util.GameUtil as the
// simulated device has it: static methods for language and country, the
// advertising id, vibration, the plugin's app-open ad, review, consent form,
// local notifications, free memory and the flashlight.
//
// Each method records its call and answers a plausible value; tests script
// any method through java() (SetResult, SetThrow) and read the calls made.
// getAdsIdentify answers later, on the plugin's own thread: it sends the id
// as the named message GameHelper.HandleGetAdsIdentify (NativeMessageRouter).

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/android/PluginThread.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedGameUtil {
public:
    static constexpr const char* kClassName = "zentrik.plugin.util.GameUtil";
    static constexpr const char* kAdsIdReceiverObject = "GameHelper";
    static constexpr const char* kAdsIdReceiverMethod = "HandleGetAdsIdentify";

    // What the device answers unless a test scripts otherwise.
    static constexpr const char* kDefaultLanguageCode = "en";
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

    // The plugin's own thread: Hold() keeps answers back, WaitIdle() waits
    // for them to be sent, Stop() drops the ones not sent and joins.
    PluginThread& pluginThread() { return thread_; }

private:
    void AnswerAdsIdentify();

    std::shared_ptr<SimulatedJavaClass> class_;
    PluginThread thread_;
    std::mutex mutex_;
    std::string adsId_ = kDefaultAdsIdentify;          // guarded by mutex_
    std::string adsIdReceiver_ = kAdsIdReceiverObject;  // guarded by mutex_
    std::atomic<int> nextNotificationId_{1};
};

} // namespace platform::android
