#pragma once
// The low-floor AdMob proxy: a second AdMob object of the plugin of its own,
// for interstitials alone. The operations of the other formats and the
// settings make no Java call (shows answer false); the plugin's callbacks
// with the interstitial code (4) reach the low-floor bridge, all others are
// dropped.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/AdsAdmobMyIF.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

class AdsAdmobMyLowAndroid : public platform::android::AndroidJavaProxy, public zentrik::sdk::AdsAdmobMyIF {
public:
    static constexpr const char* AdsAdmobMyName = "zentrik.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr const char* IFAdsAdmobMyName = "zentrik.plugin.myads.adsmob.IFAdsAdmobMy";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsAdmobMyLowAndroid> Create();

    void Initialize() override;
    void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) override;
    void setLog(bool isLog) override;
    void loadOpenAd(const PluginText& placement, const PluginText& adsId) override;
    bool showOpenAd(const PluginText& placement, int timeDelay) override;
    bool showBanner(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                    float dxCenter) override;
    void loadBanner(const PluginText& placement, const PluginText& adsId, bool iPad) override;
    void hideBanner() override;
    void destroyBanner() override;
    bool showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                      float dxCenter) override;
    void loadBannerCl(const PluginText& placement, const PluginText& adsId, bool iPad) override;
    void hideBannerCl() override;
    void destroyBannerCl() override;
    bool showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical) override;
    void loadBannerRect(const PluginText& placement, const PluginText& adsId) override;
    void hideBannerRect() override;
    void destroyBannerRect() override;
    bool showBnNt(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter,
                  float dyVertical, int trefresh) override;
    void loadBnNt(const PluginText& placement, const PluginText& adsId, bool iPad) override;
    void hideBnNt() override;
    void destroyBnNt() override;
    void loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeCl(const PluginText& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                      bool isLouWhenick) override;
    void hideNativeCl() override;
    bool showRectNt(const PluginText& placement, int pos, int orient, float width, float height, float dx,
                    float dy) override;
    void loadRectNt(const PluginText& placement, const PluginText& adsId) override;
    void hideRectNt() override;
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void setCfNtdayClick(const PluginText& cfdayclick) override;
    void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) override;
    void setCfNtCl(int v1, int v2, int v3, int v4) override;
    void setCfNtClFbExcluse(int rows, int columns, const PluginText& areaExcluse, int levelFlick) override;
    void setTypeBnnt(bool isShowMedia) override;
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;
    void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick) override;
    void clearCurrFull(const PluginText& placement) override;
    void loadFull(const PluginText& placement, const PluginText& adsId) override;
    bool showFull(const PluginText& placement, int timeDelay) override;
    void loadFullRwInter(const PluginText& placement, const PluginText& adsId) override;
    bool showFullRwInter(const PluginText& placement, int timeDelay) override;
    void loadFullRwRw(const PluginText& placement, const PluginText& adsId) override;
    bool showFullRwRw(const PluginText& placement, int timeDelay) override;
    void clearCurrGift(const PluginText& placement) override;
    void loadGift(const PluginText& placement, const PluginText& adsId) override;
    bool showGift(const PluginText& placement) override;

    platform::android::AndroidJavaObject adsAdmobMy;

private:
    AdsAdmobMyLowAndroid();
};

} // namespace zentrik::plugin::Android
