// The facade's interstitial, second-interstitial and rewarded roads over
// networks scripted per ad kind: the order of the refusals, the every-Nth
// and lose rules, the splash and resume gap, image replacement, the
// rewarded-as-interstitial insertion, the single closing state of a
// request, the rewarded result codes with the preferred AdMob path, the
// watchdogs, and the reports an adapter should not have made.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedAnalytics.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/NullAdsAdapter.h"

namespace ads_road_test {

using engine::PlayerPrefs;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdCallBack;
using zentrik::sdk::AdsHelper;
using RoadStates = std::vector<AD_State>;

// A network whose ads are loaded by the test, kind by kind ("full",
// "native", "rwinter", "rwrw", "gift", "open"). A show of a loaded kind
// starts and keeps its callback, so the test reports its states; loads wait
// for the test's answer.
class KindAdapter final : public NullAdsAdapter {
    COMPONENT(ads_road_test, KindAdapter)
public:
    // Load level per ad kind. Reading through operator[] creates a zero entry, so a kind the test
    // never set counts as not loaded. Most tests use 1; the preferred AdMob test uses 2 for an ad
    // loaded at high priority.
    std::map<std::string, int> loaded;
    // The callback of the last started show per kind. It stays here after the ad has closed, which
    // lets a test repeat a close. A later show of the same kind overwrites it, so a test that
    // needs an older ad's late report must copy the callback first.
    std::map<std::string, AdCallBack> shows;
    // Calls in order, as "load:kind:placement" or "show:kind:placement". A show is written down
    // before its outcome is known, so an entry proves that the facade asked, not that an ad
    // appeared.
    std::vector<std::string> asked;
    // One queue for all kinds of this network, oldest first. With a native and a plain load both
    // waiting, the answer goes to whichever was asked first.
    std::deque<AdCallBack> loads;

    // All three names are the game object's name, so whatever name the facade picks for a show can
    // be compared with "admob", "fb" or "low".
    std::string getname() override { return gameObject()->name(); }
    std::string getFullNetName() override { return gameObject()->name(); }
    std::string getGiftNetName() override { return gameObject()->name(); }

    void loadFull(const std::string& pl, AdCallBack cb) override { load("full", pl, std::move(cb)); }
    void loadNativeFull(const std::string& pl, AdCallBack cb) override { load("native", pl, std::move(cb)); }
    void loadNativeIcFull(const std::string& pl, AdCallBack cb) override { load("nativeic", pl, std::move(cb)); }
    void loadFullRwInter(const std::string& pl, AdCallBack cb) override { load("rwinter", pl, std::move(cb)); }
    void loadFullRwRw(const std::string& pl, AdCallBack cb) override { load("rwrw", pl, std::move(cb)); }
    void loadGift(const std::string& pl, AdCallBack cb) override { load("gift", pl, std::move(cb)); }
    void loadOpenAd(const std::string& pl, AdCallBack cb) override { load("open", pl, std::move(cb)); }

    int getFullLoaded(const std::string&) override { return loaded["full"]; }
    int getNativeFullLoaded(const std::string&) override { return loaded["native"]; }
    int getNativeIcFullLoaded(const std::string&) override { return loaded["nativeic"]; }
    int getFullRwInterLoaded(const std::string&) override { return loaded["rwinter"]; }
    int getFullRwRwLoaded(const std::string&) override { return loaded["rwrw"]; }
    int getGiftLoaded(const std::string&) override { return loaded["gift"]; }
    int getOpenAdLoaded(const std::string&) override { return loaded["open"]; }

    // The show overrides drop all arguments but the placement and the callback, so delays and the
    // other options are not checked by these tests.
    bool showFull(const std::string& pl, float, bool, AdCallBack cb) override { return show("full", pl, cb); }
    bool showNativeFull(const std::string& pl, float, int, bool, bool, int, bool, AdCallBack cb) override {
        return show("native", pl, cb);
    }
    bool showNativeIcFull(const std::string& pl, float, int, bool, bool, int, bool, AdCallBack cb) override {
        return show("nativeic", pl, cb);
    }
    bool showFullRwInter(const std::string& pl, float, bool, AdCallBack cb) override { return show("rwinter", pl, cb); }
    bool showFullRwRw(const std::string& pl, float, bool, AdCallBack cb) override { return show("rwrw", pl, cb); }
    bool showGift(const std::string& pl, float, AdCallBack cb) override { return show("gift", pl, cb); }
    bool showOpenAd(const std::string& pl, float, bool, bool, AdCallBack cb) override { return show("open", pl, cb); }

    // The network reports a state of its last show of the kind.
    void Report(const std::string& kind, AD_State state) {
        // A fatal assertion in a helper leaves just the helper: the calling test goes on with its
        // next line. The callback is then copied out of the map before the call, because a close
        // may start another show of the same kind, which would replace the stored function while
        // it runs.
        ASSERT_TRUE(shows[kind]) << getname() << " showed no " << kind;
        AdCallBack cb = shows[kind];
        cb(state);
    }
    // The network answers its oldest waiting load.
    void Answer(AD_State state) {
        // The answered load leaves the queue before its callback runs. The callback can make the
        // facade ask this same network again, and that new load must queue behind the older ones
        // instead of being popped in place of the answered one.
        ASSERT_FALSE(loads.empty()) << getname() << " has no load waiting";
        AdCallBack cb = std::move(loads.front());
        loads.pop_front();
        cb(state);
    }
    // Matches the whole entry, kind and placement included: "show:full:full_win" does not count a
    // show of "full_2_win".
    int Asked(const std::string& call) const { return static_cast<int>(std::count(asked.begin(), asked.end(), call)); }

private:
    // The request is recorded even without a callback, but it is then not queued, so Answer has
    // nothing to call for it.
    void load(const std::string& kind, const std::string& pl, AdCallBack cb) {
        asked.push_back("load:" + kind + ":" + pl);
        if (cb) loads.push_back(std::move(cb));
    }
    // A started show uses up the ad: loaded falls to 0 and the test must set it again before the
    // next show. A refused show returns false and leaves the earlier callback of that kind in
    // place.
    bool show(const std::string& kind, const std::string& pl, const AdCallBack& cb) {
        asked.push_back("show:" + kind + ":" + pl);
        if (loaded[kind] < 1) return false;
        loaded[kind] = 0;
        shows[kind] = cb;
        return true;
    }
};

// Fixture for the tests below. Facade() builds a permissive setup in which a request passes, and
// each test then closes the one rule it is about. Some tests call Facade() several times after
// resetting AdsHelper::Instance; admob, fb and low then point at the newest adapters, whose queues
// and records are empty.
class FullGiftRoadTest : public ads_test::AdsFixture {
protected:
    FullGiftRoadTest() : ads_test::AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        AdsFixture::SetUp();
        platform::services::Analytics::Install(&firebase);
    }
    // The installed pointer refers to a member of this fixture, so it is taken out before the
    // fixture dies. Reachability is set through a static call and is put back here, so a test that
    // went offline cannot affect the next one, even if it stopped at a failed assertion.
    void TearDown() override {
        platform::services::Analytics::Install(nullptr);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AdsFixture::TearDown();
    }

