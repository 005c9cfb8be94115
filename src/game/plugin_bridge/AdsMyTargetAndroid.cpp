/*
 * Joins the game to the Java myTarget object in both directions. Calls going out are passed
 * straight to the Java object held in adsMyTarget, under the same names and with the arguments in
 * the same order. Callbacks coming in are matched by the table the constructor fills, and each one
 * is handed to a static function of AdsMyTargetBridge, or dropped when no bridge is live. No ad
 * state is kept here, so what is loaded or showing is known to the Java side and the bridge.
 * Create must run before any outgoing call, because it fills adsMyTarget.
 */
#include "plugin_bridge/AdsMyTargetAndroid.h"

#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

// Registers one handler per callback of the Java interface. The handlers capture nothing, so they
// hold no reference to this proxy and never touch adsMyTarget; a callback that arrives while the
// Java object is still being built therefore does not depend on that field.
AdsMyTargetAndroid::AdsMyTargetAndroid() : AndroidJavaProxy(IFAdsMyTargetName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsMyTargetBridge;
    using Args = std::vector<JValue>;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType J = platform::android::JType::Long;
    // The letter is local shorthand: in JNI signatures S means short, while here it stands for a
    // Java string.
    constexpr platform::android::JType S = platform::android::JType::String;
    // Live() is tested on each call, not once at registration, so the result follows the bridge's
    // state at that moment. The empty JValue is returned on both paths, as the callback has no
    // result to give.
    DeclareMethod("onBannerLoaded", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerLoaded();
        return JValue();
    });
    // The declared list promises one string, which is what makes reading a[0] valid; the list and
    // the reads have to change together.
    DeclareMethod("onBannerLoadFail", {S}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerLoadFail(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onBannerClose", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerClose();
        return JValue();
    });
    DeclareMethod("onBannerOpen", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerOpen();
        return JValue();
    });
    DeclareMethod("onBannerClick", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerClick();
        return JValue();
    });
    DeclareMethod("onBannerImpression", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerImpression();
        return JValue();
    });
    // The Java name ends in Event but the bridge function does not. The arguments keep their order
    // and width: a call with 1, "abc" and 5000000000 reaches onBannerPaid with the same three
    // values, the last read as a long because it would not fit in an int.
    DeclareMethod("onBannerPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onBannerPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
    DeclareMethod("onFullLoaded", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullLoaded();
        return JValue();
    });
    DeclareMethod("onFullLoadFail", {S}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullLoadFail(a[0].AsString());
        return JValue();
    });
    // Separate from onFullLoadFail, so the bridge can tell an ad that never loaded from one that
    // could not be shown.
    DeclareMethod("onFullFailedToShow", {S}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullFailedToShow(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onFullShowed", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullShowed();
        return JValue();
    });
    DeclareMethod("onFullClick", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullClick();
        return JValue();
    });
    DeclareMethod("onFullDismissed", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullDismissed();
        return JValue();
    });
    // The spelling is part of the name the callback is matched by, so correcting this string alone
    // would break the match with the Java side.
    DeclareMethod("onFullImpresstion", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullImpresstion();
        return JValue();
    });
    DeclareMethod("onFullPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onFullPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
    DeclareMethod("onGiftLoaded", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftLoaded();
        return JValue();
    });
    DeclareMethod("onGiftLoadFail", {S}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftLoadFail(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onGiftFailedToShow", {S}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftFailedToShow(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onGiftShowed", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftShowed();
        return JValue();
    });
    DeclareMethod("onGiftClick", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftClick();
        return JValue();
    });
    DeclareMethod("onGiftDismissed", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftDismissed();
        return JValue();
    });
    DeclareMethod("onGiftImpresstion", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftImpresstion();
        return JValue();
    });
    // Carries no arguments, and it is forwarded apart from onGiftDismissed; nothing here fixes
    // which of the two comes first.
    DeclareMethod("onGiftReward", {}, [](const Args&) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftReward();
        return JValue();
    });
    DeclareMethod("onGiftPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyTargetBridge::Live()) return JValue();
        AdsMyTargetBridge::onGiftPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
}

// The constructor is private, which std::make_shared cannot reach, hence the plain new. The proxy
// must already be owned by a shared_ptr when MakePluginObject runs, since it is passed along as
// the listener. If that call raises, adsMyTarget is not assigned, the local reference is released
// and the caller gets the exception instead of a half-built proxy.
std::shared_ptr<AdsMyTargetAndroid> AdsMyTargetAndroid::Create() {
    std::shared_ptr<AdsMyTargetAndroid> proxy(new AdsMyTargetAndroid());
    proxy->adsMyTarget = zentrik::sdk::MakePluginObject(AdsMyTargetName, proxy);
    return proxy;
}

void AdsMyTargetAndroid::Initialize() { adsMyTarget.Call("Initialize"); }
void AdsMyTargetAndroid::addTestDevice(const PluginText& deviceId) { adsMyTarget.Call("addTestDevice", deviceId); }
void AdsMyTargetAndroid::setTestMode(bool isTestMode) { adsMyTarget.Call("setTestMode", isTestMode); }
// The argument types take part in finding the Java method, so two ints and a float must stay as
// they are; a double for dxCenter would ask for a different signature.
void AdsMyTargetAndroid::setBannerPos(int pos, int width, float dxCenter) {
    adsMyTarget.Call("setBannerPos", pos, width, dxCenter);
}
// Takes the three values of setBannerPos too, but orien and iPad sit between width and dxCenter,
// so the order differs from a simple extension of that call.
void AdsMyTargetAndroid::showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
    adsMyTarget.Call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
}
void AdsMyTargetAndroid::hideBanner() { adsMyTarget.Call("hideBanner"); }
void AdsMyTargetAndroid::clearCurrFull() { adsMyTarget.Call("clearCurrFull"); }
// Returns no result; the outcome is reported through onFullLoaded or onFullLoadFail.
void AdsMyTargetAndroid::loadFull(const PluginText& adsId) { adsMyTarget.Call("loadFull", adsId); }
// The bool is the Java method's own return value, passed on unchanged, while the showing itself is
// reported by the onFull callbacks.
bool AdsMyTargetAndroid::showFull() { return adsMyTarget.Call<bool>("showFull"); }
void AdsMyTargetAndroid::clearCurrGift() { adsMyTarget.Call("clearCurrGift"); }
void AdsMyTargetAndroid::loadGift(const PluginText& adsId) { adsMyTarget.Call("loadGift", adsId); }
bool AdsMyTargetAndroid::showGift() { return adsMyTarget.Call<bool>("showGift"); }

} // namespace zentrik::plugin::Android
