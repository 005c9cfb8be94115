#pragma once
// The device services of the maker's Android plugin, one class-wide
// operation each: the plugin clock, country and language codes, the
// advertising id, vibration, the plugin's app-open ad, in-app review, the
// consent form, local notifications, free memory and the flashlight.
//
// Each operation makes exactly one call of a static method of the plugin's
// utility class (zentrik.plugin.util.GameUtil, or zentrik.plugin.util.TimeUtil
// for the clock) through a throwaway instance, passing the host activity
// first where the method takes it, and hands the result back unchanged.
// Every Java reference it takes is released before it returns, also when the
// call fails. A missing class or method, or an error of the plugin, reaches
// the caller unchanged as platform::android::AndroidJavaException.
//
// Main thread only; no state. Never instantiated.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentrik::sdk {

class GameHelperAndroid {
public:
    GameHelperAndroid() = delete;

    static constexpr const char* kGameUtilClass = "zentrik.plugin.util.GameUtil";
    static constexpr const char* kTimeUtilClass = "zentrik.plugin.util.TimeUtil";

    // The plugin clock: Unix milliseconds (UTC).
    static std::int64_t CurrentTimeMilisReal();
    // Text results are nullopt when the plugin answers none.
    static std::optional<std::string> getLanguageCode();
    static std::optional<std::string> getDetectedCountryCode();
    // 1 when the plugin places the device in Vietnam.
    static int isVn();
    // Starts the lookup; the plugin later sends the id as the message
    // GameHelper.HandleGetAdsIdentify, on its own thread.
    static void getAdsIdentify();
    static void Vibrate(int amply, int lenght);
    // Only the background time reaches the plugin.
    static void configAppOpenAd(int timeBg, int orien);
    static void loadAppOpenAd(const std::string& adUnitId);
    static bool isAppOpenAdLoaded();
    static bool showAppOpenAd();
    static void appReview();
    static void showCMP(bool istest);
    static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
    static void setupLocalNotifyNotify(const std::string& dataNoti);
    // Schedules a local notification; answers the plugin's notification id.
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& message);
    // ids: comma-separated notification ids.
    static void cancelNoti(const std::string& ids);
    static void sendFlagCheckMaxAdsErr();
    static void cfCheckAdErr(bool isCheck);
    // Always false; asks nothing of the device.
    static bool checkPackageAppIsPresent(const std::string& pkg);
    static int getFreeMem();
    static void switchFlash(bool isOn);
    static bool isContainDeviceTest(const std::string& deviceId);
    static std::optional<std::string> getCountryCode(bool isRequestPermission);
    static void fixbugBanner();
    static void ScreenInfo();
    // Opens the platform's share sheet (send intent, optionally through a
    // chooser). filePaths is not used.
    static void Share(const std::string& body, const std::string& subject, const std::optional<std::string>& url,
                      const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                      const std::string& chooserText);
};

} // namespace zentrik::sdk