    // A facade with AdMob (0), Meta (1) and the low-floor AdMob network (10),
    // every start gate open, generous caps, a 30-s gap, no second ad and
    // no rewarded-as-interstitial.
    AdsHelper* Facade() {
        // Created on the first call and reused by later facades of the same test, while the three
        // adapters below are made anew each time.
        if (!sdk) sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        admob = Kind("admob", 0);
        fb = Kind("fb", 1);
        low = Kind("low", 10);
        // The same adapter fills both AdMob slots, so calls made through either slot land in one
        // record. This matters when a test counts how often AdMob was asked.
        AdsHelper* facade = MakeFacade([this](AdsHelper& f) {
            f.adsAdmob = admob;
            f.adsAdmobMy = admob;
            f.adsFb = fb;
            f.adsAdmobMyLower = low;
        });
        engine_.Step();  // the facade starts: its networks are initialised
        EXPECT_TRUE(facade->isinitCall);
        // Five sessions and 1000 s of play, well past the zeroed start gates. Tests that close a
        // start gate raise the gate or lower these times.
        sdk->counSessionGame = 5;
        sdk->timeEnterGame = sdk->timeEnterSession = 1000.0f;
        auto& cf = facade->currConfig;
        cf.fullSessionStart = cf.fullLevelStart = cf.fullTimeStart = 0;
        // With 1, a single counted request is enough to pass. With 3, two requests are refused
        // before one passes.
        cf.fullDefaultNumover = 1;
        cf.fullListIntervalShow.clear();
        cf.listSpecialShow.clear();
        cf.fullListStepLevelShow.clear();
        cf.fullDeltaLose = 0;
        cf.fullNtIsIc = 0;  // AdMob's native full-screen ad, not the icon one
        // The gap in force, in milliseconds, lives on the facade and not in currConfig, so copying
        // a saved configuration back does not change it.
        facade->fullDeltalTimeCurr = 30000;
        cf.fullImgDeltatime = 15000;
        cf.giftDeltatime = 0;
        cf.full2TypeShow = 0;
        cf.fullRwType = -1;
        // Network codes in the order they are tried: first the circle, AdMob's interstitial, then
        // the rest list, the low-floor network.
        cf.fullStepShowCircle = {0};
        cf.fullStepShowRe = {10};
        cf.giftStepShowCircle = {0};
        cf.giftStepShowRe.clear();
        // These two count down: a shown interstitial takes 10 to 9, and at 0 the daily cap
        // refuses.
        facade->countFullShowOfDay = facade->countGiftShowOfDay = 10;
        // Zero places the last shows far in the past, so neither the interstitial, the image nor
        // the rewarded gap holds back the first request.
        facade->tFullShow = facade->tFullImgShow = facade->tGiftShow = 0;
        return facade;
    }
    KindAdapter* Kind(const std::string& name, int type) {
        auto* adapter = engine::GameObject::Create(name)->AddComponent<KindAdapter>();
        adapter->adsType = type;
        adapter->isEnable = true;
        return adapter;
    }
    // Game and device time in steps of 0.1 s.
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest tenth, so 2.8 s gives 28 steps even if the float
        // product falls just below 28. Each step moves the clock by 100 ms and then runs six
        // frames. A bare clock.Advance moves the clock without running frames, so nothing driven
        // by frames gets its turn.
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            clock.Advance(100);
            engine_.RunFrames(6);
        }
    }
    // The returned callback holds a reference to the vector. The vector must outlive every report
    // that can still reach the callback, which is why the tests declare it before the show and
    // keep it to the end of the scope.
    AdCallBack Record(RoadStates& states) {
        return [&states](AD_State state) { states.push_back(state); };
    }
    // Looks through everything recorded so far, not just the last request. Tests that need the
    // events of one request clear the recorder first or take a mark for EventsSince.
    bool Sent(const std::string& event) const {
        const auto names = analytics.EventNames();
        return std::find(names.begin(), names.end(), event) != names.end();
    }
    // The events sent since the mark, in order.
    std::vector<std::string> EventsSince(std::size_t mark) const {
        // The list is taken once, so both iterators belong to the same container. Clamping the
        // mark gives an empty result when the recorder was cleared after the mark was taken,
        // instead of an iterator past the end.
        const auto names = analytics.EventNames();
        return {names.begin() + static_cast<long>(std::min(mark, names.size())), names.end()};
    }
    // Counts the four states that end an ad, for the first and the second ad alike. A request
    // should deliver exactly one of them, whichever ad it comes from.
    static int Closings(const RoadStates& states) {
        return static_cast<int>(std::count_if(states.begin(), states.end(), [](AD_State s) {
            return s == AD_State::AD_CLOSE || s == AD_State::AD_SHOW_FAIL || s == AD_State::AD_CLOSE2 ||
                   s == AD_State::AD_SHOW_FAIL2;
        }));
    }
    // Shortens showFull to what the tests vary. With checkGap false the time gap is left out, so
    // several requests can be made at the same clock time and judged by the counting rules alone.
    bool Full(AdsHelper* f, const char* pl, int level = 5, int countLose = 0, AdCallBack cb = nullptr,
              bool checkGap = true) {
        return f->showFull(pl, level, countLose, 0, 0, false, false, true, std::move(cb), checkGap, true);
    }

    // A recorder of its own, installed as the Analytics service. It is separate from the base
    // fixture's analytics, and the diagnostic check_full_2 events are read from here.
    platform::services::SimulatedAnalytics firebase;
    zentrik::sdk::SDKManager* sdk = nullptr;
    KindAdapter* admob = nullptr;
    KindAdapter* fb = nullptr;
    KindAdapter* low = nullptr;
};

