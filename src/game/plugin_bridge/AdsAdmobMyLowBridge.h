#pragma once
// The low-floor AdMob bridge: the low-floor interstitial adapter's calls go
// to a second AdMob object of the plugin through its own proxy, and that
// object's interstitial answers come back as this class's events (queued to
// the main thread, the click at once on the plugin's thread). It is
// independent of the main AdMob bridge: its own object, events and instance.
// The first bridge created is the live one; later ones stay inert.

#include <memory>

#include "engine/core/Component.h"
#include "plugin_bridge/AdsAdmobMyIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsAdmobMyLowBridge : public engine::Component {
    COMPONENT(zentrik::sdk, AdsAdmobMyLowBridge)
public:
    static constexpr const char* kObjectName = "AdsAdmobMyLowBridge";

    // The live bridge (null when none was made or it was destroyed).
    static AdsAdmobMyLowBridge* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }
    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics();

    // The calls of the adapter, on the main thread. Without a plugin object
    // they do nothing and the shows answer false.
    void Initialize();
    void setLog(bool isLog);
    void clearCurrFull(const PluginText& placement);
    void loadFull(const PluginText& placement, const PluginText& adsId);
    bool showFull(const PluginText& placement, int timeDelay);

    // The plugin's callbacks, on its thread. They use the class-wide events
    // alone; the clicks raise at once, the others through the queue.
    static void onFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                   const PluginText& err);
    static void onFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);

    // Interstitial (4).
    static inline AdEvent onInterstitialLoaded;
    static inline AdEvent onInterstitialLoadFail;
    static inline AdFailEvent onInterstitialFailedToShow;
    static inline AdEvent onInterstitialShowed;
    static inline AdEvent onInterstitialClick;
    static inline AdEvent onInterstitialImpresstion;
    static inline AdEvent onInterstitialDismissed;
    static inline AdEvent onInterstitialFinishShow; // never raised
    static inline AdPaidEvent onInterstitialPaid;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsAdmobMyIF> adsAdmobIF;

protected:
    void Awake() override;

private:
    static inline BridgeInstance<AdsAdmobMyLowBridge> instance_;
};

} // namespace zentrik::sdk
