/*
 * Carries calls both ways between C++ and a Java ad object. The constructor declares a handler for
 * each Java callback by name and argument types; the forwarding handlers use the integer in a[0]
 * to pick a static AdsMaxMyBridge entry point. In the other direction, the operations call methods
 * on adsMaxMy by name, so Create has to fill that field before they are used. The handlers capture
 * nothing and touch no member of the proxy.
 */
#include "plugin_bridge/AdsMaxMyAndroid.h"

#include "plugin_bridge/AdsMaxMyBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

AdsMaxMyAndroid::AdsMaxMyAndroid() : AndroidJavaProxy(IFAdsMaxMyName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsMaxMyBridge;
    using Args = std::vector<JValue>;
    constexpr platform::android::JType D = platform::android::JType::Double;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType S = platform::android::JType::String;
    DeclareMethod("onLoaded", {I, S, S, S}, [](const Args& a) {
        // Tested before any argument is read: with no live bridge the callback ends here with an
        // empty JValue and no event.
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7: AdsMaxMyBridge::onOpenLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        // Any code other than 7 or 3 is dropped silently; code 4, for example, reaches no bridge
        // method and still returns an empty value.
        default: break;
        }
        return JValue();
    });
    // Same shape as onLoaded, but the bridge takes the last text as the error, not as a network
    // name.
    DeclareMethod("onLoadFail", {I, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7: AdsMaxMyBridge::onOpenLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // One text longer than the load callbacks: a[3] goes on as the network name and a[4] as the
    // error.
    DeclareMethod("onShowFail", {I, S, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7:
            AdsMaxMyBridge::onOpenFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        case 3:
            AdsMaxMyBridge::onNtFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onShowed", {I, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        // The last two texts cross over here, unlike in the other callbacks: a[3] is passed as
        // adsId and a[2] as netName. Arguments (7, "p", "x", "y") therefore reach the bridge as
        // placement "p", adsId "y", netName "x".
        case 7: AdsMaxMyBridge::onOpenShowed(a[1].AsString(), a[3].AsString(), a[2].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullShowed(a[1].AsString(), a[3].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onImpresstion", {I, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7: AdsMaxMyBridge::onOpenImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onClick", {I, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7: AdsMaxMyBridge::onOpenClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onDismissed", {I, S, S, S}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7: AdsMaxMyBridge::onOpenDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsMaxMyBridge::onNtFullDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // Six texts follow the code and keep their order; the amount sits in slot 7 as a double and is
    // passed on unscaled.
    DeclareMethod("onPaidEvent", {I, S, S, S, S, S, S, D}, [](const Args& a) {
        if (!AdsMaxMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 7:
            AdsMaxMyBridge::onOpenPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString(),
                                       a[5].AsString(), a[6].AsString(), a[7].AsDouble());
            break;
        case 3:
            AdsMaxMyBridge::onNtFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString(),
                                         a[5].AsString(), a[6].AsString(), a[7].AsDouble());
            break;
        default: break;
        }
        return JValue();
    });
    // This callback and the next are declared but raise no bridge event, so they need no check for
    // a live bridge.
    DeclareMethod("onRewarded", {I, S, S, S}, [](const Args&) { return JValue(); });
    DeclareMethod("onDesTroyAd", {I, S, S}, [](const Args&) { return JValue(); });
}

std::shared_ptr<AdsMaxMyAndroid> AdsMaxMyAndroid::Create() {
    // The constructor is private, which rules out std::make_shared; the new expression works
    // because Create is a member.
    std::shared_ptr<AdsMaxMyAndroid> proxy(new AdsMaxMyAndroid());
    // The proxy must exist first because it is handed over as the listener. If this call throws,
    // the local pointer gives up its reference and no half-built proxy is returned.
    proxy->adsMaxMy = zentrik::sdk::MakePluginObject(AdsMaxMyName, proxy);
    return proxy;
}

void AdsMaxMyAndroid::Initialize() { adsMaxMy.Call("Initialize"); }
void AdsMaxMyAndroid::loadOpenAd(const PluginText& placement, const PluginText& adsId) {
    adsMaxMy.Call("loadOpenAd", placement, adsId);
}
// timeDelay stops here; the Java call gets the placement alone.
bool AdsMaxMyAndroid::showOpenAd(const PluginText& placement, [[maybe_unused]] int timeDelay) {
    return adsMaxMy.Call<bool>("showOpenAd", placement);
}
void AdsMaxMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The sixth value crosses as a boolean: 0 or -1 becomes false, 1 or 5 becomes true. The other
    // five go over as integers.
    adsMaxMy.Call("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
void AdsMaxMyAndroid::loadNativeFull(const PluginText& placement, const PluginText& adsId,
                                     [[maybe_unused]] int orient) {
    adsMaxMy.Call("loadNativeFull", placement, adsId);
}
// Both delays are forwarded, but isAutoCloseWhenClick is not, so its value has no effect on the
// Java call.
bool AdsMaxMyAndroid::showNativeFull(const PluginText& placement, int timeShowBtClose, int timeDelay,
                                     [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsMaxMy.Call<bool>("showNativeFull", placement, timeShowBtClose, timeDelay);
}

void AdsMaxMyAndroid::setTestDevices(const PluginText& testDevices) { adsMaxMy.Call("setTestDevices", testDevices); }

} // namespace zentrik::plugin::Android
