#pragma once
// The bridge of a plugin ad network that serves one banner, one interstitial
// and one rewarded ad at a time (myTarget, Yandex): the adapter's calls go to
// the plugin's object through its proxy, and the object's callbacks come back
// as class-wide events, queued to the main thread when they have a handler;
// the interstitial and rewarded clicks are raised at once on the plugin's
// thread, the banner click too where the network says so.
// Native code may also address string messages to the object by its name
// (the iOSCB receivers).
// The first bridge created is the live one; later ones stay inert.
//
// Self names its object (kObjectName), whether its banner click is raised at
// once (kBannerClickAtOnce), holds the proxy (ProxyOf) and makes it
// (MakeProxy).

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/android/NativeMessageRouter.h"
#include "plugin_bridge/AdsMyNetworkIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

// The calls of an adapter to its bridge, shared by the bridges of this kind.
class AdsMyNetworkBridgeCalls : public engine::Component {
public:
    // The calls of the adapter, on the main thread; without a proxy they do
    // nothing and the shows answer false.
    void Initialize() {
        if (auto& p = proxyRef()) p->Initialize();
    }
    void addTestDevice(const PluginText& deviceId) {
        if (auto& p = proxyRef()) p->addTestDevice(deviceId);
    }
    void setTestMode(bool isTestMode) {
        if (auto& p = proxyRef()) p->setTestMode(isTestMode);
    }
    void setBannerPos(int pos, int width, float dxCenter) {
        if (auto& p = proxyRef()) p->setBannerPos(pos, width, dxCenter);
    }
    void showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
        if (auto& p = proxyRef()) p->showBanner(adsId, pos, width, orien, iPad, dxCenter);
    }
    void hideBanner() {
        if (auto& p = proxyRef()) p->hideBanner();
    }
    void clearCurrFull() {
        if (auto& p = proxyRef()) p->clearCurrFull();
    }
    void loadFull(const PluginText& adsId) {
        if (auto& p = proxyRef()) p->loadFull(adsId);
    }
    bool showFull() {
        auto& p = proxyRef();
        return p ? p->showFull() : false;
    }
    void clearCurrGift() {
        if (auto& p = proxyRef()) p->clearCurrGift();
    }
    void loadGift(const PluginText& adsId) {
        if (auto& p = proxyRef()) p->loadGift(adsId);
    }
    bool showGift() {
        auto& p = proxyRef();
        return p ? p->showGift() : false;
    }

protected:
    // The bridge's proxy, none when the plugin object could not be made.
    virtual std::shared_ptr<AdsMyNetworkIF>& proxyRef() = 0;
};

template <typename Self>
class AdsMyNetworkBridge : public AdsMyNetworkBridgeCalls {
public:
    // The live bridge (null when none was made or it was destroyed).
    static Self* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }

    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics() {
        instance_.Reset();
        onBNLoaded.Clear();
        onBNLoadFail.Clear();
        onBNClose.Clear();
        onBNOpen.Clear();
        onBNClick.Clear();
        onBNImpression.Clear();
        onBNPaid.Clear();
        onInterstitialLoaded.Clear();
        onInterstitialLoadFail.Clear();
        onInterstitialFailedToShow.Clear();
        onInterstitialShowed.Clear();
        onInterstitialClick.Clear();
        onInterstitialDismissed.Clear();
        onInterstitialImpresstion.Clear();
        onInterstitialPaid.Clear();
        onRewardLoaded.Clear();
        onRewardLoadFail.Clear();
        onRewardFailedToShow.Clear();
        onRewardShowed.Clear();
        onRewardClick.Clear();
        onRewardDismissed.Clear();
        onRewardImpresstion.Clear();
        onRewardReward.Clear();
        onRewardPaid.Clear();
    }

    // The plugin's callbacks. They use the class-wide events alone.
    static void onBannerLoaded() { plugin_events::Queue(onBNLoaded); }
    static void onBannerLoadFail(const PluginText& err) { plugin_events::Queue(onBNLoadFail, err); }
    static void onBannerClose() { plugin_events::Queue(onBNClose); }
    static void onBannerOpen() { plugin_events::Queue(onBNOpen); }
    static void onBannerClick() {
        if constexpr (Self::kBannerClickAtOnce) {
            plugin_events::Direct(onBNClick);
        } else {
            plugin_events::Queue(onBNClick);
        }
    }
    static void onBannerImpression() { plugin_events::Queue(onBNImpression); }
    static void onBannerPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
        plugin_events::Queue(onBNPaid, precisionType, currencyCode, valueMicros);
    }
    static void onFullLoaded() { plugin_events::Queue(onInterstitialLoaded); }
    static void onFullLoadFail(const PluginText& err) { plugin_events::Queue(onInterstitialLoadFail, err); }
    static void onFullFailedToShow(const PluginText& err) { plugin_events::Queue(onInterstitialFailedToShow, err); }
    static void onFullShowed() { plugin_events::Queue(onInterstitialShowed); }
    static void onFullClick() { plugin_events::Direct(onInterstitialClick); }
    static void onFullDismissed() { plugin_events::Queue(onInterstitialDismissed); }
    static void onFullImpresstion() { plugin_events::Queue(onInterstitialImpresstion); }
    static void onFullPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
        plugin_events::Queue(onInterstitialPaid, precisionType, currencyCode, valueMicros);
    }
    static void onGiftLoaded() { plugin_events::Queue(onRewardLoaded); }
    static void onGiftLoadFail(const PluginText& err) { plugin_events::Queue(onRewardLoadFail, err); }
    static void onGiftFailedToShow(const PluginText& err) { plugin_events::Queue(onRewardFailedToShow, err); }
    static void onGiftShowed() { plugin_events::Queue(onRewardShowed); }
    static void onGiftClick() { plugin_events::Direct(onRewardClick); }
    static void onGiftDismissed() { plugin_events::Queue(onRewardDismissed); }
    static void onGiftImpresstion() { plugin_events::Queue(onRewardImpresstion); }
    static void onGiftReward() { plugin_events::Queue(onRewardReward); }
    static void onGiftPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
        plugin_events::Queue(onRewardPaid, precisionType, currencyCode, valueMicros);
    }

    // Receivers of the named messages of native code, addressed to kObjectName.
    // The paid messages carry nothing the program reads.
    static void iOSCBBannerLoaded(const std::string&) { onBannerLoaded(); }
    static void iOSCBBannerLoadFail(const std::string& err) { onBannerLoadFail(PluginText(err)); }
    static void iOSCBBannerClose(const std::string&) { onBannerClose(); }
    static void iOSCBBannerOpen(const std::string&) { onBannerOpen(); }
    static void iOSCBBannerClick(const std::string&) { onBannerClick(); }
    static void iOSCBBannerImpression(const std::string&) { onBannerImpression(); }
    static void iOSCBBannerPaid(const std::string&) {}
    static void iOSCBFullLoaded(const std::string&) { onFullLoaded(); }
    static void iOSCBonFullLoadFail(const std::string& err) { onFullLoadFail(PluginText(err)); }
    static void iOSCBFullFailedToShow(const std::string& err) { onFullFailedToShow(PluginText(err)); }
    static void iOSCBFullShowed(const std::string&) { onFullShowed(); }
    static void iOSCBFullDismissed(const std::string&) { onFullDismissed(); }
    static void iOSCBFullImpresstion(const std::string&) { onFullImpresstion(); }
    static void iOSCBFullPaid(const std::string&) {}
    static void iOSCBGiftLoaded(const std::string&) { onGiftLoaded(); }
    static void iOSCBGiftLoadFail(const std::string& err) { onGiftLoadFail(PluginText(err)); }
    static void iOSCBGiftFailedToShow(const std::string& err) { onGiftFailedToShow(PluginText(err)); }
    static void iOSCBGiftShowed(const std::string&) { onGiftShowed(); }
    static void iOSCBGiftDismissed(const std::string&) { onGiftDismissed(); }
    static void iOSCBGiftImpresstion(const std::string&) { onGiftImpresstion(); }
    static void iOSCBGiftReward(const std::string&) { onGiftReward(); }
    static void iOSCBGiftPaid(const std::string&) {}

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

