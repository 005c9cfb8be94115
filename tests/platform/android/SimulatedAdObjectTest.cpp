// The plugin's simulated ad objects: answers come on the object's own thread
// when the wall clock reaches their time; loads fill or fail as the network
// scripts them, with the plugin's network name and error text; a show is
// refused without a loaded ad, can fail, and reports its impression, revenue
// (64-bit micros), reward and close only as the ad really shows and closes.
// Each object keeps its own ads.

#include "platform/android/SimulatedAdObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PluginAdClasses.h"

using namespace platform::android;
using platform::ads::SimulatedAdNetwork;

namespace {

// A listener that notes every callback as "method(args)" with its thread.
class NotingListener : public AndroidJavaProxy {
public:
    NotingListener() : AndroidJavaProxy("test.IFAds") {}
    // Overrides the dispatch itself, so a callback of any name is noted without being declared
    // first.
    JValue Invoke(std::string_view method, const std::vector<JValue>& args) override {
        // Throws before anything is noted, so a refused callback leaves no line and no thread id.
        if (method == refused) throw std::runtime_error("no such callback");
        std::string line(method);
        line += "(";
        // The comma goes before each argument except the first, so the values 5 and 7 give
        // "method(5,7)".
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i].ToString();
        line += ")";
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
        threads.push_back(std::this_thread::get_id());
        return JValue();
    }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex);
        // Empties the list as it returns it, so each check sees only the callbacks since the one
        // before.
        return std::exchange(lines, {});
    }
    // Read by Invoke without the mutex, so a test changes it only before it starts the calls or
    // after they have settled.
    std::string refused;
    std::mutex mutex;
    std::vector<std::string> lines;
    // Not cleared by Take: it gathers the thread of every noted callback over the whole test.
    std::vector<std::thread::id> threads;
};

class SimulatedAdObjectTest : public ::testing::Test {
protected:
    SimulatedAdObjectTest() {
        // Both classes must be registered before Make can create an object by class name.
        admob.Register();
        target.Register();
    }
    ~SimulatedAdObjectTest() override {
        admob.Unregister();
        target.Unregister();
        // Stopped in the destructor body, while the members that its tasks may use still exist.
        network.thread().Stop();
    }

    AndroidJavaObject Make(const char* className, const std::shared_ptr<NotingListener>& to) {
        // The listener is the second constructor argument, after a null object, and is cast to the
        // proxy base so that it is passed as a Java proxy.
        return AndroidJavaObject(className, nullptr, JValue(std::static_pointer_cast<AndroidJavaProxy>(to)));
    }
    std::vector<std::string> Settled(SimulatedAdObject& ads, NotingListener& to) {
        // Settle has to come first: it lets the answers that are due reach the listener, and
        // taking the lines earlier could miss some.
        ads.Settle();
        return to.Take();
    }

    // In milliseconds, while the scripts give seconds. It is declared ahead of its guard and of
    // the objects below, so it outlives them.
    engine::ManualClock clock{1'000'000};
    engine::ScopedClock installed{clock};
    // Declared before the two ad objects because they are given its address.
    SimulatedAdNetwork network;
    // Coded callbacks share one name across formats and carry the format code, placement and unit
    // as arguments, as in onLoaded(4,"P","u1","admob"). The Named dialect below puts the format in
    // the method name instead, as in onGiftLoaded().
    SimulatedAdObject admob{plugin_ads::kAdmobClass, SimulatedAdObject::Dialect::Coded, plugin_ads::AdmobMethods(),
                            plugin_ads::kAdmobNetwork, &network};
    SimulatedAdObject target{plugin_ads::kMyTargetClass, SimulatedAdObject::Dialect::Named,
                             plugin_ads::MyTargetMethods(), plugin_ads::kMyTargetNetwork, &network};
    std::shared_ptr<NotingListener> listener = std::make_shared<NotingListener>();
};

