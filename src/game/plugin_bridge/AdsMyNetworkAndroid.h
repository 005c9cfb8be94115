#pragma once
// The proxy of a plugin ad object that serves one banner, one interstitial
// and one rewarded ad at a time (myTarget, Yandex): it owns the plugin's
// object, sends each operation to it by Java method name and is its
// listener: each callback (named by its format; no code, placement or id)
// goes to the bridge method of the same row while a bridge is live, and is
// dropped otherwise.

#include <memory>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/AdsMyNetworkIF.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

// Self names its Java object's field (ObjectOf); Bridge receives the callbacks.
template <typename Self, typename Bridge>
class AdsMyNetworkAndroid : public platform::android::AndroidJavaProxy, public zentrik::sdk::AdsMyNetworkIF {
public:
    void Initialize() override { object().Call("Initialize"); }
    void addTestDevice(const PluginText& deviceId) override { object().Call("addTestDevice", deviceId); }
    void setTestMode(bool isTestMode) override { object().Call("setTestMode", isTestMode); }
    void setBannerPos(int pos, int width, float dxCenter) override { object().Call("setBannerPos", pos, width, dxCenter); }
    void showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) override {
        object().Call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
    }
    void hideBanner() override { object().Call("hideBanner"); }
    void clearCurrFull() override { object().Call("clearCurrFull"); }
    void loadFull(const PluginText& adsId) override { object().Call("loadFull", adsId); }
    bool showFull() override { return object().template Call<bool>("showFull"); }
    void clearCurrGift() override { object().Call("clearCurrGift"); }
    void loadGift(const PluginText& adsId) override { object().Call("loadGift", adsId); }
    bool showGift() override { return object().template Call<bool>("showGift"); }

protected:
    // The listener of the Java interface named interfaceName.
    explicit AdsMyNetworkAndroid(const char* interfaceName) : AndroidJavaProxy(interfaceName) {
        using platform::android::JValue;
        using Args = std::vector<JValue>;
        constexpr platform::android::JType I = platform::android::JType::Int;
        constexpr platform::android::JType J = platform::android::JType::Long;
        constexpr platform::android::JType S = platform::android::JType::String;
        using Plain = void (*)();
        using WithText = void (*)(const PluginText&);
        using Paid = void (*)(int, const PluginText&, std::int64_t);
        auto plain = [this](const char* name, Plain call) {
            DeclareMethod(name, {}, [call](const Args&) {
                if (Bridge::Live()) call();
                return JValue();
            });
        };
        auto withText = [this](const char* name, WithText call) {
            DeclareMethod(name, {S}, [call](const Args& a) {
                if (Bridge::Live()) call(a[0].AsString());
                return JValue();
            });
        };
        auto paid = [this](const char* name, Paid call) {
            DeclareMethod(name, {I, S, J}, [call](const Args& a) {
                if (Bridge::Live()) call(a[0].AsInt(), a[1].AsString(), a[2].AsLong());
                return JValue();
            });
        };
        plain("onBannerLoaded", &Bridge::onBannerLoaded);
        withText("onBannerLoadFail", &Bridge::onBannerLoadFail);
        plain("onBannerClose", &Bridge::onBannerClose);
        plain("onBannerOpen", &Bridge::onBannerOpen);
        plain("onBannerClick", &Bridge::onBannerClick);
        plain("onBannerImpression", &Bridge::onBannerImpression);
        paid("onBannerPaidEvent", &Bridge::onBannerPaid);
        plain("onFullLoaded", &Bridge::onFullLoaded);
        withText("onFullLoadFail", &Bridge::onFullLoadFail);
        withText("onFullFailedToShow", &Bridge::onFullFailedToShow);
        plain("onFullShowed", &Bridge::onFullShowed);
        plain("onFullClick", &Bridge::onFullClick);
        plain("onFullDismissed", &Bridge::onFullDismissed);
        plain("onFullImpresstion", &Bridge::onFullImpresstion);
        paid("onFullPaidEvent", &Bridge::onFullPaid);
        plain("onGiftLoaded", &Bridge::onGiftLoaded);
        withText("onGiftLoadFail", &Bridge::onGiftLoadFail);
        withText("onGiftFailedToShow", &Bridge::onGiftFailedToShow);
        plain("onGiftShowed", &Bridge::onGiftShowed);
        plain("onGiftClick", &Bridge::onGiftClick);
        plain("onGiftDismissed", &Bridge::onGiftDismissed);
        plain("onGiftImpresstion", &Bridge::onGiftImpresstion);
        plain("onGiftReward", &Bridge::onGiftReward);
        paid("onGiftPaidEvent", &Bridge::onGiftPaid);
    }

    // Makes the proxy and its Java object of class className (host activity,
    // the proxy as its listener); a missing class or a failing constructor
    // raises AndroidJavaException.
    static std::shared_ptr<Self> Make(const char* className) {
        std::shared_ptr<Self> proxy(new Self());
        Self::ObjectOf(*proxy) = zentrik::sdk::MakePluginObject(className, proxy);
        return proxy;
    }

private:
    platform::android::AndroidJavaObject& object() { return Self::ObjectOf(static_cast<Self&>(*this)); }
};

} // namespace zentrik::plugin::Android
