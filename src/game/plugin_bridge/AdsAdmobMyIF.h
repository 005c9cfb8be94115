#pragma once
// The operations of the plugin's AdMob object as the program calls them.
// Texts go to the plugin as Java Strings (a null text as null), flags as
// boolean, integers as int, numbers as float.

#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsAdmobMyIF {
public:
    virtual ~AdsAdmobMyIF() = default;

    virtual void Initialize() = 0;
    virtual void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) = 0;
    virtual void setLog(bool isLog) = 0;
    virtual void loadOpenAd(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showOpenAd(const PluginText& placement, int timeDelay) = 0;
    virtual bool showBanner(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                            float dxCenter) = 0;
    virtual void loadBanner(const PluginText& placement, const PluginText& adsId, bool iPad) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual bool showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                              float dxCenter) = 0;
    virtual void loadBannerCl(const PluginText& placement, const PluginText& adsId, bool iPad) = 0;
    virtual void hideBannerCl() = 0;
    virtual void destroyBannerCl() = 0;
    virtual bool showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical) = 0;
    virtual void loadBannerRect(const PluginText& placement, const PluginText& adsId) = 0;
    virtual void hideBannerRect() = 0;
    virtual void destroyBannerRect() = 0;
    virtual bool showBnNt(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                          float dxCenter, float dyVertical, int trefresh) = 0;
    virtual void loadBnNt(const PluginText& placement, const PluginText& adsId, bool iPad) = 0;
    virtual void hideBnNt() = 0;
    virtual void destroyBnNt() = 0;
    virtual void loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeCl(const PluginText& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                              bool isLouWhenick) = 0;
    virtual void hideNativeCl() = 0;
    virtual bool showRectNt(const PluginText& placement, int pos, int orient, float width, float height, float dx,
                            float dy) = 0;
    virtual void loadRectNt(const PluginText& placement, const PluginText& adsId) = 0;
    virtual void hideRectNt() = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void setCfNtdayClick(const PluginText& cfdayclick) = 0;
    virtual void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) = 0;
    virtual void setCfNtCl(int v1, int v2, int v3, int v4) = 0;
    virtual void setCfNtClFbExcluse(int rows, int columns, const PluginText& areaExcluse, int levelFlick) = 0;
    virtual void setTypeBnnt(bool isShowMedia) = 0;
    virtual void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
    virtual void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                  bool isAutoCloseWhenClick) = 0;
    virtual void clearCurrFull(const PluginText& placement) = 0;
    virtual void loadFull(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showFull(const PluginText& placement, int timeDelay) = 0;
    virtual void loadFullRwInter(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showFullRwInter(const PluginText& placement, int timeDelay) = 0;
    virtual void loadFullRwRw(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showFullRwRw(const PluginText& placement, int timeDelay) = 0;
    virtual void clearCurrGift(const PluginText& placement) = 0;
    virtual void loadGift(const PluginText& placement, const PluginText& adsId) = 0;
    virtual bool showGift(const PluginText& placement) = 0;
};

} // namespace zentrik::sdk