// Each case breaks one rule, and some also break a later one, so the untouched memory of the later
// rule shows which one refused. An ad is loaded throughout, so no refusal can come from an empty
// network.
TEST_F(FullGiftRoadTest, RefusalsComeInTheirOrderCallNobackAndOnlyTooEarlyPreloads) {
    AdsHelper* facade = Facade();
    struct Case {
        const char* why;
        std::function<void(AdsHelper&)> arrange;
        int countLose;
        bool preloads;
    };
    // The clock stands still during the loop, so one reading serves all cases.
    const std::int64_t now = clock.NowUnixMs();
    const Case cases[] = {
        // The ad-on-screen guard comes before the every-Nth count: the count does not move.
        {"ad on screen",
         [now](AdsHelper& f) {
             // The screen is marked as taken at this very moment. An old mark would not do, since
             // an ad that has been open for 30 s is let go. The limit of 50 would refuse as well,
             // but then the count would have moved from 0 to 1.
             f.setIsAdsShowing(true);
             f.tShowAdsCheckContinue = now;
             f.currConfig.fullDefaultNumover = 50;
         },
         0, false},
        // The every-Nth rule comes before the lose rule: its memory does not move.
        {"every-Nth", [](AdsHelper& f) { f.currConfig.fullDefaultNumover = 50, f.currConfig.fullDeltaLose = 3; }, 1,
         false},
        {"lose rule", [](AdsHelper& f) { f.currConfig.fullDeltaLose = 3; }, 1, false},
        {"placement off", [](AdsHelper& f) { f.getCfAdsPlacement("full_win", 0); }, 0, false},
        {"start gates", [](AdsHelper& f) { f.currConfig.fullLevelStart = 6; }, 0, false},
        {"daily cap", [](AdsHelper& f) { f.countFullShowOfDay = 0; }, 0, false},
        {"too early", [now](AdsHelper& f) { f.tFullShow = f.tFullImgShow = now - 1000; }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A copy of the whole configuration, put back after the case, so each arrange function may
        // change any rule without undoing it.
        const auto cf = facade->currConfig;
        facade->deltaloverCountFull = 0;
        // Minus one is the starting value of the lose rule's memory. If the lose rule had run in
        // the every-Nth case, this value would have changed.
        facade->fullMemLv4CountLose = -1;
        facade->fullStoreCountLose = 0;
        admob->loaded["full"] = 1;
        admob->asked.clear();
        low->asked.clear();
        c.arrange(*facade);
        RoadStates states;
        EXPECT_FALSE(Full(facade, "win", 5, c.countLose, Record(states)));
        // A refusal is told by the return value alone: the caller's callback is neither called nor
        // kept for later.
        EXPECT_TRUE(states.empty());
        EXPECT_FALSE(facade->cbFullShow);
        EXPECT_EQ(admob->Asked("show:full:full_win"), 0);
        EXPECT_EQ(admob->Asked("load:full:full_win"), c.preloads ? 1 : 0);
        if (std::string(c.why) == "ad on screen") {
            EXPECT_EQ(facade->deltaloverCountFull, 0);
        }
        if (std::string(c.why) == "every-Nth") {
            EXPECT_EQ(facade->fullMemLv4CountLose, -1);
        }
        facade->currConfig = cf;
        // Switching the placement off leaves an entry outside currConfig, so it has to be cleared
        // separately.
        facade->listAdCf.clear();
        facade->countFullShowOfDay = 10;
        facade->tFullShow = facade->tFullImgShow = 0;
        // Takes back the mark set by the ad-on-screen case. The bound of three keeps the loop
        // finite if the count does not fall.
        for (int i = 0; i < 3 && facade->count4AdShowing() > 0; ++i) facade->setIsAdsShowing(false);
        while (!admob->loads.empty()) admob->Answer(AD_State::AD_LOAD_FAIL);
    }
}

// The rule with N = 3: after a shown ad the count is 0, two requests are refused and bring it to
// 2, and the next one reaches 3 and shows. The gap check is off throughout, because the clock does
// not move here.
TEST_F(FullGiftRoadTest, EveryThirdRequestAfterAShownInterstitial) {
    AdsHelper* facade = Facade();
    facade->currConfig.fullDefaultNumover = 3;
    admob->loaded["full"] = 1;
    // The first request after start passes: the count starts at 100.
    ASSERT_TRUE(Full(facade, "win", 5, 0, nullptr, false));
    admob->Report("full", AD_State::AD_CLOSE);
    EXPECT_EQ(facade->deltaloverCountFull, 0);

    // The preload only looks ahead: one more request would not reach 3.
    RoadStates loads;
    // At count 0 the next request would make it 1, short of 3, so the preload reports failure at
    // once. The later check that AdMob was asked just once also proves that this call asked
    // nobody.
    facade->loadFull4ThisTurn("default", false, 5, 0, true, Record(loads));
    EXPECT_EQ(loads, RoadStates{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(facade->deltaloverCountFull, 0) << "the preload does not count";

    admob->loaded["full"] = 1;
    EXPECT_FALSE(Full(facade, "win", 5, 0, nullptr, false));
    EXPECT_FALSE(Full(facade, "win", 5, 0, nullptr, false));
    EXPECT_EQ(facade->deltaloverCountFull, 2);
    loads.clear();
    // At count 2 the same call does ask the network, since 2 + 1 reaches 3.
    facade->loadFull4ThisTurn("default", false, 5, 0, true, Record(loads));
    EXPECT_EQ(admob->Asked("load:full:full_default"), 1) << "the third request is near: the preload walks";
    EXPECT_TRUE(Full(facade, "win", 5, 0, nullptr, false));
    EXPECT_EQ(admob->Asked("show:full:full_win"), 1 + 1);
}

// Replays losses against a limit of 3. Loss 3 passes and shows, so losses 4 and 5 are refused.
// Loss 6 passes but finds no ad, and because nothing was shown, loss 7 passes too. On level 6 the
// first loss is refused again.
TEST_F(FullGiftRoadTest, EveryFullDeltaLoseThLossOnALevel) {
    AdsHelper* facade = Facade();
    facade->currConfig.fullDeltaLose = 3;
    struct Step {
        int level;
        int countLose;
        bool loaded;
        bool passes;  // the request got past the rules (it was announced)
    };
    const Step steps[] = {
        {5, 1, true, false}, {5, 2, true, false}, {5, 3, true, true},  // shown: the rule closes again
        {5, 4, true, false}, {5, 5, true, false}, {5, 6, false, true}, // let through, nothing shown
        {5, 7, true, true},                                            // still open on the level
        {6, 1, true, false},                                           // a new level starts over
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "level " << s.level << " loss " << s.countLose);
        admob->loaded["full"] = s.loaded ? 1 : 0;
        // The low-floor network is the fallback after AdMob. It must be empty as well, or the step
        // without a loaded ad would still show one.
        low->loaded["full"] = 0;
        const std::size_t mark = analytics.EventNames().size();
        const bool shown = Full(facade, "lose", s.level, s.countLose, nullptr, false);
        const auto events = EventsSince(mark);
        // The call event separates the two ways to get false: refused by a rule, without the
        // event, or let through with no ad to show, with it.
        const bool announced = std::find(events.begin(), events.end(), "show_ads_full_call") != events.end();
        EXPECT_EQ(announced, s.passes);
        EXPECT_EQ(shown, s.passes && s.loaded);
        // The ad has to close before the next step, or that step would be refused for an ad on
        // screen instead of by the lose rule.
        if (shown) admob->Report("full", AD_State::AD_CLOSE);
        while (!admob->loads.empty()) admob->Answer(AD_State::AD_LOAD_FAIL);
        while (!low->loads.empty()) low->Answer(AD_State::AD_LOAD_FAIL);
    }
}

TEST_F(FullGiftRoadTest, SplashAndResumeNeedOnlyFiveSecondsSinceTheLastInterstitial) {
    for (const char* pl : {"full_splash", "full_resume"}) {
        SCOPED_TRACE(pl);
        // The old facade must go before Facade() builds the next one, so the second placement
        // starts with fresh counters and adapters.
        AdsHelper::Instance.reset();
        AdsHelper* facade = Facade();
        // Every other rule would refuse.
        facade->deltaloverCountFull = 0;
        facade->currConfig.fullDefaultNumover = 100;
        facade->currConfig.fullLevelStart = 99;
        facade->countFullShowOfDay = 0;
        // Exactly 5000 ms ago is still too early; the single millisecond added below makes it 5001
        // and the request passes. The limit itself is therefore excluded.
        facade->tFullShow = facade->tFullImgShow = clock.NowUnixMs() - 5000;
        admob->loaded["full"] = 1;
        EXPECT_FALSE(Full(facade, pl));
        EXPECT_EQ(admob->Asked(std::string("load:full:") + pl), 0) << "not a too-early preload";
        clock.Advance(1);
        RoadStates states;
        ASSERT_TRUE(Full(facade, pl, 5, 0, Record(states)));
        EXPECT_TRUE(Sent("show_ads_full_resume_call"));
        EXPECT_TRUE(Sent("show_ads_full_resume"));
        admob->Report("full", AD_State::AD_SHOW);
        admob->Report("full", AD_State::AD_CLOSE);
        EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
        // Removed ads still refuse.
        PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
        // Six seconds clear the five-second rule, and an ad is loaded, so the refusal below can
        // only come from the removed ads. The key is deleted afterwards for the next placement.
        clock.Advance(6000);
        admob->loaded["full"] = 1;
        EXPECT_FALSE(Full(facade, pl));
        PlayerPrefs::DeleteKey(AdsHelper::kKeyRemoveAds);
    }
}

TEST_F(FullGiftRoadTest, ImageReplacementShowsFromItsOwnListMovesOnlyTheImageClockAndNoSecondAd) {
    struct Case {
        const char* network;
        const char* kind;
        const char* event;
    };
    // The list 20, 70, 10, 60: AdMob's native, Meta's native, the low-floor interstitial.
    for (const Case& c : {Case{"admob", "native", "show_ads_full_nt"}, Case{"fb", "native", "show_ads_full_nt1"},
                          Case{"low", "full", "show_ads_full_10"}}) {
        SCOPED_TRACE(c.network);
        AdsHelper::Instance.reset();
        // The native event names differ by network, and clearing the recorder makes sure the name
        // found was sent in this round.
        analytics.Clear();
        AdsHelper* facade = Facade();
        auto& cf = facade->currConfig;
        // A second interstitial would go with a normal one.
        cf.full2TypeShow = 1;
        cf.fullFlagFor2vscl = 1;
        // All gates of the second interstitial are opened and its list names AdMob's native ad.
        // Its absence is then due to the image replacement and not to a closed gate.
        cf.full2LevelStart = cf.full2CountFull = cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime = 0;
        cf.full2StepShowCircle = {20};
        cf.full2StepShowRe.clear();
        admob->loaded["full"] = 1;  // the normal list is not asked
        KindAdapter* network = std::string(c.network) == "admob" ? admob : std::string(c.network) == "fb" ? fb : low;
        network->loaded[c.kind] = 1;
        const std::int64_t now = clock.NowUnixMs();
        // The two clocks are set to part the rules: 20 s is inside the 30-s interstitial gap,
        // while 15 s just meets the 15-s image gap, whose limit counts as over.
        facade->tFullShow = now - 20000;     // within the 30-s gap
        facade->tFullImgShow = now - 15000;  // the image gap is over
        RoadStates states;
        ASSERT_TRUE(Full(facade, "win", 5, 0, Record(states)));
        EXPECT_EQ(network->Asked(std::string("show:") + c.kind + ":full_win"), 1);
        EXPECT_EQ(admob->Asked("show:full:full_win"), 0);
        EXPECT_TRUE(Sent(c.event));
        // One ad is open for this request; with a second interstitial it would be 2.
        EXPECT_EQ(facade->statusAds2, 1) << "no second interstitial";
        EXPECT_FALSE(Sent("show_ads_full2_call"));
        EXPECT_EQ(facade->tFullShow, now - 20000);
        EXPECT_EQ(facade->tFullImgShow, now);
        clock.Advance(3000);
        network->Report(c.kind, AD_State::AD_CLOSE);
        EXPECT_EQ(facade->tFullShow, now - 20000);
        // The close sets the image clock again: shown at now, closed 3 s later, so the next image
        // gap counts from now + 3000. The interstitial clock keeps its value of now - 20000
        // throughout.
        EXPECT_EQ(facade->tFullImgShow, now + 3000);
        EXPECT_EQ(states, RoadStates{AD_State::AD_CLOSE});
    }
}

TEST_F(FullGiftRoadTest, RewardedAsInterstitialIsTriedFirstAndCounted) {
    AdsHelper* facade = Facade();
    auto& cf = facade->currConfig;
    cf.fullRwType = 2;  // rewarded inter, then rewarded-as-interstitial
    // These are the limits in the configuration. The fields of the same name on the facade count
    // the shows already made.
    cf.fullRwNumTotal = cf.fullRwNumSession = 5;
    cf.fullRwTimeStart = cf.fullRwTimeSession = cf.fullRwDeltatime = 0;
    admob->loaded["full"] = 1;
    admob->loaded["rwrw"] = 1;
    ASSERT_TRUE(Full(facade, "win"));
    // AdMob's loaded state is asked before its show, so an empty kind leaves no show entry at all.
    EXPECT_EQ(admob->Asked("show:rwinter:full_win"), 0) << "nothing loaded: the next kind";
    EXPECT_EQ(admob->Asked("show:rwrw:full_win"), 1);
    EXPECT_EQ(admob->Asked("show:full:full_win"), 0);
    EXPECT_TRUE(Sent("show_ads_full_rwrw0"));
    EXPECT_EQ(facade->fullRwNumTotal, 1);
    EXPECT_EQ(facade->fullRwNumSession, 1);
    EXPECT_EQ(facade->countFullShowOfDay, 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyNumFullRw), 1);
    // Stored in whole seconds, unlike the clocks on the facade, which are in milliseconds.
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyFullRwTimeShow), static_cast<int>(clock.NowUnixMs() / 1000));
    // The watch for a lost close is armed at 1 when the ad starts and goes back to 0 with the
    // close.
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 1);
    admob->Report("rwrw", AD_State::AD_CLOSE);
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 0);
    // The caps close it: the plain interstitial shows after the gap.
    cf.fullRwNumSession = 1;
    clock.Advance(30000);
    admob->loaded["rwinter"] = 1;
    ASSERT_TRUE(Full(facade, "win"));
    EXPECT_EQ(admob->Asked("show:full:full_win"), 1);
    EXPECT_EQ(admob->Asked("show:rwinter:full_win"), 0);
}