protected:
    void Awake() override {
        if (!instance_.Claim(static_cast<Self*>(this))) return;
        gameObject()->set_name(Self::kObjectName);
        using platform::android::NativeMessageRouter;
        using Receiver = void (*)(const std::string&);
        struct Named {
            const char* name;
            Receiver receiver;
        };
        static constexpr Named kReceivers[] = {
            {"iOSCBBannerLoaded", &iOSCBBannerLoaded},
            {"iOSCBBannerLoadFail", &iOSCBBannerLoadFail},
            {"iOSCBBannerClose", &iOSCBBannerClose},
            {"iOSCBBannerOpen", &iOSCBBannerOpen},
            {"iOSCBBannerClick", &iOSCBBannerClick},
            {"iOSCBBannerImpression", &iOSCBBannerImpression},
            {"iOSCBBannerPaid", &iOSCBBannerPaid},
            {"iOSCBFullLoaded", &iOSCBFullLoaded},
            {"iOSCBonFullLoadFail", &iOSCBonFullLoadFail},
            {"iOSCBFullFailedToShow", &iOSCBFullFailedToShow},
            {"iOSCBFullShowed", &iOSCBFullShowed},
            {"iOSCBFullDismissed", &iOSCBFullDismissed},
            {"iOSCBFullImpresstion", &iOSCBFullImpresstion},
            {"iOSCBFullPaid", &iOSCBFullPaid},
            {"iOSCBGiftLoaded", &iOSCBGiftLoaded},
            {"iOSCBGiftLoadFail", &iOSCBGiftLoadFail},
            {"iOSCBGiftFailedToShow", &iOSCBGiftFailedToShow},
            {"iOSCBGiftShowed", &iOSCBGiftShowed},
            {"iOSCBGiftDismissed", &iOSCBGiftDismissed},
            {"iOSCBGiftImpresstion", &iOSCBGiftImpresstion},
            {"iOSCBGiftReward", &iOSCBGiftReward},
            {"iOSCBGiftPaid", &iOSCBGiftPaid},
        };
        for (const Named& r : kReceivers) {
            receivers_.push_back(NativeMessageRouter::Register(Self::kObjectName, r.name, r.receiver));
        }
        // A plugin object that cannot be made leaves the bridge live without a
        // proxy: the start of the scene goes on.
        try {
            proxyRef() = Self::MakeProxy();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("travok: ") + Self::kObjectName + " has no plugin object: " + e.what());
        }
    }

    void OnDestroy() override {
        for (auto token : receivers_) platform::android::NativeMessageRouter::Unregister(token);
        receivers_.clear();
    }

    std::shared_ptr<AdsMyNetworkIF>& proxyRef() override { return Self::ProxyOf(*static_cast<Self*>(this)); }

private:

    static inline BridgeInstance<Self> instance_;
    std::vector<platform::android::NativeMessageRouter::Token> receivers_;
};

} // namespace zentrik::sdk
