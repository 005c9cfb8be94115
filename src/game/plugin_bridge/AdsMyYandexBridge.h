#pragma once
// The Yandex bridge: the Yandex adapter's calls go to the plugin's Yandex object
// through its proxy, and the object's callbacks come back as class-wide
// events, queued to the main thread when they have a handler; the
// interstitial and rewarded clicks and the banner click are raised at once on the plugin's
// thread.
// Native code may also address string messages to the object by its name
// (the iOSCB receivers).
// The first bridge created is the live one; later ones stay inert.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "platform/android/NativeMessageRouter.h"
#include "plugin_bridge/AdsMyYandexIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsMyYandexBridge : public engine::Component {
    COMPONENT(zentrik::sdk, AdsMyYandexBridge)
public:
    static constexpr const char* kObjectName = "AdsMyYandexBridge";

    // The live bridge (null when none was made or it was destroyed).
    static AdsMyYandexBridge* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }
    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics();

    // The calls of the adapter, on the main thread.
    void Initialize();
    void addTestDevice(const PluginText& deviceId);
    void setTestMode(bool isTestMode);
    void setBannerPos(int pos, int width, float dxCenter);
    void showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter);
    void hideBanner();
    void clearCurrFull();
    void loadFull(const PluginText& adsId);
    bool showFull();
    void clearCurrGift();
    void loadGift(const PluginText& adsId);
    bool showGift();

    // The plugin's callbacks. They use the class-wide events alone.
    static void onBannerLoaded();
    static void onBannerLoadFail(const PluginText& err);
    static void onBannerClose();
    static void onBannerOpen();
    static void onBannerClick();
    static void onBannerImpression();
    static void onBannerPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onFullLoaded();
    static void onFullLoadFail(const PluginText& err);
    static void onFullFailedToShow(const PluginText& err);
    static void onFullShowed();
    static void onFullClick();
    static void onFullDismissed();
    static void onFullImpresstion();
    static void onFullPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onGiftLoaded();
    static void onGiftLoadFail(const PluginText& err);
    static void onGiftFailedToShow(const PluginText& err);
    static void onGiftShowed();
    static void onGiftClick();
    static void onGiftDismissed();
    static void onGiftImpresstion();
    static void onGiftReward();
    static void onGiftPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);

    // Receivers of the named messages of native code, addressed to kObjectName.
    static void iOSCBBannerLoaded(const std::string& message);
    static void iOSCBBannerLoadFail(const std::string& err);
    static void iOSCBBannerClose(const std::string& message);
    static void iOSCBBannerOpen(const std::string& message);
    static void iOSCBBannerClick(const std::string& message);
    static void iOSCBBannerImpression(const std::string& message);
    static void iOSCBBannerPaid(const std::string& param);
    static void iOSCBFullLoaded(const std::string& message);
    static void iOSCBonFullLoadFail(const std::string& err);
    static void iOSCBFullFailedToShow(const std::string& err);
    static void iOSCBFullShowed(const std::string& message);
    static void iOSCBFullDismissed(const std::string& message);
    static void iOSCBFullImpresstion(const std::string& message);
    static void iOSCBFullPaid(const std::string& param);
    static void iOSCBGiftLoaded(const std::string& message);
    static void iOSCBGiftLoadFail(const std::string& err);
    static void iOSCBGiftFailedToShow(const std::string& err);
    static void iOSCBGiftShowed(const std::string& message);
    static void iOSCBGiftDismissed(const std::string& message);
    static void iOSCBGiftImpresstion(const std::string& message);
    static void iOSCBGiftReward(const std::string& message);
    static void iOSCBGiftPaid(const std::string& param);

    static inline engine::SharedEvent<> onBNLoaded;
    static inline engine::SharedEvent<PluginText> onBNLoadFail;
    static inline engine::SharedEvent<> onBNClose;
    static inline engine::SharedEvent<> onBNOpen;
    static inline engine::SharedEvent<> onBNClick;
    static inline engine::SharedEvent<> onBNImpression;
    static inline engine::SharedEvent<int, PluginText, std::int64_t> onBNPaid;
    static inline engine::SharedEvent<> onInterstitialLoaded;
    static inline engine::SharedEvent<PluginText> onInterstitialLoadFail;
    static inline engine::SharedEvent<PluginText> onInterstitialFailedToShow;
    static inline engine::SharedEvent<> onInterstitialShowed;
    static inline engine::SharedEvent<> onInterstitialClick;
    static inline engine::SharedEvent<> onInterstitialDismissed;
    static inline engine::SharedEvent<> onInterstitialImpresstion;
    static inline engine::SharedEvent<int, PluginText, std::int64_t> onInterstitialPaid;
    static inline engine::SharedEvent<> onRewardLoaded;
    static inline engine::SharedEvent<PluginText> onRewardLoadFail;
    static inline engine::SharedEvent<PluginText> onRewardFailedToShow;
    static inline engine::SharedEvent<> onRewardShowed;
    static inline engine::SharedEvent<> onRewardClick;
    static inline engine::SharedEvent<> onRewardDismissed;
    static inline engine::SharedEvent<> onRewardImpresstion;
    static inline engine::SharedEvent<> onRewardReward;
    static inline engine::SharedEvent<int, PluginText, std::int64_t> onRewardPaid;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsMyYandexIF> adsMyYandexIF;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline BridgeInstance<AdsMyYandexBridge> instance_;
    std::vector<platform::android::NativeMessageRouter::Token> receivers_;
};

} // namespace zentrik::sdk