// Runs a first and a second ad in both closing orders. The first close of a pair is kept from the
// caller; the last one is passed on under its own name, AD_CLOSE for the first ad and AD_CLOSE2
// for the second.
TEST_F(FullGiftRoadTest, TheCallerHearsOneClosingStateOfTheAdThatClosesLast) {
    struct Case {
        const char* what;
        int full2TypeShow;
        bool rewarded;
        bool secondClosesFirst;
        RoadStates expected;
    };
    const Case cases[] = {
        {"together, first closes first", 1, false, false,
         {AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_CLOSE2}},
        {"together, second closes first", 1, false, true, {AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_CLOSE}},
        {"after the first", 4, false, false, {AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_CLOSE2}},
        {"with a rewarded ad, second first", 2, true, true,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_SHOW2, AD_State::AD_CLOSE}},
        {"after a rewarded ad", 5, true, false,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_SHOW2, AD_State::AD_CLOSE2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsHelper::Instance.reset();
        AdsHelper* facade = Facade();
        auto& cf = facade->currConfig;
        cf.full2TypeShow = c.full2TypeShow;
        cf.fullFlagFor2vscl = 3;
        cf.full2LevelStart = cf.full2CountFull = cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime = 0;
        cf.full2Numover = 0;
        cf.full2StepShowCircle = {20};
        cf.full2StepShowRe.clear();
        admob->loaded["native"] = 1;
        // The kind of the first ad; the second is AdMob's native ad in all cases. Different kinds
        // keep separate callbacks in the adapter, so the test can close them in either order.
        const char* first = c.rewarded ? "gift" : "full";
        admob->loaded[first] = 1;
        RoadStates states;
        if (c.rewarded)
            ASSERT_EQ(facade->showGift("x2", 5, false, Record(states)), 0);
        else
            ASSERT_TRUE(Full(facade, "win", 5, 0, Record(states)));
        admob->Report(first, AD_State::AD_SHOW);
        if (c.rewarded) admob->Report(first, AD_State::AD_REWARD_OK);
        // Types 1 and 2 show the second ad along with the first; types 4 and 5 wait for the first
        // ad to close.
        const bool together = c.full2TypeShow <= 3;
        if (together) {
            EXPECT_EQ(facade->statusAds2, 2);
            admob->Report("native", AD_State::AD_SHOW);
            admob->Report(c.secondClosesFirst ? "native" : first, AD_State::AD_CLOSE);
            admob->Report(c.secondClosesFirst ? first : "native", AD_State::AD_CLOSE);
        } else {
            EXPECT_EQ(admob->Asked("show:native:full_2_" + std::string(c.rewarded ? "x2" : "win")), 0);
            // This close starts the second ad within the same call. The number of open ads goes
            // from 1 to 0 and back to 1, and the caller hears nothing of the close.
            admob->Report(first, AD_State::AD_CLOSE);
            EXPECT_EQ(facade->statusAds2, 1) << "the second ad followed the close";
            admob->Report("native", AD_State::AD_SHOW);
            admob->Report("native", AD_State::AD_CLOSE);
        }
        EXPECT_EQ(states, c.expected);
        EXPECT_EQ(facade->statusAds2, 0);
        EXPECT_EQ(facade->count4AdShowing(), 0);
        // A repeated close of either ad reaches nobody.
        admob->Report("native", AD_State::AD_CLOSE);
        // A failure after the close must be swallowed just like a second close, so both kinds of
        // repeated ending are tried.
        admob->Report(first, AD_State::AD_SHOW_FAIL);
        EXPECT_EQ(Closings(states), 1);
        EXPECT_EQ(facade->statusAds2, 0);
    }
}

