// The low-floor AdMob, Meta, myTarget, Yandex, MAX and open-ad bridges: each
// routes its plugin object's callbacks to its own events (queued to the main
// thread, clicks at once where the plugin contract says so) and sends the
// adapter's calls by Java name with their Java types.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/android/NativeMessageRouter.h"
#include "platform/android/PluginAdClasses.h"
#include "plugin_bridge/AdsAdmobMy.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/AdsFbMyBridge.h"
#include "plugin_bridge/AdsMaxMyAndroid.h"
#include "plugin_bridge/AdsMaxMyBridge.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/DeviceUtilClient.h"
#include "plugin_bridge/MyAdsFb.h"
#include "plugin_bridge/MyAdsOpenBridge.h"
#include "tests/game/plugin_bridge/PluginBridgeWorld.h"

using namespace plugin_bridge_world;
using platform::android::SimulatedAdObject;
using zentrik::sdk::AdsProcessCB;
using zentrik::sdk::PluginText;

namespace {

using zentrik::sdk::AdsAdmobMyBridge;
using zentrik::sdk::AdsAdmobMyLowBridge;
using zentrik::sdk::AdsFbMyBridge;
using zentrik::sdk::AdsMaxMyBridge;
using zentrik::sdk::AdsMyTargetBridge;
using zentrik::sdk::AdsMyYandexBridge;
using zentrik::sdk::MyAdsOpenBridge;

// Drives six bridge families against simulated plugin objects and compares the text record of what
// their events delivered. A test adds bridges to the scene, fetches the listener that a proxy gave
// its Java object, and makes plugin calls through it on the plugin's own thread. Handlers built by
// the Note helpers write into the shared record. Queued events reach it when the engine steps,
// while immediate ones are there before the step, so the order of lines shows which path an event
// took. Outgoing calls are then read back from the simulated Java object with their argument
// types.
class PluginBridgesTest : public PluginBridgeWorld {
protected:
    // The object starts out under the plain name "Bridge". Tests that read the name afterwards
    // find the bridge's own class name, so the rename happens while the component is added. Native
    // messages are addressed by that name.
    template <typename T>
    T* Add() {
        return engine::GameObject::Create("Bridge")->AddComponent<T>();
    }
    // A handler that notes the event's name and its texts.
    auto Note3(const char* name) {
        // The closure keeps the bare pointer, not a copy of the name, so the name must outlive the
        // subscription; the string literals passed by the tests do.
        return [this, name](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add(std::string(name) + "(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        };
    }
    auto Note2(const char* name) {
        return [this, name](const PluginText& a, const PluginText& b) {
            heard.Add(std::string(name) + "(" + Text(a) + "," + Text(b) + ")");
        };
    }
    auto Note0(const char* name) {
        return [this, name] { heard.Add(std::string(name) + "()"); };
    }
    auto Note1(const char* name) {
        return [this, name](const PluginText& a) { heard.Add(std::string(name) + "(" + Text(a) + ")"); };
    }
    // For paid events with three arguments: an int, the currency text and a 64-bit amount. The
    // amount is printed in full, so a value cut to 32 bits would change the line.
    auto NotePaid3(const char* name) {
        return [this, name](int p, const PluginText& c, std::int64_t v) {
            heard.Add(std::string(name) + "(" + std::to_string(p) + "," + Text(c) + "," + std::to_string(v) + ")");
        };
    }
    // Arguments of the callback form that carries a network name: the ad code and three texts. The
    // texts differ, so a swapped pair shows up in the record.
    static Args P3(int code) { return {JValue(code), JValue("P"), JValue("U"), JValue("N")}; }
    // The same without the third text, for a plugin object whose callbacks name no network.
    static Args P2(int code) { return {JValue(code), JValue("P"), JValue("U")}; }
};

// Both bridges create an object of the same simulated class, so a callback has to be told apart by
// the listener it arrives on. The main bridge and the low one get the same code 4 and must raise
// their own events.
TEST_F(PluginBridgesTest, TheLowFloorObjectIsItsOwnAndPassesInterstitialsAlone) {
    Add<AdsAdmobMyBridge>();
    AdsAdmobMyLowBridge* low = Add<AdsAdmobMyLowBridge>();
    EXPECT_EQ(low->gameObject()->name(), "AdsAdmobMyLowBridge");
    SimulatedAdObject& admob = device.adsAdmobMy();
    ASSERT_EQ(admob.ObjectCount(), 2);
    const auto mainListener = ListenerOf(admob, 0);
    // Listeners are numbered in construction order, so index 1 belongs to the low bridge because
    // it was added second. Both are fetched before ClearCalls, since ListenerOf finds them through
    // the recorded constructor calls.
    const auto lowListener = ListenerOf(admob, 1);
    AdsAdmobMyBridge::onInterstitialLoaded.Subscribe(Note3("main.Loaded"));
    AdsAdmobMyLowBridge::onInterstitialLoaded.Subscribe(Note3("low.Loaded"));
    AdsAdmobMyLowBridge::onInterstitialClick.Subscribe(Note3("low.Click"));
    AdsAdmobMyLowBridge::onInterstitialPaid.Subscribe(
        [this](const PluginText&, const PluginText&, const PluginText& n, int p, const PluginText& c, std::int64_t v) {
            heard.Add("low.Paid(" + Text(n) + "," + std::to_string(p) + "," + Text(c) + "," + std::to_string(v) + ")");
        });
    // PluginCalls returns the text of an exception that went back to the plugin, so an empty
    // string means the callback was accepted.
    EXPECT_EQ(PluginCalls(admob, mainListener, "onLoaded", P3(4)), "");
    EXPECT_EQ(PluginCalls(admob, lowListener, "onLoaded", P3(4)), "");
    // Codes other than the interstitial's, and a reward, are dropped.
    for (int code : {0, 3, 5, 7, 11, 30}) EXPECT_EQ(PluginCalls(admob, lowListener, "onLoaded", P3(code)), "");
    // The reward carries the interstitial's own code 4 and is still accepted without an error; no
    // line for it appears in the record.
    EXPECT_EQ(PluginCalls(admob, lowListener, "onRewarded", P3(4)), "");
    // Called after both loads, yet expected as the first line, because the click skips the queue
    // and the loads wait for the step.
    EXPECT_EQ(PluginCalls(admob, lowListener, "onClick", P3(4)), "");
    // The amount is 2 to the power of 31, one more than a signed 32-bit int can hold, so it
    // arrives whole only if it stays 64-bit all the way.
    EXPECT_EQ(PluginCalls(admob, lowListener, "onPaidEvent",
                          {JValue(4), JValue("P"), JValue("U"), JValue("N"), JValue(1), JValue("USD"),
                           JValue(std::int64_t{2'147'483'648})}),
              "");
    // Runs the queued callbacks on the main thread. Without this step the record would hold the
    // click alone.
    engine_.Step();
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"low.Click(P,U,N)", "main.Loaded(P,U,N)", "low.Loaded(P,U,N)",
                                                       "low.Paid(N,1,USD,2147483648)"}));

    // Its calls go to its own object; the other formats and the settings send nothing.
    admob.java().ClearCalls();
    low->loadFull("P", "U");
    // A false result does not mean the call stayed in C++: it is the second of the three recorded
    // Java calls, with the delay 0 passed on as an int.
    EXPECT_FALSE(low->showFull("P", 0));
    low->clearCurrFull("P");
    const auto calls = admob.java().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args, (Args{JValue("P"), JValue("U")}));
    EXPECT_EQ(calls[1].args, (Args{JValue("P"), JValue(0)}));
    // The remaining calls go straight to the proxy interface the bridge holds, so they test the
    // proxy without the bridge's own methods in between.
    auto& proxy = *low->adsAdmobIF;
    admob.java().ClearCalls();
    EXPECT_FALSE(proxy.showBnNt("P", 0, 1, 2, 3, false, 0.0f, 0.0f, 30));
    EXPECT_FALSE(proxy.showRectNt("P", 0, 1, 2.0f, 3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(proxy.showFullRwInter("P", 0));
    EXPECT_FALSE(proxy.showFullRwRw("P", 0));
    proxy.targetingAdContent(true, true, 1);
    proxy.setCfNtFull(1, 2, 3, 4, 5, 6);
    proxy.setCfNtdayClick("x");
    proxy.setCfNtFullFbExcluse(1, 2, "x");
    proxy.setCfNtCl(1, 2, 3, 4);
    proxy.setCfNtClFbExcluse(1, 2, "x", 3);
    proxy.setTypeBnnt(true);
    proxy.loadBnNt("P", "U", false);
    proxy.loadRectNt("P", "U");
    proxy.loadFullRwInter("P", "U");
    proxy.loadFullRwRw("P", "U");
    // The record was cleared just before this group, so an empty list proves that none of the
    // show, load or settings calls crossed to Java.
    EXPECT_TRUE(admob.java().Calls().empty());
}

// Codes 3 and 30 share one listener and are split into the NativeFull and NativeIcFull events. The
// click for code 30 is made late but heads the record, as it is raised at once, and the others
// follow in call order after the step.
TEST_F(PluginBridgesTest, TheMetaObjectServesCodes3And30WithTheNetworkOnlyInItsRevenue) {
    AdsFbMyBridge* fb = Add<AdsFbMyBridge>();
    EXPECT_EQ(fb->gameObject()->name(), "AdsFbMyBridge");
    SimulatedAdObject& meta = device.adsFbMy();
    const auto listener = ListenerOf(meta);
    AdsFbMyBridge::onNativeFullLoaded.Subscribe(Note2("NativeFullLoaded"));
    AdsFbMyBridge::onNativeIcFullLoaded.Subscribe(Note2("NativeIcFullLoaded"));
    AdsFbMyBridge::onNativeFullFailedToShow.Subscribe(Note3("NativeFullFailedToShow"));
    AdsFbMyBridge::onNativeIcFullClick.Subscribe(Note2("NativeIcFullClick"));
    AdsFbMyBridge::onNativeFullDismissed.Subscribe(Note2("NativeFullDismissed"));
    AdsFbMyBridge::onNativeFullPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& n,
                                                     int p, const PluginText& c, std::int64_t v) {
        heard.Add("NativeFullPaid(" + Text(a) + "," + Text(b) + "," + Text(n) + "," + std::to_string(p) + "," +
                  Text(c) + "," + std::to_string(v) + ")");
    });
    EXPECT_EQ(PluginCalls(meta, listener, "onLoaded", P2(3)), "");
    EXPECT_EQ(PluginCalls(meta, listener, "onLoaded", P2(30)), "");
    // Code 4 is accepted without an error but adds no line to the record.
    EXPECT_EQ(PluginCalls(meta, listener, "onLoaded", P2(4)), "");
    EXPECT_EQ(PluginCalls(meta, listener, "onShowFail", {JValue(3), JValue("P"), JValue("U"), JValue("E")}), "");
    // This and the onDesTroyAd call return cleanly, and neither raises one of the subscribed
    // events.
    EXPECT_EQ(PluginCalls(meta, listener, "onRewarded", P2(3)), "");
    EXPECT_EQ(PluginCalls(meta, listener, "onDesTroyAd", P2(30)), "");
    EXPECT_EQ(PluginCalls(meta, listener, "onDismissed", P2(3)), "");
    EXPECT_EQ(PluginCalls(meta, listener, "onClick", P2(30)), "");
    // The paid callback is the one here that has a network text, placed after the two ids. The
    // amount 1234567 is handed on as it came, without scaling.
    EXPECT_EQ(PluginCalls(meta, listener, "onPaidEvent",
                          {JValue(3), JValue("P"), JValue("U"), JValue("facebook"), JValue(0), JValue("USD"),
                           JValue(std::int64_t{1'234'567})}),
              "");
    // Its callbacks carry no network name: the AdMob form matches nothing.
    EXPECT_NE(PluginCalls(meta, listener, "onLoaded", P3(3)).find("NoSuchMethodError"), std::string::npos);
    engine_.Step();
    EXPECT_EQ(heard.lines(),
              (std::vector<std::string>{"NativeIcFullClick(P,U)", "NativeFullLoaded(P,U)", "NativeIcFullLoaded(P,U)",
                                        "NativeFullFailedToShow(P,U,E)", "NativeFullDismissed(P,U)",
                                        "NativeFullPaid(P,U,facebook,0,USD,1234567)"}));

    meta.java().ClearCalls();
    // The last int crosses to Java as a boolean: 0 here becomes false and 5 in the next call
    // becomes true.
    fb->setCfNtFull(30, 105, 70, 2, 10, 0);
    fb->setCfNtFull(30, 105, 70, 2, 10, 5);
    // The Java method has a different name from the C++ one, so the recorded name is checked
    // below. A rename on one side alone would break the call.
    fb->setCfNtFullFbExcluse(4, 5, "area");
    // The third argument stays on the C++ side; Java receives just the two texts.
    fb->loadNativeFull("P", "U", 1);
    // The final bool is left out as well, so four of the five arguments reach Java. The call is
    // recorded although the result is false.
    EXPECT_FALSE(fb->showNativeIcFull("P", true, 3, 1, false));
    const auto calls = meta.java().Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].args.back(), JValue(false));
    EXPECT_EQ(calls[1].args.back(), JValue(true));
    EXPECT_EQ(calls[2].method, "setCfAreaExcluseFlicAsFull");
    EXPECT_EQ(calls[3].args, (Args{JValue("P"), JValue("U")}));
    EXPECT_EQ(calls[4].args, (Args{JValue("P"), JValue(true), JValue(3), JValue(1)}));
}

// The two bridges treat the same onBannerClick differently, so the record is compared twice:
// before the step for immediate events and after it for queued ones. "Full" and "Gift" in the
// plugin's method names become Interstitial and Reward in the events.
TEST_F(PluginBridgesTest, MyTargetQueuesItsBannerClickAndYandexRaisesItAtOnce) {
    Add<AdsMyTargetBridge>();
    Add<AdsMyYandexBridge>();
    EXPECT_TRUE(AdsMyTargetBridge::Instance()->gameObject()->name() == "AdsMyTargetBridge");
    EXPECT_TRUE(AdsMyYandexBridge::Instance()->gameObject()->name() == "AdsMyYandexBridge");
    SimulatedAdObject& target = device.adsMyTarget();
    SimulatedAdObject& yandex = device.adsMyYandex();
    AdsMyTargetBridge::onBNClick.Subscribe(Note0("target.BNClick"));
    AdsMyTargetBridge::onInterstitialClick.Subscribe(Note0("target.InterstitialClick"));
    AdsMyTargetBridge::onRewardPaid.Subscribe(NotePaid3("target.RewardPaid"));
    AdsMyTargetBridge::onInterstitialFailedToShow.Subscribe(Note1("target.InterstitialFailedToShow"));
    AdsMyYandexBridge::onBNClick.Subscribe(Note0("yandex.BNClick"));
    AdsMyYandexBridge::onRewardReward.Subscribe(Note0("yandex.RewardReward"));
    // Nine billion does not fit in 32 bits, so this checks the wide amount on the way through the
    // queue.
    EXPECT_EQ(PluginCalls(target, ListenerOf(target), "onGiftPaidEvent",
                          {JValue(1), JValue("RUB"), JValue(std::int64_t{9'000'000'000})}),
              "");
    // An unset PluginText stands for a Java null. It must reach the handler as unset, which Text
    // writes as "null", and not as an empty string.
    EXPECT_EQ(PluginCalls(target, ListenerOf(target), "onFullFailedToShow", {JValue(PluginText())}), "");
    EXPECT_EQ(PluginCalls(target, ListenerOf(target), "onBannerClick", {}), "");
    EXPECT_EQ(PluginCalls(target, ListenerOf(target), "onFullClick", {}), "");
    EXPECT_EQ(PluginCalls(yandex, ListenerOf(yandex), "onBannerClick", {}), "");
    EXPECT_EQ(PluginCalls(yandex, ListenerOf(yandex), "onGiftReward", {}), "");
    // Four of the six callbacks are still waiting. The myTarget banner click is among them, while
    // its full-screen click and the Yandex banner click have already been raised.
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"target.InterstitialClick()", "yandex.BNClick()"}));
    engine_.Step();
    // The queued events of both bridges come out in the order the plugin calls were made, because
    // they share one queue.
    EXPECT_EQ(heard.lines(),
              (std::vector<std::string>{"target.InterstitialClick()", "yandex.BNClick()",
                                        "target.RewardPaid(1,RUB,9000000000)", "target.InterstitialFailedToShow(null)",
                                        "target.BNClick()", "yandex.RewardReward()"}));

    // Native code's named messages reach the same events.
    heard.Clear();
    using platform::android::NativeMessageRouter;
    // The receiver is looked up by game object name, so this works because the bridge renamed its
    // object. The handlers subscribed above are still in place; just the record was cleared.
    EXPECT_TRUE(NativeMessageRouter::Send("AdsMyTargetBridge", "iOSCBFullFailedToShow", "E"));
    EXPECT_TRUE(NativeMessageRouter::Send("AdsMyTargetBridge", "iOSCBBannerClick", ""));
    // The send returns true, but the expected list below has no RewardPaid line for it.
    EXPECT_TRUE(NativeMessageRouter::Send("AdsMyTargetBridge", "iOSCBGiftPaid", "1;USD;5"));
    engine_.Step();
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"target.InterstitialFailedToShow(E)", "target.BNClick()"}));

    target.java().ClearCalls();
    // Int, bool and float must arrive as their own JValue types, since Java picks a method by its
    // signature.
    AdsMyTargetBridge::Instance()->showBanner("unit", 1, 320, 0, true, 1.5f);
    AdsMyTargetBridge::Instance()->loadGift("gift-unit");
    EXPECT_FALSE(AdsMyTargetBridge::Instance()->showGift());
    const auto calls = target.java().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args, (Args{JValue("unit"), JValue(1), JValue(320), JValue(0), JValue(true), JValue(1.5f)}));
    EXPECT_EQ(calls[1].args, (Args{JValue("gift-unit")}));
    EXPECT_TRUE(calls[2].args.empty());
}