TEST_F(SimulatedAdObjectTest, ALoadAnswersOnThePluginThreadWhenTheClockReachesItsTime) {
    AndroidJavaObject ads = Make(plugin_ads::kAdmobClass, listener);
    SimulatedAdNetwork::Script slow;
    slow.loadSeconds = 3.0f;
    network.SetScript("full", "u1", slow);
    SimulatedAdNetwork::Script empty;
    empty.fill = false;
    empty.loadSeconds = 0.5f;
    network.SetScript("gift", "u2", empty);
    SimulatedAdObject::Answer answer;
    answer.network = "meta-bidding";
    // A load error without a value reaches the listener as a Java null, the last argument of the
    // onLoadFail line below.
    answer.loadError = std::nullopt;
    admob.SetAnswer(SimulatedAdObject::kGift, "u2", answer);
    ads.Call("loadFull", std::string("P"), std::string("u1"));
    ads.Call("loadGift", std::string("G"), std::string("u2"));
    EXPECT_TRUE(Settled(admob, *listener).empty());
    // 0.5 seconds are 500 ms, so the gift load falls due now, while the full load needs 3000 ms
    // and stays silent. The next step of 2500 brings the total to exactly 3000.
    clock.Advance(500);
    EXPECT_EQ(Settled(admob, *listener), std::vector<std::string>{"onLoadFail(5,\"G\",\"u2\",null)"});
    clock.Advance(2500);
    EXPECT_EQ(Settled(admob, *listener), std::vector<std::string>{"onLoaded(4,\"P\",\"u1\",\"admob\")"});
    // Safe to read without the lock, as the answers have settled and nothing else is due.
    for (auto id : listener->threads) EXPECT_EQ(id, admob.pluginThread().id());
    // A call of other Java types is no method of the object.
    EXPECT_THROW(ads.Call("loadFull", std::string("P"), 7), AndroidJavaException);
}