TEST_F(FullGiftRoadTest, ReportsAnAdapterShouldNotHaveMadeReachTheGameAtMostOnce) {
    AdsHelper* facade = Facade();
    admob->loaded["full"] = 1;
    RoadStates first;
    ASSERT_TRUE(Full(facade, "win", 5, 0, Record(first)));
    // States beyond the known ones are ignored, in shows and in loads.
    admob->Report("full", static_cast<AD_State>(14));
    admob->Report("full", static_cast<AD_State>(99));
    EXPECT_TRUE(first.empty());
    admob->Report("full", AD_State::AD_CLOSE);
    admob->Report("full", AD_State::AD_CLOSE);
    EXPECT_EQ(first, RoadStates{AD_State::AD_CLOSE});
    EXPECT_EQ(facade->count4AdShowing(), 0);

    RoadStates loads;
    // No other network may be asked until AdMob gives an answer that is understood. Code 40
    // therefore leaves the walk where it is, with nothing waiting at the low-floor network.
    facade->loadFull4ThisTurn("default", false, 5, 0, false, Record(loads));
    admob->Answer(static_cast<AD_State>(40));
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(low->loads.empty()) << "an unknown load answer does not move the walk";

    // An ad whose close never came is let go after 30 s; its late close
    // does not reach the next request.
    clock.Advance(30000);
    admob->loaded["full"] = 1;
    ASSERT_TRUE(Full(facade, "win", 5, 0, nullptr));
    // Copied now, because the next show of the same kind replaces the adapter's callback.
    AdCallBack stale = admob->shows["full"];
    clock.Advance(30000);
    admob->loaded["full"] = 1;
    RoadStates second;
    ASSERT_TRUE(Full(facade, "win", 5, 0, Record(second)));
    // The first ad's close comes while the second ad is open. It must neither reach the second
    // caller nor settle the second ad, so the open count below stays at 1.
    stale(AD_State::AD_CLOSE);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(facade->statusAds2, 1);
    admob->Report("full", AD_State::AD_CLOSE);
    EXPECT_EQ(second, RoadStates{AD_State::AD_CLOSE});
}

// Follows the close watch through its values: armed at 1 by the show, moved to 2 by the pause,
// back to 0 once settled. Settling has to do everything a real close does, or the resume
// interstitial would find the screen still taken.
TEST_F(FullGiftRoadTest, AnInterstitialCloseLostAcrossAPauseIsSettledLikeAClose) {
    AdsHelper* facade = Facade();
    admob->loaded["full"] = 1;
    RoadStates states;
    ASSERT_TRUE(Full(facade, "win", 5, 0, Record(states)));
    const AdCallBack firstAd = admob->shows["full"];
    admob->Report("full", AD_State::AD_SHOW);
    engine_.SendApplicationPause(true);
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 2);
    clock.Advance(2000);
    // Called directly, so the test does not depend on the frame in which the facade would look.
    // The network has reported no close; the AD_CLOSE the caller hears comes from this check.
    facade->waitStatusAdsCloseErr();
    EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_EQ(facade->statusAds2, 0);
    EXPECT_EQ(facade->count4AdShowing(), 0) << "the ad left the screen";
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 0);
    EXPECT_EQ(facade->tFullShow, clock.NowUnixMs()) << "the gap counts from the settled close";
    // The resume interstitial is no longer refused as an ad on screen.
    engine_.SendApplicationPause(false);
    // The gap of the resume placement counts from the settled close, and 5001 ms is the first
    // value that passes.
    clock.Advance(5001);
    admob->loaded["full"] = 1;
    RoadStates resumed;
    ASSERT_TRUE(Full(facade, "full_resume", 5, 0, Record(resumed)));
    // The network's late close of the first ad reaches nobody.
    firstAd(AD_State::AD_CLOSE);
    EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_TRUE(resumed.empty());
    EXPECT_EQ(facade->statusAds2, 1);
    EXPECT_EQ(facade->count4AdShowing(), 1);
}