// The bridge keeps a null proxy, so its methods have to cope with that: shows return false, and
// loading or initialising does nothing. The proxy is then created directly to test its routing by
// code.
TEST_F(PluginBridgesTest, TheMaxBridgeStandsReadyWithoutAPluginObject) {
    AdsMaxMyBridge* max = Add<AdsMaxMyBridge>();
    EXPECT_EQ(max->gameObject()->name(), "AdsMaxMyBridge");
    EXPECT_EQ(max->adsMaxIF, nullptr);
    // Adding the bridge constructs no Java object, so the one built further down is at index 0 for
    // ListenerOf.
    EXPECT_EQ(device.adsMaxMy().ObjectCount(), 0);
    EXPECT_FALSE(max->showOpenAd("P"));
    EXPECT_FALSE(max->showNativeFull("P", 1, 2, true));
    max->loadOpenAd("P", "U");
    max->Initialize();
    EXPECT_TRUE(device.adsMaxMy().java().Calls().empty());

    // Its proxy, built by hand, routes code 7 to the app-open events and
    // code 3 to the native full-screen ones, with the network after the id.
    const auto proxy = zentrik::plugin::Android::AdsMaxMyAndroid::Create();
    SimulatedAdObject& maxObject = device.adsMaxMy();
    AdsMaxMyBridge::onOpenAdShowed.Subscribe(Note3("OpenAdShowed"));
    AdsMaxMyBridge::onNativeFullLoaded.Subscribe(Note3("NativeFullLoaded"));
    AdsMaxMyBridge::onNativeFullPaid.Subscribe(
        [this](const PluginText& a, const PluginText&, const PluginText&, const PluginText& f, const PluginText&,
               const PluginText&,
               double v) { heard.Add("NativeFullPaid(" + Text(a) + "," + Text(f) + "," + std::to_string(v) + ")"); });
    // The network comes before the unit here, whereas onLoaded passes it last. The expected line
    // has it last in both cases, so the proxy reorders the texts of onShowed.
    EXPECT_EQ(PluginCalls(maxObject, ListenerOf(maxObject), "onShowed",
                          {JValue(7), JValue("P"), JValue("applovin"), JValue("U")}),
              "");
    EXPECT_EQ(PluginCalls(maxObject, ListenerOf(maxObject), "onLoaded", P3(3)), "");
    // Code 5 adds no line to the record.
    EXPECT_EQ(PluginCalls(maxObject, ListenerOf(maxObject), "onLoaded", P3(5)), "");
    // After the code come six texts and a double. The handler notes the first text, the fourth,
    // which is "native_full", and the amount, which to_string prints with six decimals as
    // 0.250000.
    EXPECT_EQ(PluginCalls(maxObject, ListenerOf(maxObject), "onPaidEvent",
                          {JValue(3), JValue("P"), JValue("U"), JValue("N"), JValue("native_full"), JValue("P"),
                           JValue("U"), JValue(0.25)}),
              "");
    engine_.Step();
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"OpenAdShowed(P,U,applovin)", "NativeFullLoaded(P,U,N)",
                                                       "NativeFullPaid(P,native_full,0.250000)"}));
    EXPECT_FALSE(proxy->adsMaxMy.isNull());
}

