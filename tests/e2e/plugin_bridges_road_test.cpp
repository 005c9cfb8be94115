// The plugin's ad objects in the whole app: after the splash, the seven
// bridges live under the SDK objects, renamed after their classes; the
// plugin made two AdMob objects and one each of Meta, myTarget and Yandex,
// each with the host activity and its bridge's proxy, and no MAX one; and a
// load answered by the main AdMob object reaches a handler of the main
// bridge at the next frame, not the low-floor bridge's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaInstance.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/AdsFbMyBridge.h"
#include "plugin_bridge/AdsMaxMyBridge.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/MyAdsOpenBridge.h"
#include "tests/support/app_world.h"

namespace {

using namespace zentrik::sdk;

class PluginBridgesRoad : public AppWorld {
protected:
    template <typename T>
    std::string NameOfLive() {
        T* bridge = T::Instance();
        if (!bridge) return "no live " + std::string(T::StaticTypeName());
        // Kept under the SDK objects across the change of scene.
        const engine::Transform* parent = bridge->gameObject()->transform()->parent();
        if (!parent || parent->gameObject()->name() != "SDKManager") return "not under SDKManager";
        return bridge->gameObject()->name();
    }
};

TEST_F(PluginBridgesRoad, TheBridgesStandUnderTheSdkObjectsAndTheMainAdmobObjectAnswersItsBridge) {
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    EXPECT_EQ(NameOfLive<AdsAdmobMyBridge>(), "AdsAdmobMyBridge");
    EXPECT_EQ(NameOfLive<AdsAdmobMyLowBridge>(), "AdsAdmobMyLowBridge");
    EXPECT_EQ(NameOfLive<AdsFbMyBridge>(), "AdsFbMyBridge");
    EXPECT_EQ(NameOfLive<AdsMyTargetBridge>(), "AdsMyTargetBridge");
    EXPECT_EQ(NameOfLive<AdsMyYandexBridge>(), "AdsMyYandexBridge");
    EXPECT_EQ(NameOfLive<AdsMaxMyBridge>(), "AdsMaxMyBridge");
    EXPECT_EQ(NameOfLive<MyAdsOpenBridge>(), "MyAdsOpenBridge");

    auto& device = sandbox.device();
    const platform::android::JValue activity(device.player().activity());
    struct Made {
        platform::android::SimulatedAdObject& ads;
        std::size_t count;
    };
    for (const Made& made : {Made{device.adsAdmobMy(), 2}, Made{device.adsFbMy(), 1}, Made{device.adsMyTarget(), 1},
                             Made{device.adsMyYandex(), 1}, Made{device.adsMaxMy(), 0}}) {
        SCOPED_TRACE(made.ads.className());
        const auto calls = made.ads.java().CallsOf("<init>");
        ASSERT_EQ(calls.size(), made.count);
        for (const auto& call : calls) {
            EXPECT_EQ(call.args.at(0), activity);
            ASSERT_NE(call.args.at(1).AsObject(), nullptr);
            EXPECT_NE(call.args.at(1).AsObject()->proxy(), nullptr);
        }
    }
    // The main and the low-floor bridge each listen to an AdMob object of their own.
    const auto admob = device.adsAdmobMy().java().CallsOf("<init>");
    EXPECT_EQ(admob[0].args[1].AsObject()->proxy().get(),
              dynamic_cast<platform::android::AndroidJavaProxy*>(AdsAdmobMyBridge::Instance()->adsAdmobIF.get()));
    EXPECT_EQ(admob[1].args[1].AsObject()->proxy().get(),
              dynamic_cast<platform::android::AndroidJavaProxy*>(AdsAdmobMyLowBridge::Instance()->adsAdmobIF.get()));

    std::vector<std::string> heard;
    AdsAdmobMyBridge::onInterstitialLoaded.Subscribe(
        [&](const PluginText& placement, const PluginText& unit, const PluginText& network) {
            heard.push_back("main " + placement.value_or("") + " " + unit.value_or("") + " " + network.value_or(""));
        });
    AdsAdmobMyLowBridge::onInterstitialLoaded.Subscribe(
        [&](const PluginText&, const PluginText&, const PluginText&) { heard.push_back("low"); });
    platform::ads::SimulatedAdNetwork::Script script;
    script.loadSeconds = 0.5f;
    device.adsAdmobMy().network().SetScript("full", "e2e-full-unit", script);
    AdsAdmobMyBridge::Instance()->loadFull("e2e_full", "e2e-full-unit");
    device.adsAdmobMy().Settle();
    engine_.Step(kDt);
    EXPECT_TRUE(heard.empty()) << "the load takes its time";
    clock.Advance(500);
    device.adsAdmobMy().Settle();
    EXPECT_TRUE(heard.empty()) << "the answer waits for the main thread";
    engine_.Step(kDt);
    EXPECT_EQ(heard, std::vector<std::string>{"main e2e_full e2e-full-unit admob"});
}

} // namespace