// Result 0 means the caller gets its reward or an ad; negative codes name the refusal. The daily
// cap and a too-early request share -1, and the preload tells them apart: there is no point in
// loading when no more ads may be shown today.
TEST_F(FullGiftRoadTest, RewardedResultCodes) {
    struct Case {
        const char* why;
        std::function<void(AdsHelper&)> arrange;
        int code;
        bool preloads;
        RoadStates heard;
    };
    const std::int64_t now = clock.NowUnixMs();
    const Case cases[] = {
        {"rewarded ads removed", [](AdsHelper&) { PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 2); }, 0, false,
         {AD_State::AD_REWARD_OK}},
        {"rewarded ads off", [](AdsHelper& f) { f.currConfig.maskAdsStatus = 3; }, -4, false, {}},
        {"another ad on screen",
         [now](AdsHelper& f) {
             f.setIsAdsShowing(true);
             f.tShowAdsCheckContinue = now;
         },
         -3, false, {}},
        {"daily cap", [](AdsHelper& f) { f.countGiftShowOfDay = 0; }, -1, false, {}},
        {"too early", [now](AdsHelper& f) { f.currConfig.giftDeltatime = 60000, f.tGiftShow = now; }, -1, true, {}},
        {"nothing loaded", [](AdsHelper&) {}, -2, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The removed-ads setting of the first case is kept in the preferences and would outlive
        // the facade, so they are emptied before the next facade is built.
        PlayerPrefs::DeleteAll();
        AdsHelper::Instance.reset();
        AdsHelper* facade = Facade();
        c.arrange(*facade);
        RoadStates states;
        EXPECT_EQ(facade->showGift("x2", 5, false, Record(states)), c.code);
        EXPECT_EQ(states, c.heard);
        // This holds for the empty network too: the loaded state is looked at first, so no show is
        // attempted.
        EXPECT_EQ(admob->Asked("show:gift:gift_x2"), 0);
        EXPECT_EQ(admob->Asked("load:gift:gift_x2") > 0, c.preloads);
    }
}

TEST_F(FullGiftRoadTest, ThePreferredAdmobPathKeepsInterstitialsAwayForSixtySeconds) {
    AdsHelper* facade = Facade();
    auto& cf = facade->currConfig;
    cf.fullDeltaTime4Gift = 60000;
    cf.fullImgDeltatime = 100000000;  // no image replacement
    cf.giftStepShowCircle = {1};  // the list would take Meta
    fb->loaded["gift"] = 1;
    // With a level of 2 AdMob is preferred to Meta, even though Meta is the only network in the
    // list and has an ad ready.
    admob->loaded["gift"] = 2;  // loaded at high priority
    facade->statusLogicIron = 1;
    const std::size_t mark = analytics.EventNames().size();
    RoadStates states;
    ASSERT_EQ(facade->showGift("x2", 5, false, Record(states)), 0);
    EXPECT_EQ(fb->Asked("show:gift:gift_x2"), 0);
    const auto events = EventsSince(mark);
    const auto at = std::find(events.begin(), events.end(), "show_ads_reward");
    ASSERT_NE(at, events.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 4),
              (std::vector<std::string>{"show_ads_reward", "show_ads_reward_0", "show_ads_reward_0_high",
                                        "show_ads_total"}));
    // Ten seconds on screen separate the close from the show, so the next check proves that the
    // wait counts from the close.
    clock.Advance(10000);
    admob->Report("gift", AD_State::AD_CLOSE);
    const std::int64_t closed = clock.NowUnixMs();
    // The clock is set ahead of time to stretch the normal gap: 60000 - 30000 puts it 30 s after
    // the close, and the usual 30-s gap on top of that ends 60 s after the close.
    EXPECT_EQ(facade->tFullShow, closed + 60000 - 30000);

    admob->loaded["full"] = 1;
    facade->tFullImgShow = closed;
    // One millisecond short of the 60 s is refused. One more reaches the limit exactly and passes.
    clock.Advance(59999);
    EXPECT_FALSE(Full(facade, "win"));
    while (!admob->loads.empty()) admob->Answer(AD_State::AD_LOAD_FAIL);
    while (!low->loads.empty()) low->Answer(AD_State::AD_LOAD_FAIL);
    clock.Advance(1);
    EXPECT_TRUE(Full(facade, "win"));
}

// The watchdog reports AD_SHOW_MISS_CB but does not end the request: the reward and the first
// close still reach the caller afterwards, and the repeated close does not.
TEST_F(FullGiftRoadTest, RewardedWatchdogGivesUpAfterThreeSecondsAndALateCloseComesOnce) {
    AdsHelper* facade = Facade();
    admob->loaded["gift"] = 1;
    RoadStates states;
    ASSERT_EQ(facade->showGift("x2", 5, false, Record(states)), 0);
    admob->Report("gift", AD_State::AD_SHOW);
    // Checks on both sides of the 3 s: nothing at 2.8 s, the report by 3.2 s. AD_SHOW alone does
    // not stop the watch.
    Seconds(2.8f);
    EXPECT_EQ(states, RoadStates{AD_State::AD_SHOW});
    Seconds(0.4f);
    EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
    admob->Report("gift", AD_State::AD_REWARD_OK);
    admob->Report("gift", AD_State::AD_CLOSE);
    admob->Report("gift", AD_State::AD_CLOSE);
    EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK,
                                  AD_State::AD_CLOSE}));
    EXPECT_EQ(facade->count4AdShowing(), 0);

    // The watch of an earlier show stays silent in a later one.
    admob->loaded["gift"] = 1;
    ASSERT_EQ(facade->showGift("x2", 5, false, nullptr), 0);
    admob->Report("gift", AD_State::AD_CLOSE);
    // The watch of the show just closed would be due at 3 s, which is 1 s into the show started
    // below. At 1.5 s that show has heard nothing, and at 3.1 s it hears its own watch once.
    Seconds(2.0f);
    admob->loaded["gift"] = 1;
    RoadStates later;
    ASSERT_EQ(facade->showGift("x2", 5, false, Record(later)), 0);
    Seconds(1.5f);
    EXPECT_TRUE(later.empty()) << "the first watch fired inside this show";
    Seconds(1.6f);
    EXPECT_EQ(later, RoadStates{AD_State::AD_SHOW_MISS_CB});
}

TEST_F(FullGiftRoadTest, RewardedLoadWalkMovesOnWhenANetworkOnlyWaits) {
    AdsHelper* facade = Facade();
    facade->currConfig.giftStepShowCircle = {0, 1};
    facade->currConfig.giftStepShowRe = {10};
    RoadStates states;
    facade->loadGift4ThisTurn("x2", 5, Record(states));
    // While no rewarded show failed, AdMob is also asked directly.
    EXPECT_EQ(admob->Asked("load:gift:gift_x2"), 2);
    admob->Answer(AD_State::AD_LOAD_OK_WAIT);
    EXPECT_EQ(fb->Asked("load:gift:gift_x2"), 1);
    EXPECT_TRUE(states.empty());
    fb->Answer(AD_State::AD_LOAD_FAIL);
    EXPECT_EQ(low->Asked("load:gift:gift_x2"), 1) << "the rest list after the circle";
    // An ad that was there already counts as a success, and the caller hears it as plain
    // AD_LOAD_OK.
    low->Answer(AD_State::AD_LOAD_FROM_EXIST);
    EXPECT_EQ(states, RoadStates{AD_State::AD_LOAD_OK});
}