// No step is made in this test, so whatever is in the record was raised during the call itself.
// The handler notes the reason but not the path, so the record shows two refusals for three loads
// without telling which load caused them.
TEST_F(PluginBridgesTest, TheOpenAdReportsAShortPathAtOnceAndHearsNativeMessages) {
    MyAdsOpenBridge* open = Add<MyAdsOpenBridge>();
    EXPECT_EQ(open->gameObject()->name(), "MyAdsOpenBridge");
    MyAdsOpenBridge::onLoadFail.Subscribe(Note1("LoadFail"));
    MyAdsOpenBridge::onOpen.Subscribe(Note0("Open"));
    open->load("abcd", true);
    open->load("abcde", true);
    open->load(std::nullopt, false);
    EXPECT_FALSE(open->show("abcdef", 1, 1));
    using platform::android::NativeMessageRouter;
    EXPECT_TRUE(NativeMessageRouter::Send("MyAdsOpenBridge", "iOSCBLoadFail", "timeout"));
    // The Open event has no parameters, so the message's text is dropped and the line reads
    // "Open()".
    EXPECT_TRUE(NativeMessageRouter::Send("MyAdsOpenBridge", "iOSCBOpen", "anything"));
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"LoadFail(Path not correct)", "LoadFail(Path not correct)",
                                                       "LoadFail(timeout)", "Open()"}));
    // Confirms that nothing was put aside for a later step either.
    EXPECT_EQ(AdsProcessCB::QueueLength(), 0u);
}

