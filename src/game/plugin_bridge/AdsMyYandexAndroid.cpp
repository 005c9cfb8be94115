/*
 * Carries calls and callbacks between the game and the Java Yandex object. Outgoing methods are
 * single forwards to adsMyYandex that use the same method names and argument order. Incoming
 * callbacks are looked up in the table built by the constructor and go on to static functions of
 * AdsMyYandexBridge, provided a bridge is live; otherwise they are ignored. Since the handlers
 * reach the bridge through its class and not through this object, the proxy stores nothing but the
 * Java object. Create has to come first, as it is what puts that object in place.
 */
#include "plugin_bridge/AdsMyYandexAndroid.h"

#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

// Declares every callback before Create passes the proxy to the Java object, so the table is
// complete by the time the first call can arrive. The handlers are captureless, which keeps them
// free of any reference back to the proxy.
AdsMyYandexAndroid::AdsMyYandexAndroid() : AndroidJavaProxy(IFAdsMyYandexName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsMyYandexBridge;
    using Args = std::vector<JValue>;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType J = platform::android::JType::Long;
    // Stands for a Java string here, not for the short that S denotes in a JNI signature.
    constexpr platform::android::JType S = platform::android::JType::String;
    // All the handlers follow this pattern: with no live bridge the event is dropped, not stored
    // for later, and either way an empty JValue goes back to Java.
    DeclareMethod("onBannerLoaded", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerLoaded();
        return JValue();
    });
    // The argument is read only after the Live() test, and a[0] exists because the declaration
    // lists exactly one string.
    DeclareMethod("onBannerLoadFail", {S}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerLoadFail(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onBannerClose", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerClose();
        return JValue();
    });
    DeclareMethod("onBannerOpen", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerOpen();
        return JValue();
    });
    // Nothing here switches threads or treats the click specially; the choice between queueing and
    // raising it at once is left to the bridge, where kBannerClickAtOnce is true.
    DeclareMethod("onBannerClick", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerClick();
        return JValue();
    });
    DeclareMethod("onBannerImpression", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerImpression();
        return JValue();
    });
    // The declared types and the accessors have to agree position by position: Int with AsInt,
    // String with AsString, Long with AsLong. A call with 2, "abc" and 7000000000 arrives whole,
    // whereas reading the last value as an int would lose its upper bits.
    DeclareMethod("onBannerPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onBannerPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
    DeclareMethod("onFullLoaded", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullLoaded();
        return JValue();
    });
    DeclareMethod("onFullLoadFail", {S}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullLoadFail(a[0].AsString());
        return JValue();
    });
    // Reports a failure at show time, with its text, and goes to a different bridge function from
    // a load failure.
    DeclareMethod("onFullFailedToShow", {S}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullFailedToShow(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onFullShowed", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullShowed();
        return JValue();
    });
    DeclareMethod("onFullClick", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullClick();
        return JValue();
    });
    DeclareMethod("onFullDismissed", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullDismissed();
        return JValue();
    });
    // The string has to equal the Java method's name letter for letter, so its spelling can only
    // change together with the Java interface.
    DeclareMethod("onFullImpresstion", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullImpresstion();
        return JValue();
    });
    DeclareMethod("onFullPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onFullPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
    DeclareMethod("onGiftLoaded", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftLoaded();
        return JValue();
    });
    DeclareMethod("onGiftLoadFail", {S}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftLoadFail(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onGiftFailedToShow", {S}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftFailedToShow(a[0].AsString());
        return JValue();
    });
    DeclareMethod("onGiftShowed", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftShowed();
        return JValue();
    });
    DeclareMethod("onGiftClick", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftClick();
        return JValue();
    });
    DeclareMethod("onGiftDismissed", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftDismissed();
        return JValue();
    });
    DeclareMethod("onGiftImpresstion", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftImpresstion();
        return JValue();
    });
    // The reward is an event of its own and is not derived from onGiftDismissed, so closing the ad
    // does not by itself signal a reward here.
    DeclareMethod("onGiftReward", {}, [](const Args&) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftReward();
        return JValue();
    });
    DeclareMethod("onGiftPaidEvent", {I, S, J}, [](const Args& a) {
        if (!AdsMyYandexBridge::Live()) return JValue();
        AdsMyYandexBridge::onGiftPaid(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
        return JValue();
    });
}

// Works in two steps because the Java object needs its listener when it is made: first the proxy
// under shared ownership, then the object that receives it. Plain new is used since the private
// constructor is out of reach for std::make_shared. An exception from MakePluginObject leaves
// through here and the unfinished proxy is not returned.
std::shared_ptr<AdsMyYandexAndroid> AdsMyYandexAndroid::Create() {
    std::shared_ptr<AdsMyYandexAndroid> proxy(new AdsMyYandexAndroid());
    proxy->adsMyYandex = zentrik::sdk::MakePluginObject(AdsMyYandexName, proxy);
    return proxy;
}

void AdsMyYandexAndroid::Initialize() { adsMyYandex.Call("Initialize"); }
void AdsMyYandexAndroid::addTestDevice(const PluginText& deviceId) { adsMyYandex.Call("addTestDevice", deviceId); }
void AdsMyYandexAndroid::setTestMode(bool isTestMode) { adsMyYandex.Call("setTestMode", isTestMode); }
// The values are passed on without clamping or conversion, and their types, int, int and float,
// must match the Java parameters.
void AdsMyYandexAndroid::setBannerPos(int pos, int width, float dxCenter) {
    adsMyYandex.Call("setBannerPos", pos, width, dxCenter);
}
// The order is the Java method's: adsId first, dxCenter last, with orien and iPad after width. The
// neighbouring ints pos, width and orien could be swapped without a compile error.
void AdsMyYandexAndroid::showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
    adsMyYandex.Call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
}
void AdsMyYandexAndroid::hideBanner() { adsMyYandex.Call("hideBanner"); }
void AdsMyYandexAndroid::clearCurrFull() { adsMyYandex.Call("clearCurrFull"); }
// Only starts the load; success or failure arrives later as onFullLoaded or onFullLoadFail.
void AdsMyYandexAndroid::loadFull(const PluginText& adsId) { adsMyYandex.Call("loadFull", adsId); }
// Call<bool> states the Java return type, which is part of the method's signature, so it cannot be
// dropped even where the result is ignored.
bool AdsMyYandexAndroid::showFull() { return adsMyYandex.Call<bool>("showFull"); }
void AdsMyYandexAndroid::clearCurrGift() { adsMyYandex.Call("clearCurrGift"); }
void AdsMyYandexAndroid::loadGift(const PluginText& adsId) { adsMyYandex.Call("loadGift", adsId); }
// Hands back the Java answer as it is; a reward is signalled separately, through onGiftReward.
bool AdsMyYandexAndroid::showGift() { return adsMyYandex.Call<bool>("showGift"); }

} // namespace zentrik::plugin::Android
