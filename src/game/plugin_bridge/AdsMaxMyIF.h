#pragma once
// The operations of the plugin's MAX object (app-open and native
// full-screen ads) as the program would call them.

#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsMaxMyIF {
public:
    virtual ~AdsMaxMyIF() = default;

    virtual void Initialize() = 0;
    virtual void loadOpenAd(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showOpenAd(const PluginText& placement, int timeDelay) = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeFull(const PluginText& placement, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
};

} // namespace zentrik::sdk