// These listeners bypass the main-thread queue, so the test waits for the plugin thread instead of
// stepping the engine. Handlers of such events must be ready to run off the main thread.
TEST_F(PluginBridgesTest, TheUtilityListenersRaiseTheirEventsOnThePluginThread) {
    auto& util = device.listenerObjects();
    util.SetCountry("vn");
    const auto client = zentrik::sdk::DeviceUtilClient::Create();
    ASSERT_EQ(util.deviceUtil().CallsOf("<init>").size(), 1u);
    // The Java constructor takes the current activity as its first argument.
    EXPECT_EQ(util.deviceUtil().CallsOf("<init>")[0].args[0], JValue(device.player().activity()));
    client->onGetCountryCode.Subscribe(
        [this](zentrik::sdk::DeviceUtilClient* sender, const zentrik::sdk::GetCountryCodeArgs& args) {
            heard.Add("country " + Text(args.CountryCode) + (sender ? " from the client" : ""));
        });
    // The country comes back twice: as the return value here, and through the event that the
    // plugin thread raises later.
    EXPECT_EQ(client->getCountryCode(true), PluginText("vn"));
    EXPECT_EQ(util.deviceUtil().CallsOf("getCountryCode")[0].args, (Args{JValue(true)}));
    EXPECT_EQ(client->getLanguageCode(), PluginText("en"));
    client->getAdsIdentify();
    // Needed before reading the record, because the event may still be on its way when
    // getCountryCode returns.
    util.pluginThread().WaitIdle();
    EXPECT_EQ(heard.lines(), std::vector<std::string>{"country vn from the client"});
    // Heard stores the thread next to each line, which shows that the event ran on the plugin's
    // thread and was not moved to the main one.
    EXPECT_EQ(heard.threads().front(), util.pluginThread().id());

    heard.Clear();
    const auto native = zentrik::sdk::MyAdsFb::Create();
    native->HandleOnNativeLoaded.Subscribe(
        [this](zentrik::sdk::MyAdsFb*, const zentrik::sdk::EventArgs&) { heard.Add("loaded"); });
    native->HandleOnNativeLoadFail.Subscribe(
        [this](zentrik::sdk::MyAdsFb*, const zentrik::sdk::EventArgs&) { heard.Add("failed"); });
    native->showNative("id", 1.0f, 2.0f, 3.0f, 4.0f);
    // Switched between two identical shows, so the same request first reports "loaded" and then
    // "failed". Hiding adds no third line.
    util.SetNativeFills(false);
    native->showNative("id", 1.0f, 2.0f, 3.0f, 4.0f);
    native->hideNative();
    util.pluginThread().WaitIdle();
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"loaded", "failed"}));
    EXPECT_EQ(util.myAdsFb().CallsOf("showNative")[0].args,
              (Args{JValue("id"), JValue(1.0f), JValue(2.0f), JValue(3.0f), JValue(4.0f)}));

    // The util AdMob listener makes no Java object and its calls do nothing.
    const auto admobUtil = zentrik::plugin::Android::AdsAdmobMy::Create();
    admobUtil->showNative("id", 0.0f, 0.0f, 1.0f, 1.0f);
    heard.Clear();
    admobUtil->HandleOnNativeLoadFail.Subscribe(
        [this](zentrik::plugin::Android::AdsAdmobMy*, const zentrik::sdk::EventArgs&) { heard.Add("util failed"); });
    // Invoke picks the event by the Java method name. Called by hand, it runs the handler on the
    // test's thread, so no wait is needed.
    admobUtil->Invoke("onNativeLoadFail", {JValue("E")});
    EXPECT_EQ(heard.lines(), std::vector<std::string>{"util failed"});
    EXPECT_EQ(device.adsAdmobMy().ObjectCount(), 0);
}

} // namespace
