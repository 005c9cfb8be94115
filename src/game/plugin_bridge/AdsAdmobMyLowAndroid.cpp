#include "plugin_bridge/AdsAdmobMyLowAndroid.h"

#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

AdsAdmobMyLowAndroid::AdsAdmobMyLowAndroid() : AndroidJavaProxy(IFAdsAdmobMyName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsAdmobMyLowBridge;
    using Args = std::vector<JValue>;
    constexpr platform::android::JType S = platform::android::JType::String;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType J = platform::android::JType::Long;
    constexpr int kFullCode = 4; // the interstitial
    DeclareMethod("onLoaded", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode) AdsAdmobMyLowBridge::onFullLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onLoadFail", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode) AdsAdmobMyLowBridge::onFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onShowFail", {I, S, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode)
            AdsAdmobMyLowBridge::onFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
        return JValue();
    });
    DeclareMethod("onShowed", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode) AdsAdmobMyLowBridge::onFullShowed(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onImpresstion", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode)
            AdsAdmobMyLowBridge::onFullImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onClick", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode) AdsAdmobMyLowBridge::onFullClick(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onDismissed", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode) AdsAdmobMyLowBridge::onFullDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString());
        return JValue();
    });
    DeclareMethod("onRewarded", {I, S, S, S}, [](const Args& a) { return JValue(); });
    DeclareMethod("onPaidEvent", {I, S, S, S, I, S, J}, [](const Args& a) {
        if (!AdsAdmobMyLowBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        if (code == kFullCode)
            AdsAdmobMyLowBridge::onFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                            a[5].AsString(), a[6].AsLong());
        return JValue();
    });
    DeclareMethod("onDesTroyAd", {I, S, S}, [](const Args& a) { return JValue(); });
}

std::shared_ptr<AdsAdmobMyLowAndroid> AdsAdmobMyLowAndroid::Create() {
    std::shared_ptr<AdsAdmobMyLowAndroid> proxy(new AdsAdmobMyLowAndroid());
    proxy->adsAdmobMy = zentrik::sdk::MakePluginObject(AdsAdmobMyName, proxy);
    return proxy;
}

void AdsAdmobMyLowAndroid::Initialize() { adsAdmobMy.Call("Initialize"); }
void AdsAdmobMyLowAndroid::targetingAdContent([[maybe_unused]] bool isChild, [[maybe_unused]] bool isUnderAgeConsent,
                                              [[maybe_unused]] int rating) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setLog(bool isLog) { adsAdmobMy.Call("setLog", isLog); }
