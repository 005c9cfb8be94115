#pragma once
// The myTarget proxy: it owns the plugin's myTarget object, sends each operation
// to it by Java method name and is its listener: each callback (named by
// its format; no code, placement or id) goes to the bridge method of the
// same row while a bridge is live, and is dropped otherwise.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/AdsMyTargetIF.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

class AdsMyTargetAndroid : public platform::android::AndroidJavaProxy, public zentrik::sdk::AdsMyTargetIF {
public:
    static constexpr const char* AdsMyTargetName = "zentrik.plugin.myads.mytarget.AdsMyTarget";
    static constexpr const char* IFAdsMyTargetName = "zentrik.plugin.myads.mytarget.IFAdsMyTarget";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsMyTargetAndroid> Create();

    void Initialize() override;
    void addTestDevice(const PluginText& deviceId) override;
    void setTestMode(bool isTestMode) override;
    void setBannerPos(int pos, int width, float dxCenter) override;
    void showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) override;
    void hideBanner() override;
    void clearCurrFull() override;
    void loadFull(const PluginText& adsId) override;
    bool showFull() override;
    void clearCurrGift() override;
    void loadGift(const PluginText& adsId) override;
    bool showGift() override;

    platform::android::AndroidJavaObject adsMyTarget;

private:
    AdsMyTargetAndroid();
};

} // namespace zentrik::plugin::Android
