#pragma once
// The MAX bridge stands ready: it builds no proxy, so its operations send
// nothing and its shows answer false. Its entry points work as the Meta
// bridge's: queued to the main thread when the event has a handler, the
// clicks at once. The first bridge created is the live one.

#include <memory>

#include "engine/core/Component.h"
#include "plugin_bridge/AdsMaxMyIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsMaxMyBridge : public engine::Component {
    COMPONENT(zentrik::sdk, AdsMaxMyBridge)
public:
    static constexpr const char* kObjectName = "AdsMaxMyBridge";

    // The live bridge (null when none was made or it was destroyed).
    static AdsMaxMyBridge* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }
    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics();

    // The calls of the adapter, on the main thread.
    void Initialize();
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    void loadOpenAd(const PluginText& placement, const PluginText& adsId);
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient);
    bool showOpenAd(const PluginText& placement);
    bool showNativeFull(const PluginText& placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick);
    void setTestDevices(const PluginText& testDevices);

    // The plugin's callbacks. They use the class-wide events alone.
    static void onOpenLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onOpenLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onOpenFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                                   const PluginText& err);
    static void onOpenShowed(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onOpenClick(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onOpenImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onOpenDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onOpenPaid(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                           const PluginText& format, const PluginText& adPlacement, const PluginText& netPlacement,
                           double value);
    static void onNtFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                                     const PluginText& err);
    static void onNtFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onNtFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onNtFullImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onNtFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& netName);
    static void onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                             const PluginText& format, const PluginText& adPlacement, const PluginText& netPlacement,
                             double value);

    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdLoaded;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdLoadFail;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, PluginText> onOpenAdFailedToShow;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdShowed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdClick;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdImpresstion;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onOpenAdDismissed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, PluginText, PluginText, PluginText, double>
        onOpenAdPaid;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullLoaded;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullLoadFail;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, PluginText> onNativeFullFailedToShow;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullShowed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullClick;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullImpresstion;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullDismissed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullFinishShow; // never raised
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, PluginText, PluginText, PluginText, double>
        onNativeFullPaid;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsMaxMyIF> adsMaxIF;

protected:
    void Awake() override;

private:
    static inline BridgeInstance<AdsMaxMyBridge> instance_;
};

} // namespace zentrik::sdk
