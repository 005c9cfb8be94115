#pragma once
// The operations of a plugin ad object that serves one banner, one
// interstitial and one rewarded ad at a time (the myTarget and Yandex
// objects), as the program calls them.

#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsMyNetworkIF {
public:
    virtual ~AdsMyNetworkIF() = default;

    virtual void Initialize() = 0;
    virtual void addTestDevice(const PluginText& deviceId) = 0;
    virtual void setTestMode(bool isTestMode) = 0;
    virtual void setBannerPos(int pos, int width, float dxCenter) = 0;
    virtual void showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) = 0;
    virtual void hideBanner() = 0;
    virtual void clearCurrFull() = 0;
    virtual void loadFull(const PluginText& adsId) = 0;
    virtual bool showFull() = 0;
    virtual void clearCurrGift() = 0;
    virtual void loadGift(const PluginText& adsId) = 0;
    virtual bool showGift() = 0;
};

} // namespace zentrik::sdk