TEST_F(SimulatedAdObjectTest, AShowNeedsALoadedAdAndReportsOnlyWhatTheAdDid) {
    AndroidJavaObject ads = Make(plugin_ads::kAdmobClass, listener);
    // Has a listener of its own, so nothing it might report can mix with the lines checked below.
    AndroidJavaObject other = Make(plugin_ads::kAdmobClass, std::make_shared<NotingListener>());
    SimulatedAdNetwork::Script quick;
    quick.loadSeconds = 0.0f;
    quick.paidValue = 0.0;
    network.SetDefaultScript(quick);
    SimulatedAdObject::Answer rich;
    // More than a 32-bit integer can hold (at most 2,147,483,647), so a narrowed value would show
    // up in the onPaidEvent line.
    rich.valueMicros = 4'000'000'000;
    rich.currencyCode = "EUR";
    rich.precisionType = 3;
    rich.click = true;
    admob.SetAnswer(SimulatedAdObject::kGift, "g", rich);
    EXPECT_FALSE(ads.Call<bool>("showGift", std::string("G"))) << "nothing loaded";
    ads.Call("loadGift", std::string("G"), std::string("g"));
    EXPECT_EQ(Settled(admob, *listener).size(), 1u);
    EXPECT_FALSE(other.Call<bool>("showGift", std::string("G"))) << "another object's ad";
    EXPECT_FALSE(ads.Call<bool>("showGift", std::string("Elsewhere"))) << "another placement's ad";
    ASSERT_TRUE(ads.Call<bool>("showGift", std::string("G")));
    EXPECT_EQ(Settled(admob, *listener),
              (std::vector<std::string>{"onShowed(5,\"G\",\"g\",\"admob\")", "onImpresstion(5,\"G\",\"g\",\"admob\")",
                                        "onClick(5,\"G\",\"g\",\"admob\")",
                                        "onPaidEvent(5,\"G\",\"g\",\"admob\",3,\"EUR\",4000000000L)"}));
    // The ad stays on screen until the player closes it: then the reward and the close.
    clock.Advance(60'000);
    // The script does not close this ad, so a minute of clock time brings no callback; CloseShow
    // has to end it.
    EXPECT_TRUE(Settled(admob, *listener).empty());
    ASSERT_TRUE(network.OnScreen());
    network.CloseShow(network.OnScreen()->showId);
    EXPECT_EQ(Settled(admob, *listener), (std::vector<std::string>{"onRewarded(5,\"G\",\"g\",\"admob\")",
                                                                   "onDismissed(5,\"G\",\"g\",\"admob\")"}));
    EXPECT_FALSE(ads.Call<bool>("showGift", std::string("G"))) << "a show uses the ad up";
}

TEST_F(SimulatedAdObjectTest, ScriptedShowsFailAreRefusedOrNeverClose) {
    AndroidJavaObject ads = Make(plugin_ads::kAdmobClass, listener);
    SimulatedAdNetwork::Script failing;
    failing.loadSeconds = 0.0f;
    // A failing show is still accepted: showFull returns true and the failure follows as a
    // callback. A refused show returns false at once and sends none.
    failing.showFails = true;
    network.SetScript("full", "bad", failing);
    SimulatedAdNetwork::Script endless;
    endless.loadSeconds = 0.0f;
    endless.closedByScript = true;
    endless.showSeconds = 5.0f;
    // The script ends the show after 5 seconds, but the close is not passed on, so the listener
    // hears nothing at that point.
    endless.reportClose = false;
    network.SetScript("full", "endless", endless);
    SimulatedAdNetwork::Script refused;
    refused.loadSeconds = 0.0f;
    network.SetScript("full", "refused", refused);
    SimulatedAdObject::Answer refuse;
    refuse.refuseShow = true;
    admob.SetAnswer(SimulatedAdObject::kFull, "refused", refuse);
    ads.Call("loadFull", std::string("A"), std::string("bad"));
    ads.Call("loadFull", std::string("B"), std::string("endless"));
    ads.Call("loadFull", std::string("C"), std::string("refused"));
    // Three placements of one format are loaded side by side; a later load does not displace an
    // earlier one.
    EXPECT_EQ(Settled(admob, *listener).size(), 3u);
    EXPECT_FALSE(ads.Call<bool>("showFull", std::string("C"), 0));
    ASSERT_TRUE(ads.Call<bool>("showFull", std::string("A"), 0));
    // Holds A's failure alone, which also shows that the refused show of C reported nothing.
    EXPECT_EQ(Settled(admob, *listener),
              std::vector<std::string>{"onShowFail(4,\"A\",\"bad\",\"admob\",\"Ad failed to show\")"});
    ASSERT_TRUE(ads.Call<bool>("showFull", std::string("B"), 0));
    EXPECT_EQ(Settled(admob, *listener).size(), 3u); // shown, impression, paid
    clock.Advance(5000);
    EXPECT_TRUE(Settled(admob, *listener).empty()) << "an interstitial has no reward, and this close never comes";
}

TEST_F(SimulatedAdObjectTest, TheNamedObjectsAnswerByFormatAndPutTheirBannerUp) {
    AndroidJavaObject ads = Make(plugin_ads::kMyTargetClass, listener);
    SimulatedAdNetwork::Script quick;
    quick.loadSeconds = 0.0f;
    quick.closedByScript = true;
    quick.showSeconds = 1.0f;
    network.SetDefaultScript(quick);
    SimulatedAdObject::Answer paid;
    paid.valueMicros = 2'500'000'000;
    // Set for a whole format, with no unit id, unlike the SetAnswer calls of the other tests.
    target.SetFormatAnswer(SimulatedAdObject::kGift, paid);
    ads.Call("showBanner", std::string("bn"), 1, 320, 0, false, 0.0f);
    // The answer above covers the gift format only, so the banner reports its default revenue of
    // 0.
    EXPECT_EQ(Settled(target, *listener),
              (std::vector<std::string>{"onBannerLoaded()", "onBannerOpen()", "onBannerImpression()",
                                        "onBannerPaidEvent(1,\"USD\",0L)"}));
    ASSERT_EQ(network.BannerViews().size(), 1u);
    EXPECT_EQ(network.BannerViews()[0].unitId, "bn");
    ads.Call("hideBanner");
    // Checked without settling first: the view must be gone by the time hideBanner returns.
    EXPECT_TRUE(network.BannerViews().empty());
    ads.Call("loadGift", std::string("g"));
    EXPECT_EQ(Settled(target, *listener), std::vector<std::string>{"onGiftLoaded()"});
    ASSERT_TRUE(ads.Call<bool>("showGift"));
    // 1000 ms is the scripted show time of 1 second, so the close falls due as well and a single
    // Settled returns the whole run from showed to dismissed.
    clock.Advance(1000);
    EXPECT_EQ(Settled(target, *listener), (std::vector<std::string>{"onGiftShowed()", "onGiftImpresstion()",
                                                                    "onGiftPaidEvent(1,\"USD\",2500000000L)",
                                                                    "onGiftReward()", "onGiftDismissed()"}));
    ads.Call("loadFull", std::string("f"));
    // This clear may come before or after the load's answer, so the callbacks are not checked. The
    // second one, made once the load has settled, leaves no ad to show in either case.
    ads.Call("clearCurrFull");
    Settled(target, *listener);
    ads.Call("clearCurrFull");
    EXPECT_FALSE(ads.Call<bool>("showFull"));
}

TEST_F(SimulatedAdObjectTest, AFailingListenerCallIsLoggedAndTheNextAnswerStillComes) {
    AndroidJavaObject ads = Make(plugin_ads::kAdmobClass, listener);
    SimulatedAdNetwork::Script quick;
    quick.loadSeconds = 0.0f;
    network.SetDefaultScript(quick);
    // The coded dialect uses this name for every format, so the answers to all three loads below
    // throw.
    listener->refused = "onLoaded";
    engine::LogCapture log;
    ads.Call("loadFull", std::string("A"), std::string("a"));
    ads.Call("loadGift", std::string("B"), std::string("b"));
    ads.Call("loadGift", std::string("C"), std::string("c"));
    EXPECT_TRUE(Settled(admob, *listener).empty());
    EXPECT_TRUE(log.Contains("no such callback"));
    listener->refused.clear();
    // The ad was kept although the callback announcing it threw, so it can still be shown.
    EXPECT_TRUE(ads.Call<bool>("showFull", std::string("A"), 0));
}

} // namespace