void AdsAdmobMyLowAndroid::loadOpenAd(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadOpenAd", placement, adsId);
}
bool AdsAdmobMyLowAndroid::showOpenAd(const PluginText& placement, [[maybe_unused]] int timeDelay) {
    return adsAdmobMy.Call<bool>("showOpenAd", placement);
}
bool AdsAdmobMyLowAndroid::showBanner(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                                      float dxCenter) {
    return adsAdmobMy.Call<bool>("showBanner", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyLowAndroid::loadBanner(const PluginText& placement, const PluginText& adsId, bool iPad) {
    adsAdmobMy.Call("loadBanner", placement, adsId, iPad);
}
void AdsAdmobMyLowAndroid::hideBanner() { adsAdmobMy.Call("hideBanner"); }
void AdsAdmobMyLowAndroid::destroyBanner() { adsAdmobMy.Call("destroyBanner"); }
bool AdsAdmobMyLowAndroid::showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                                        float dxCenter) {
    return adsAdmobMy.Call<bool>("showBannerCl", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyLowAndroid::loadBannerCl(const PluginText& placement, const PluginText& adsId, bool iPad) {
    adsAdmobMy.Call("loadBannerCl", placement, adsId, iPad);
}
void AdsAdmobMyLowAndroid::hideBannerCl() { adsAdmobMy.Call("hideBannerCl"); }
void AdsAdmobMyLowAndroid::destroyBannerCl() { adsAdmobMy.Call("destroyBannerCl"); }
bool AdsAdmobMyLowAndroid::showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter,
                                          float dyVertical) {
    return adsAdmobMy.Call<bool>("showBannerRect", placement, pos, width, maxH, dxCenter, dyVertical);
}
void AdsAdmobMyLowAndroid::loadBannerRect(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadBannerRect", placement, adsId);
}
void AdsAdmobMyLowAndroid::hideBannerRect() { adsAdmobMy.Call("hideBannerRect"); }
void AdsAdmobMyLowAndroid::destroyBannerRect() { adsAdmobMy.Call("destroyBannerRect"); }
bool AdsAdmobMyLowAndroid::showBnNt([[maybe_unused]] const PluginText& placement, [[maybe_unused]] int pos,
                                    [[maybe_unused]] int width, [[maybe_unused]] int maxH, [[maybe_unused]] int orien,
                                    [[maybe_unused]] bool iPad, [[maybe_unused]] float dxCenter,
                                    [[maybe_unused]] float dyVertical, [[maybe_unused]] int trefresh) {
    return false;
}
void AdsAdmobMyLowAndroid::loadBnNt([[maybe_unused]] const PluginText& placement,
                                    [[maybe_unused]] const PluginText& adsId, [[maybe_unused]] bool iPad) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::hideBnNt() {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::destroyBnNt() {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient) {
    adsAdmobMy.Call("loadNativeCl", placement, adsId, orient);
}
bool AdsAdmobMyLowAndroid::showNativeCl(const PluginText& placement, int pos, int width, float dxCenter,
                                        bool isHideBtClose, bool isLouWhenick) {
    return adsAdmobMy.Call<bool>("showNativeCl", placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
}
void AdsAdmobMyLowAndroid::hideNativeCl() { adsAdmobMy.Call("hideNativeCl"); }
bool AdsAdmobMyLowAndroid::showRectNt([[maybe_unused]] const PluginText& placement, [[maybe_unused]] int pos,
                                      [[maybe_unused]] int orient, [[maybe_unused]] float width,
                                      [[maybe_unused]] float height, [[maybe_unused]] float dx,
                                      [[maybe_unused]] float dy) {
    return false;
}
void AdsAdmobMyLowAndroid::loadRectNt([[maybe_unused]] const PluginText& placement,
                                      [[maybe_unused]] const PluginText& adsId) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::hideRectNt() {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setCfNtFull([[maybe_unused]] int v1, [[maybe_unused]] int v2, [[maybe_unused]] int v3,
                                       [[maybe_unused]] int v4, [[maybe_unused]] int v5, [[maybe_unused]] int v6) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setCfNtdayClick([[maybe_unused]] const PluginText& cfdayclick) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setCfNtFullFbExcluse([[maybe_unused]] int rows, [[maybe_unused]] int columns,
                                                [[maybe_unused]] const PluginText& areaExcluse) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setCfNtCl([[maybe_unused]] int v1, [[maybe_unused]] int v2, [[maybe_unused]] int v3,
                                     [[maybe_unused]] int v4) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setCfNtClFbExcluse([[maybe_unused]] int rows, [[maybe_unused]] int columns,
                                              [[maybe_unused]] const PluginText& areaExcluse,
                                              [[maybe_unused]] int levelFlick) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::setTypeBnnt([[maybe_unused]] bool isShowMedia) {
    // The low-floor object serves interstitials alone.
}
void AdsAdmobMyLowAndroid::loadNativeFull(const PluginText& placement, const PluginText& adsId,
                                          [[maybe_unused]] int orient) {
    adsAdmobMy.Call("loadNativeFull", placement, adsId);
}
bool AdsAdmobMyLowAndroid::showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                          [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsAdmobMy.Call<bool>("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
}
void AdsAdmobMyLowAndroid::loadNativeIcFull(const PluginText& placement, const PluginText& adsId,
                                            [[maybe_unused]] int orient) {
    adsAdmobMy.Call("loadNativeIcFull", placement, adsId);
}
bool AdsAdmobMyLowAndroid::showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose,
                                            int timeDelay, [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsAdmobMy.Call<bool>("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
}
void AdsAdmobMyLowAndroid::clearCurrFull(const PluginText& placement) { adsAdmobMy.Call("clearCurrFull", placement); }
void AdsAdmobMyLowAndroid::loadFull(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadFull", placement, adsId);
}
bool AdsAdmobMyLowAndroid::showFull(const PluginText& placement, int timeDelay) {
    return adsAdmobMy.Call<bool>("showFull", placement, timeDelay);
}
void AdsAdmobMyLowAndroid::loadFullRwInter([[maybe_unused]] const PluginText& placement,
                                           [[maybe_unused]] const PluginText& adsId) {
    // The low-floor object serves interstitials alone.
}
bool AdsAdmobMyLowAndroid::showFullRwInter([[maybe_unused]] const PluginText& placement,
                                           [[maybe_unused]] int timeDelay) {
    return false;
}
void AdsAdmobMyLowAndroid::loadFullRwRw([[maybe_unused]] const PluginText& placement,
                                        [[maybe_unused]] const PluginText& adsId) {
    // The low-floor object serves interstitials alone.
}
bool AdsAdmobMyLowAndroid::showFullRwRw([[maybe_unused]] const PluginText& placement, [[maybe_unused]] int timeDelay) {
    return false;
}
void AdsAdmobMyLowAndroid::clearCurrGift(const PluginText& placement) { adsAdmobMy.Call("clearCurrGift", placement); }
void AdsAdmobMyLowAndroid::loadGift(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadGift", placement, adsId);
}
bool AdsAdmobMyLowAndroid::showGift(const PluginText& placement) {
    return adsAdmobMy.Call<bool>("showGift", placement);
}

} // namespace zentrik::plugin::Android
