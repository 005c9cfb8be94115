/*
 * Declares the Java listener's methods in the constructor and forwards the outgoing calls to the
 * Java object by method name. A callback with a bridge entry point passes a live-bridge test, then
 * a switch on its integer code, and ends in a static function of the bridge. The lambdas capture
 * nothing, so they depend on the bridge's static state and not on this proxy. Method names are
 * plain strings and must match the Java side, since the C++ compiler cannot check them.
 */
#include "plugin_bridge/AdsFbMyAndroid.h"

#include "plugin_bridge/AdsFbMyBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

// Each type list fixes the indexes its lambda may read: {I, S, S} gives a[0] to a[2]. A change to
// a list must be matched in the lambda.
AdsFbMyAndroid::AdsFbMyAndroid() : AndroidJavaProxy(IFadsFbMyName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsFbMyBridge;
    using Args = std::vector<JValue>;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType J = platform::android::JType::Long;
    constexpr platform::android::JType S = platform::android::JType::String;
    DeclareMethod("onLoaded", {I, S, S}, [](const Args& a) {
        // The bridge's entry points do not test for a live bridge themselves and would still raise
        // their events, so the test has to stand here, before the dispatch.
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullLoaded(a[1].AsString(), a[2].AsString()); break;
        // For example, onLoaded(30, p, id) lands here and raises onNativeIcFullLoaded with p and
        // id. The code itself is not passed on.
        case 30: AdsFbMyBridge::onNtIcFullLoaded(a[1].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onLoadFail", {I, S, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        // An unlisted code, say 5, raises nothing and returns the same empty value as a handled
        // one.
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onShowFail", {I, S, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onShowed", {I, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullShowed(a[1].AsString(), a[2].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullShowed(a[1].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onImpresstion", {I, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullImpresstion(a[1].AsString(), a[2].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullImpresstion(a[1].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // The bridge raises clicks directly, so the event's handlers run inside this lambda, before
    // control goes back to the plugin.
    DeclareMethod("onClick", {I, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullClick(a[1].AsString(), a[2].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullClick(a[1].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    DeclareMethod("onDismissed", {I, S, S}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3: AdsFbMyBridge::onNtFullDismissed(a[1].AsString(), a[2].AsString()); break;
        case 30: AdsFbMyBridge::onNtIcFullDismissed(a[1].AsString(), a[2].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // The only callback with seven arguments: a[4] is an int, while a[6] is declared and read as a
    // long because the amount may pass 2147483647.
    DeclareMethod("onPaidEvent", {I, S, S, S, I, S, J}, [](const Args& a) {
        if (!AdsFbMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3:
            AdsFbMyBridge::onNtFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                        a[5].AsString(), a[6].AsLong());
            break;
        case 30:
            AdsFbMyBridge::onNtIcFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                          a[5].AsString(), a[6].AsLong());
            break;
        default: break;
        }
        return JValue();
    });
    // These two are declared so that a call to them is accepted; it has no effect for any code,
    // and the bridge has no event for either.
    DeclareMethod("onRewarded", {I, S, S}, [](const Args&) { return JValue(); });
    DeclareMethod("onDesTroyAd", {I, S, S}, [](const Args&) { return JValue(); });
}

std::shared_ptr<AdsFbMyAndroid> AdsFbMyAndroid::Create() {
    // The constructor is private, which std::make_shared could not reach, hence the plain new. The
    // shared pointer must exist before the next step, which hands it over as the listener.
    std::shared_ptr<AdsFbMyAndroid> proxy(new AdsFbMyAndroid());
    // If this throws, the return is not reached, so no caller receives a proxy without its Java
    // object.
    proxy->adsFbMy = zentrik::sdk::MakePluginObject(adsFbMyName, proxy);
    return proxy;
}

void AdsFbMyAndroid::Initialize() { adsFbMy.Call("Initialize"); }
void AdsFbMyAndroid::setLog(bool isLog) { adsFbMy.Call("setLog", isLog); }
void AdsFbMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The sixth value leaves as a bool, the other five as ints: 1 or 7 becomes true, 0 or -1
    // becomes false.
    adsFbMy.Call("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
void AdsFbMyAndroid::setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) {
    // The Java method has a different name from this one, so a search for either name alone misses
    // the other.
    adsFbMy.Call("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
}
// The interface asks for orient, but it is not sent: two loads that differ only in orient make the
// same Java call.
void AdsFbMyAndroid::loadNativeFull(const PluginText& placement, const PluginText& adsId, [[maybe_unused]] int orient) {
    adsFbMy.Call("loadNativeFull", placement, adsId);
}
// Four of the five arguments reach Java; isAutoCloseWhenClick has no effect here. The bool answer
// is the Java method's own.
bool AdsFbMyAndroid::showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                    [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsFbMy.Call<bool>("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
}
void AdsFbMyAndroid::loadNativeIcFull(const PluginText& placement, const PluginText& adsId,
                                      [[maybe_unused]] int orient) {
    adsFbMy.Call("loadNativeIcFull", placement, adsId);
}
bool AdsFbMyAndroid::showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                      [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsFbMy.Call<bool>("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
}

// A caller that holds only the interface pointer has to cast to this class first, as the bridge
// does.
void AdsFbMyAndroid::setTestDevices(const PluginText& testDevices) { adsFbMy.Call("setTestDevices", testDevices); }

} // namespace zentrik::plugin::Android
