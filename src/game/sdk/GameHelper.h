#pragma once
// The device component of the SDK scene: what the game knows of the device
// (its id, country, language and advertising id) and the device services it
// asks the Android plugin for: vibration, store and web links, in-app
// review, local notifications, the app-open ad at launch, the consent form
// and the device clock.
//
// The first GameHelper created becomes Instance and reads the device facts;
// later ones do nothing. The facts live in the preference store:
//   "mem_countryCode"      last country code the plugin delivered ("")
//   "mem_languageCode"     last language code read from the plugin ("default")
//   "key_ads_identify"     last advertising id ("")
//   "mem_dt_iam"           region flag: 1 in Vietnam, else the plugin's answer (3: never asked)
//   "key_config_vibrate"   vibration switch, 0 off (1)
//   "lv_show_request_idfa" tracking-permission request state, -1 once requested (0)
//   "mem_show_CMP"         above 0: the consent form is not to be shown (0)
//
// Threads: everything runs on the main thread except HandleGetAdsIdentify
// and HandleGetCountryCode, the plugin's answers, which may arrive on the
// plugin's own thread. They set the advertising id or the country code at
// once, under a lock (so countryCode() and AdsIdentify() may be read from
// any thread), and hand every preference write and every call into other
// managers to the main-thread action queue. The advertising id is never
// written to the log.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/android/NativeMessageRouter.h"
#include "sdk/AppConfig.h"
#include "sdk/Type_vibreate.h"

namespace zentrik::sdk {

class GameHelper : public engine::Component {
    COMPONENT(zentrik::sdk, GameHelper)
public:
    static constexpr const char* CountryDefault = "default";
    static constexpr const char* KeyConfigVibrate = "key_config_vibrate";

    static constexpr const char* kKeyCountryCode = "mem_countryCode";
    static constexpr const char* kKeyLanguageCode = "mem_languageCode";
    static constexpr const char* kKeyAdsIdentify = "key_ads_identify";
    static constexpr const char* kKeyFlagVn = "mem_dt_iam";
    static constexpr const char* kKeyRequestIdfa = "lv_show_request_idfa";
    static constexpr const char* kKeyShowCmp = "mem_show_CMP";
    static constexpr int kFlagVnNeverAsked = 3;
    static constexpr int kFlagVnInVietnam = 1;
    static constexpr const char* kCountryVietnam = "vn";
    // The form the platform gives an advertising id the user has zeroed.
    static constexpr const char* kZeroedAdsIdPrefix = "0000000";

    // The scene object the plugin sends its answers to, and their methods.
    static constexpr const char* kObjectName = "GameHelper";
    static constexpr const char* kMethodAdsIdentify = "HandleGetAdsIdentify";
    static constexpr const char* kMethodCountryCode = "HandleGetCountryCode";

    // Links: the store app's page of an app, the store's web page of an app,
    // the social network's page in its own app or on its web site.
    static constexpr const char* kLinkStoreFormat = AppConfig::urlstore;
    static constexpr const char* kSocialAppPackage = "com.facebook.katana";
    static constexpr const char* kFanpageAppFormat = "fb://page/{0}";
    static constexpr const char* kFanpageWebFormat = "https://www.facebook.com/{0}";
    // The only kinds of address gotoLink and gotoStore open.
    static constexpr std::string_view kAllowedLinkSchemes[] = {"https://", "market://"};

    static constexpr const char* kPlacementSplash = "full_splash";
    static constexpr int kFreeDiskAlways = 10000;

    // The live component; null before the first one is created.
    static inline engine::Ref<GameHelper> Instance;
    // The consent form was opened in this process.
    static inline bool isShowCMP = false;

    // The engine's unique device identifier, read at creation.
    std::string deviceid;
    // Lower-case language code of the device; "default" until the plugin gives one.
    std::string languageCode = CountryDefault;
    // Gate of the first app-open ad; other parts of the game clear it while
    // the player is out of the game through an ad.
    bool isAlowShowAppOpenAd = true;

    GameHelper();

    // Lower-case country code of the device; "" until the plugin gives one.
    // Any thread.
    std::string countryCode() const;
    // The advertising id; "" until the plugin gives one. Any thread.
    std::string AdsIdentify() const;

    // Device facts.
    void getLanguageCode();
    // Detects the country and sets the region flag.
    void getCountryCode();
    // Asks the plugin for the advertising id; it answers through HandleGetAdsIdentify.
    void getAdsIdentify();
    // The plugin's answers; any thread.
    void HandleGetAdsIdentify(const std::string& adsId);
    void HandleGetCountryCode(const std::string& code);
    // The region flag ("mem_dt_iam").
    static int getFlagVn();
    bool isContainDeviceTest(const std::string& deviceId);
    bool checkPackageAppIsPresent(const std::string& package);

    // Links; only https:// and market:// addresses are opened.
    void gotoStore(const std::string& appId);
    void gotoLink(const std::string& url);
    std::string getlinkStore();
    std::string getlinkHttpStore();
    void openFanpage(const std::string& pageId);
    void rate();
    bool appReview();

    // Device services.
    // The plugin's device clock in Unix milliseconds; a failing plugin call
    // reaches the caller.
    static std::int64_t CurrentTimeMilisReal();
    static int getFreeMem();
    static float getScreenWidth();
    static void switchFlash(bool isOn);
    static int getFreeDisk();
    static bool checkLvXaDu();
    static void ScreenInfo();
    // No message-app sharing on this platform: always false.
    bool deleteImagesFromImessage(const std::vector<std::string>& names);
    bool deleteImageFromImessage(const std::string& name);
    bool shareImages2Imessage(const std::vector<std::string>& names,
                              const std::vector<std::vector<std::uint8_t>>& datas);
    bool shareImage2Imessage(const std::string& name, const std::vector<std::uint8_t>& data);

    // Vibration, notifications.
    void Vibrate(Type_vibreate type);
    static void ChangeSettingVibrate(int value);
    // Schedules a local notification; its id, or -1 when the plugin failed.
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& message);
    // ids: comma-separated notification ids.
    static void cancelNoti(const std::string& idsNoti);

    // Ads and consent.
    // The first-launch ad: flagShow 1 or 2 tries the lower-floor network,
    // 2 or more the ad facade, then the plugin's app-open ad. True when an
    // ad was shown.
    bool showAppOpenAdFirst(int flagShow, bool allow2);
    void configAppOpenAd(int timeBg);
    void loadAppOpenAd();
    bool isAppOpenAdLoaded();
    bool showAppOpenAd();
    static void cfCheckAdErr(bool isCheck);
    static bool isRequestIDFA();
    static void requestIDFA();
    // Opens the consent form once per process unless it is not to be shown;
    // true when it was opened.
    static bool showCMP();

    // The plugin's amplitude (-1: the device's default) and duration (ms) of a kind.
    struct Vibration {
        int amplitude;
        int durationMs;
    };
    static Vibration VibrationOf(Type_vibreate type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Facts;

    // The plugin's answers, applied to the facts alone (any thread).
    static void ApplyAdsIdentify(Facts& facts, const std::string& adsId);
    static void ApplyCountryCode(Facts& facts, const std::string& code);
    // Opens a link only when it is an https:// or market:// address.
    static void OpenCheckedLink(std::string_view operation, const std::string& url);

    // What the plugin may set from its own thread; shared with the
    // message receivers so they never touch the component itself.
    std::shared_ptr<Facts> facts_;
    std::vector<platform::android::NativeMessageRouter::Token> receivers_;
};

} // namespace zentrik::sdk
