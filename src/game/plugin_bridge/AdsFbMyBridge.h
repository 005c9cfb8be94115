#pragma once
// The Meta native bridge: the Meta adapter's calls go to the plugin's Meta
// object through its proxy, and the object's answers (native full-screen,
// code 3, and native-icon full-screen, code 30) come back as class-wide
// events: queued to the main thread when they have a handler, the clicks at
// once on the plugin's thread. The FinishShow events are never raised.
// The first bridge created is the live one; later ones stay inert.

#include <memory>

#include "engine/core/Component.h"
#include "plugin_bridge/AdsFbMyIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsFbMyBridge : public engine::Component {
    COMPONENT(zentrik::sdk, AdsFbMyBridge)
public:
    static constexpr const char* kObjectName = "AdsFbMyBridge";

    // The live bridge (null when none was made or it was destroyed).
    static AdsFbMyBridge* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }
    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics();

    // The calls of the adapter, on the main thread.
    void Initialize();
    void setLog(bool isLog);
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse);
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient);
    bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick);
    void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient);
    bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick);
    void setTestDevices(const PluginText& testDevices);

    // The plugin's callbacks. They use the class-wide events alone.
    static void onNtFullLoaded(const PluginText& placement, const PluginText& adsId);
    static void onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtFullShowed(const PluginText& placement, const PluginText& adsId);
    static void onNtFullClick(const PluginText& placement, const PluginText& adsId);
    static void onNtFullImpresstion(const PluginText& placement, const PluginText& adsId);
    static void onNtFullDismissed(const PluginText& placement, const PluginText& adsId);
    static void onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                             int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onNtIcFullLoaded(const PluginText& placement, const PluginText& adsId);
    static void onNtIcFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtIcFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtIcFullShowed(const PluginText& placement, const PluginText& adsId);
    static void onNtIcFullClick(const PluginText& placement, const PluginText& adsId);
    static void onNtIcFullImpresstion(const PluginText& placement, const PluginText& adsId);
    static void onNtIcFullDismissed(const PluginText& placement, const PluginText& adsId);
    static void onNtIcFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                               int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);

    static inline engine::SharedEvent<PluginText, PluginText> onNativeFullLoaded;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullLoadFail;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullFailedToShow;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeFullShowed;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeFullClick;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeFullImpresstion;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeFullDismissed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeFullFinishShow; // never raised
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, int, PluginText, std::int64_t>
        onNativeFullPaid;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeIcFullLoaded;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeIcFullLoadFail;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeIcFullFailedToShow;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeIcFullShowed;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeIcFullClick;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeIcFullImpresstion;
    static inline engine::SharedEvent<PluginText, PluginText> onNativeIcFullDismissed;
    static inline engine::SharedEvent<PluginText, PluginText, PluginText> onNativeIcFullFinishShow; // never raised
    static inline engine::SharedEvent<PluginText, PluginText, PluginText, int, PluginText, std::int64_t>
        onNativeIcFullPaid;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsFbMyIF> adsFbIF;

protected:
    void Awake() override;

private:
    static inline BridgeInstance<AdsFbMyBridge> instance_;
};

} // namespace zentrik::sdk