TEST_F(FullGiftRoadTest, OfflineFailuresAreReportedAsSuch) {
    AdsHelper* facade = Facade();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Full(facade, "win"));
    EXPECT_TRUE(Sent("show_ads_full_fail_not_con"));
    EXPECT_EQ(facade->showGift("x2", 5, false, nullptr), -2);
    EXPECT_TRUE(Sent("show_ads_reward_fail_not_con"));
    // The first-failure flag is kept for a failure with a connection. The same request made online
    // below gets the same -2, but sends the event and uses up the flag.
    EXPECT_TRUE(facade->isFirstShowGift) << "an offline failure is not the first failure";
    EXPECT_FALSE(Sent("show_ads_reward_first_notok"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(facade->showGift("x2", 5, false, nullptr), -2);
    EXPECT_TRUE(Sent("show_ads_reward_first_notok"));
    EXPECT_FALSE(facade->isFirstShowGift);
}

TEST_F(FullGiftRoadTest, SecondInterstitialGatesSendTheirDiagnosticEvents) {
    // A static switch that turns the diagnostic events on. It outlives the facade, so the test
    // sets it back to 0 at the end.
    zentrik::sdk::FIRhelper::flagLog4CheckErr = zentrik::sdk::FIRhelper::kFlagLog4CheckErrOn;
    AdsHelper* facade = Facade();
    auto& cf = facade->currConfig;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int level;
        int result;
        const char* event;
    };
    // Puts all gates back to open before each case, so a case closes one gate and inherits nothing
    // from the case before it.
    auto open = [&cf, facade, this] {
        cf.fullFlagFor2vscl = 1;
        cf.full2LevelStart = 3;
        cf.full2CountFull = 0;
        cf.full2Starttime = cf.full2Sessiontime = 0;
        cf.full2Deltatime = 20000;
        facade->countFullShowOfDay = 10;
        facade->tFull2Show = 0;
        sdk->timeEnterGame = sdk->timeEnterSession = 1000.0f;
    };
    const std::int64_t now = clock.NowUnixMs();
    const Case cases[] = {
        {"switched off", [&cf] { cf.fullFlagFor2vscl = 0; }, 5, -2, "check_full_2_f31_0"},
        {"level", [] {}, 2, 0, "check_full_2_f32_3_2"},
        {"daily cap", [facade] { facade->countFullShowOfDay = 0; }, 5, -1, nullptr},
        {"interstitials seen", [&cf] { cf.full2CountFull = 4; }, 5, 0, "check_full_2_f34_0_4"},
        {"early play", [&cf] { cf.full2Starttime = 30; }, 5, 2, nullptr},
        {"later play", [&cf, this] { cf.full2Starttime = 3000, sdk->timeEnterSession = 10.0f; }, 5, 0, nullptr},
        {"gap", [facade, now] { facade->tFull2Show = now - 1000; }, 5, 2, "check_full_2_f37_20000"},
        {"open", [] {}, 5, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        c.arrange();
        // Set here rather than in the table, because this case needs both times low, while the
        // later-play case lowers just the session time.
        if (std::string(c.what) == "early play") sdk->timeEnterGame = sdk->timeEnterSession = 10.0f;
        const std::size_t mark = firebase.EventNames().size();
        EXPECT_EQ(facade->checkShowFull2("full_2_win", c.level, false), c.result);
        const auto names = firebase.EventNames();
        const std::vector<std::string> sent(names.begin() + static_cast<long>(mark), names.end());
        if (std::string(c.what) == "daily cap") {
            // The last part of the name is the configured daily total, which Facade() does not
            // set, so the expected text is built from the configuration.
            EXPECT_EQ(sent, std::vector<std::string>{"check_full_2_f33_0_" + std::to_string(cf.fullTotalOfday)});
        } else if (std::string(c.what) == "early play") {
            EXPECT_EQ(sent, std::vector<std::string>{"check_full_2_f35"});
        } else if (std::string(c.what) == "later play") {
            EXPECT_EQ(sent, std::vector<std::string>{"check_full_2_f36"});
        } else if (c.event) {
            EXPECT_EQ(sent, std::vector<std::string>{c.event});
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
    // A preload checks the next level.
    open();
    // Level 2 was refused in the table with a start level of 3. As a preload the same level is
    // judged as 2 + 1 and passes.
    EXPECT_EQ(facade->checkShowFull2("full_2_win", 2, true), 1);
    zentrik::sdk::FIRhelper::flagLog4CheckErr = 0;
}

// Each shown ad sends an analytics event with a three-digit number, but only some numbers go to
// the attribution: among 1 to 20 these are 3, 5, 10, 15 and 20.
TEST_F(FullGiftRoadTest, TheTotalCountOfShownAdsGoesToTheAttributionAtItsSteps) {
    platform::services::SimulatedAttribution attribution;
    platform::services::Attribution::Install(&attribution);
    // The counter is static and may have been raised by an earlier test, so it starts from 0 here.
    AdsHelper::countTotalShowAds = 0;
    std::vector<std::string> attributed;
    for (int n = 1; n <= 20; ++n) {
        AdsHelper::logCountTotal();
        EXPECT_EQ(analytics.EventNames().back(), engine::Format("show_ads_total_{0:000}", n));
    }
    for (const auto& event : attribution.events()) attributed.push_back(event.name);
    EXPECT_EQ(attributed, (std::vector<std::string>{"show_ads_total_003", "show_ads_total_005", "show_ads_total_010",
                                                    "show_ads_total_015", "show_ads_total_020"}));
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountToShow), 20);
    // The service is a local object, so its pointer must be removed before the test returns.
    platform::services::Attribution::Install(nullptr);
}

TEST_F(FullGiftRoadTest, TheNetworkNamedForAShowIsOneWithItsAdLoaded) {
    AdsHelper* facade = Facade();
    // Meta's native ad, AdMob's native ad, then AdMob's interstitial. At first just the last is
    // loaded, so the two native entries are passed over; once Meta has an ad, the first entry
    // wins.
    facade->currConfig.fullStepShowCircle = {70, 20, 0};
    facade->currConfig.fullStepShowRe.clear();
    admob->loaded["full"] = 1;
    EXPECT_EQ(facade->fullWillShow("full_win", nullptr), "admob") << "Meta has no native ad loaded";
    fb->loaded["native"] = 1;
    EXPECT_EQ(facade->fullWillShow("full_win", nullptr), "fb");
}

TEST_F(FullGiftRoadTest, SecondInterstitialWalk) {
    AdsHelper* facade = Facade();
    KindAdapter* max = Kind("max", 60);
    facade->adsApplovinMaxMy = max;
    auto& cf = facade->currConfig;
    cf.fullFlagFor2vscl = 3;
    cf.full2LevelStart = cf.full2CountFull = cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime = 0;
    cf.full2Numover = 0;

    // Native ads are tried once more at the end of the list.
    cf.full2TypeShow = 1;
    cf.full2StepShowCircle = {20, 60};
    cf.full2StepShowRe = {10};
    // Nothing is loaded, so the walk runs to its end: 20, 60, 10, then the two native networks
    // again. That gives two tries each for AdMob and the network with code 60, and one for the
    // low-floor interstitial.
    EXPECT_FALSE(facade->showFull2Circle("full_2_win", true, false, 2.0f, "fb", -1, false, true));
    EXPECT_EQ(admob->Asked("show:native:full_2_win"), 2);
    EXPECT_EQ(max->Asked("show:native:full_2_win"), 2);
    EXPECT_EQ(low->Asked("show:full:full_2_win"), 1);

    // The low-floor AdMob interstitial is not stacked on an AdMob ad shown
    // together with it, but may follow one.
    struct Family {
        int full2TypeShow;
        const char* firstNetwork;
        bool tried;
    };
    cf.full2StepShowCircle = {10};
    cf.full2StepShowRe.clear();
    // "Google AdMob" must be recognised just like "admob". Type 4 shows after the first ad has
    // closed, so nothing is stacked, and an empty name does not count as AdMob.
    for (const Family& f : {Family{1, "admob", false}, Family{3, "Google AdMob", false}, Family{4, "admob", true},
                            Family{1, "fb", true}, Family{2, "", true}}) {
        SCOPED_TRACE(testing::Message() << f.full2TypeShow << " after " << f.firstNetwork);
        cf.full2TypeShow = f.full2TypeShow;
        low->asked.clear();
        facade->showFull2Circle("full_2_win", true, false, 2.0f, f.firstNetwork, -1, false, true);
        EXPECT_EQ(low->Asked("show:full:full_2_win"), f.tried ? 1 : 0);
    }

    // Every caller's placement becomes a second-interstitial one, and the
    // caller hears the second ad's states in their own names.
    cf.full2TypeShow = 1;
    // A leading "gift_" or "full_" is replaced by "full_2_", a name that already has the prefix
    // stays as it is, and a bare name gets it in front.
    for (const auto& [given, used] : std::vector<std::pair<std::string, std::string>>{
             {"gift_x2", "full_2_x2"}, {"full_win", "full_2_win"}, {"full_2_home", "full_2_home"}, {"menu", "full_2_menu"}}) {
        SCOPED_TRACE(given);
        facade->tFull2Show = 0;
        low->loaded["full"] = 1;
        low->asked.clear();
        RoadStates states;
        // Stands in for the first ad that is already open, since the second show is called here
        // without one.
        facade->statusAds2 = 1;
        ASSERT_TRUE(facade->showFull2(given, 5, false, true, 0, false, true, 0.0f, "", 0, true, Record(states)));
        EXPECT_EQ(low->Asked("show:full:" + used), 1);
        low->Report("full", AD_State::AD_SHOW);
        low->Report("full", AD_State::AD_LOAD_OK);  // not a state of a show: dropped
        low->Report("full", AD_State::AD_SHOW_FAIL);
        EXPECT_EQ(states, (RoadStates{AD_State::AD_SHOW2, AD_State::AD_SHOW_FAIL2}));
        EXPECT_EQ(facade->deltaloverCountFull, 0);
        EXPECT_EQ(facade->deltaloverCountFull2, 0);
    }
}

TEST_F(FullGiftRoadTest, InterstitialPreloadStartsAtTheRotatingPosition) {
    AdsHelper* facade = Facade();
    facade->currConfig.fullStepShowCircle = {0, 1, 10};
    facade->currConfig.fullStepShowRe = {1};
    // Position 1 of the circle is Meta. The walk goes on to the low-floor network, wraps round to
    // AdMob at position 0, and then takes the rest list, so Meta is asked a second time.
    facade->idxFullShowCircle = 1;  // the last show was AdMob's
    RoadStates states;
    facade->loadFull4ThisTurn("default", false, 5, 0, false, Record(states));
    // Meta, the low-floor network, AdMob, then the rest list.
    for (KindAdapter* next : {fb, low, admob, fb}) {
        SCOPED_TRACE(next->getname());
        // The next network has its load waiting as soon as the one before it has failed, and the
        // caller hears nothing until the last failure.
        ASSERT_EQ(next->loads.size(), 1u);
        EXPECT_TRUE(states.empty());
        next->Answer(AD_State::AD_LOAD_FAIL);
    }
    EXPECT_EQ(states, RoadStates{AD_State::AD_LOAD_FAIL}) << "once, when the walk ran out";
}

TEST_F(FullGiftRoadTest, ImagePreloadsByTypeAndFirstOpenMode) {
    struct Case {
        const char* what;
        const char* placement;
        bool isSplash;
        int typeImg;
        int firstOpenMode;
        std::vector<std::string> admobAsked;
        std::vector<std::string> lowAsked;
    };
    const Case cases[] = {
        {"native image", "full_default", false, 1, 24, {"load:native:full_default"}, {}},
        {"low-floor image", "full_default", false, 2, 24, {}, {"load:full:full_default"}},
        {"both images", "full_default", false, 3, 24, {"load:native:full_default"}, {"load:full:full_default"}},
        {"the walk and AdMob's native", "full_default", false, 0, 24,
         {"load:full:full_default", "load:native:full_default"}, {}},
        {"first open, mode 24", "full_splash", true, 0, 24, {"load:native:full_splash"}, {"load:full:full_splash"}},
        {"first open, mode 41 walks", "full_splash", true, 0, 41, {"load:full:full_splash"},
         {"load:full:full_splash"}},
        {"first open, mode -1", "full_splash", true, 0, -1, {}, {"load:full:full_splash"}},
        {"first open, mode 4", "full_splash", true, 0, 4, {"load:native:full_splash"}, {"load:full:full_splash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsHelper::Instance.reset();
        AdsHelper* facade = Facade();
        // Without the rest list the walk knows just AdMob's interstitial, so any load seen at the
        // low-floor network comes from the image part. No load is answered, so the walk also stays
        // at its first step.
        facade->currConfig.fullStepShowRe.clear();
        facade->isNewlogFirtOpen = c.firstOpenMode;
        facade->loadFull4ThisTurn(c.placement, c.isSplash, 5, c.typeImg, false);
        // Comparing the whole record checks the order of the calls and that nothing else was
        // asked.
        EXPECT_EQ(admob->asked, c.admobAsked);
        EXPECT_EQ(low->asked, c.lowAsked);
    }
}

// A start time is kept under placement, ad type and network. The ad unit is not part of the key,
// so the second start with "unit-b" meets the entry made with "unit-a", is logged, and leaves the
// first time alone.
TEST_F(FullGiftRoadTest, ShowTimesAreKeptPerPlacementAndTheFirstStartWins) {
    AdsHelper* facade = Facade();
    engine::LogCapture log;
    AdsHelper::onAdShowStart("full_win", "interstitial", "admob", "unit-a");
    clock.Advance(500);
    AdsHelper::onAdShowStart("full_win", "interstitial", "admob", "unit-b");
    EXPECT_TRUE(log.Contains("onAdShowStart key=full_win_interstitial_admob errrrrrrrrrrrr!!!!!"));
    AdsHelper::onAdShowStart("full_home", "interstitial", "admob", "unit-a");
    clock.Advance(1000);
    // The first start was 500 + 1000 ms ago; counted from the second start it would be 1000.
    // Ending the show removes its entry, which is why the repeated end below finds no start and
    // logs 0.
    AdsHelper::onAdShowEnd("full_win", "interstitial", "admob", "admob", "unit-b", true, "");
    EXPECT_TRUE(log.Contains("tshow=1500")) << "timed from the first start";
    EXPECT_EQ(facade->dicforTimeShow.size(), 1u) << "full_home still shows";
    AdsHelper::onAdShowEnd("full_win", "interstitial", "admob", "admob", "unit-b", true, "");
    EXPECT_TRUE(log.Contains("tshow=0"));
}

} // namespace ads_road_test
