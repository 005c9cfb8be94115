#pragma once
// The SDK layer's build constants: ids, version and platform, store and
// policy links, and the defaults the SDK's preferences and remote values
// start from before the remote configuration has spoken.

namespace zentrik::sdk {

class AppConfig {
public:
    AppConfig() = delete;

    static constexpr int gameID = 0;
    static constexpr int verapp = 5;
    static constexpr const char* platformName = "ANDROID";
    static constexpr bool isDataEncode = false;
    // The app's store identifier.
    static constexpr const char* appid = "com.zentrik.ropegame";
    // The store app's page and the store's web page of an app ({0}: its store identifier).
    static constexpr const char* urlstore = "market://details?id={0}";
    static constexpr const char* urlstorehttp = "https://play.google.com/store/apps/details?id={0}";
    // The in-house log server: none is built in, so events go only to a
    // server the player's configuration names.
    static constexpr const char* urlLogEvent = "";
    static constexpr const char* urlPolicy = "https://www.example.com/privacy-policy";
    static constexpr int ApplicationType = 1;
    static constexpr const char* Device_test_id = "";

    // Shares (percent, or a fraction for the decimals) of the revenue events posted onwards.
    static constexpr int PerValuePostFir = 100;
    static constexpr int PerValuePostIAP = 70;
    static constexpr float PerPostNtSplash = 1.0f;
    static constexpr float PerPostNt2 = 1.0f;
    static constexpr int PerPostFbAdRev = 5;

    static constexpr int ShowSplashFirst = 1;
    static constexpr int FlagShowSplashLoading = 1;
    static constexpr int Flag_show_langeAge = 0;
    static constexpr int AppOpenAdOrien = 0;
    static constexpr int FlagShowRectSplash = 0;
    static constexpr bool isHardwareAccelerated = true;
    static constexpr int Flag_Admob_Optimize = 0;
    static constexpr bool isOnlyDefault = false;
    static constexpr bool isBannerIpad = true;

    // Ad pacing defaults: step lists, interstitial start levels and gaps
    // (seconds), the second interstitial's kind, the app-open ad's kind and level.
    static constexpr const char* defaultStepBanner = "cir:6#re:0";
    static constexpr const char* defaultStepFull = "cir:6#re:0,10,20";
    static constexpr const char* defaultStepGift = "cir:6#re:0";
    static constexpr int full_lv_start = 15;
    static constexpr int full_deltime = 60;
    static constexpr int full2_type = 3;
    static constexpr int full2_lv_start = 1;
    static constexpr int full2_deltime = 30;
    static constexpr int open_type = 4;
    static constexpr int open_lv = 10000000;
    static constexpr int open_newlogic = 24;
    // Seconds the splash screen waits, and waits at the first start.
    static constexpr int WaitSplash = 2;
    static constexpr int FirstWaitSplash = 0;
};

} // namespace zentrik::sdk
