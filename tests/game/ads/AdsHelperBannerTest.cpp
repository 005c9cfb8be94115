// The ad facade's banners over the first scene's networks: the placement
// name a request asks for, the walk over the banner lists with its rotating
// position and its last resort, the native-banner entry, the start gates and
// the ready replay, the health check, and the collapsible banner's rule
// gates.

#include "ads/AdsHelper.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "ads/AdsNativeObject.h"
#include "ad_networks/SimulatedBannerStrip.h"
#include "engine/core/Find.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "flow/SplashScene.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/SDKManager.h"

using ads_test::AdsFixture;
using platform::ads::SimulatedAdNetwork;
using zentrik::sdk::AD_BANNER_POS;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::App_Open_ad_Orien;
using BannerIds = std::vector<int>;

namespace {

// Drives the ad facade's banner requests and checks which networks are asked, in what order, and
// what ends up on screen. One fixture builds the first scene's real adapters over a scripted
// network and reads its log of requests and visible banners. The other puts counting adapters into
// the facade, so that the rules for collapsible banners can be tested without any loading. Time is
// simulated in both: tests move the clock themselves, and the first fixture also runs frames and
// lets the network's thread finish at each step.
constexpr auto kBottom = AD_BANNER_POS::BOTTOM;
constexpr auto kPortrait = App_Open_ad_Orien::Orien_Portraid;

SimulatedAdNetwork::Script BannerFill() { return {.fill = true, .loadSeconds = 0.5f}; }
// A refusal takes as long as a fill, so a walk over several networks needs time for each id it
// tries.
SimulatedAdNetwork::Script BannerNoFill() { return {.fill = false, .loadSeconds = 0.5f}; }

// Tests usually start from ReadyScene, send a Request, let Seconds pass and then compare
// NetworksAsked or the network's visible banners with what they expect. The one test about the
// time before the ready signal starts from Scene.
class BannerTest : public AdsFixture {
protected:
    BannerTest() : AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    // The first scene's facade with its networks and its ad canvas, started.
    AdsHelper* Scene() {
        // The SDK manager, the callback object and the bridges are created in the same build as
        // the ads, so all of them exist when the Step below first runs the facade.
        engine_.BeginBuild();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        engine::GameObject::Create("Attribution")->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
        SplashScene::BuildPluginBridges(nullptr);
        AdsHelper* facade = SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        engine_.Step();
        return facade;
    }
    // The scene after the ready signal, with these banner lists.
    AdsHelper* ReadyScene(BannerIds circle, BannerIds rest) {
        AdsHelper* facade = Scene();
        // Long enough for the networks to report ready; without the wait a request would only be
        // stored until the ready signal.
        Seconds(8.0f);
        facade->currConfig.bnStepShowCircle = std::move(circle);
        facade->currConfig.bnStepShowRe = std::move(rest);
        // Rebuilds the facade's step lists from the two id lists just set. Without this call the
        // walk would still use the lists made earlier.
        facade->initListBN();
        return facade;
    }
    void Seconds(float s) {
        // Time moves in steps of 0.1 s. Adding 0.5 rounds to the nearest step, so 5.2 s gives 52
        // steps even if the float product falls slightly below 52.
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            // The network's thread finishes its work before the clock moves, so an answer lands in
            // the same step on every run. The six frames then let the game react, sixty to a
            // simulated second.
            net.thread().WaitIdle();
            clock.Advance(100);
            engine_.RunFrames(6);
        }
    }
    void Request(AdsHelper* facade, const std::string& placement) {
        // The 0 after the orientation asks for a plain banner; the collapsible tests pass 1 there.
        // The last argument is the level, here -1.
        facade->showBanner(placement, kBottom, kPortrait, 0, -2, -2, 0.0f, 1, -1);
    }
    // The network ids asked for a banner (plain or native) since the mark,
    // one per walk step: consecutive loads of one network's waterfall count once.
    BannerIds NetworksAsked(AdsHelper* facade, std::size_t from = 0) const {
        // Maps format and unit id to a network id, because the request log knows only units. The
        // format is part of the key, so a unit used for both plain and native banners keeps two
        // owners.
        std::map<std::string, int> owner;
        for (const auto& [id, adapter] : facade->listAds) {
            if (!adapter) continue;
            if (auto* banner = adapter->getPlBanner("bn_default", 0))
                for (const auto& item : banner->adECPM.list) owner["banner/" + item.adsId] = id;
            // Native banners count as 20, the number that stands for them in the banner lists,
            // whichever adapter owns them.
            if (auto* native = adapter->getPlBnNt("bn_default"))
                for (const auto& item : native->adECPM.list) owner["native_banner/" + item.adsId] = 20;
        }
        BannerIds ids;
        const auto requests = net.Requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const auto& request = requests[i];
            if (request.kind != "load" || (request.format != "banner" && request.format != "native_banner")) continue;
            const auto found = owner.find(request.format + "/" + request.unitId);
            // A unit that no adapter lists becomes -1, so an unexpected load shows up in the
            // comparison instead of being dropped.
            const int id = found == owner.end() ? -1 : found->second;
            // Loads for networks 0, 0, 1 give {0, 1}. Two walks in a row over a single network
            // also merge into one entry, so repeated walks have to be counted in another way.
            if (ids.empty() || ids.back() != id) ids.push_back(id);
        }
        return ids;
    }
    void WaitsForItsGate(bool sessionGate);
    int WalksWithin45Seconds(bool online, bool loadedOnce);
    int ErrShowBannerSent() const {
        const auto names = analytics.EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "ErrShowBanner"));
    }

    SimulatedAdNetwork& net = SimulatedAdNetwork::Default();
    zentrik::sdk::SDKManager* sdk = nullptr;
};

TEST_F(BannerTest, ARequestAsksForTheBannerOfItsPlacementAndTheStripNamesIt) {
    net.SetFormatScript("banner", BannerFill());
    AdsHelper* facade = ReadyScene({0}, {});
    // The search includes inactive objects, since the strip is hidden while no banner is up.
    auto* strip = engine::FindObjectOfType<zentrik::sdk::SimulatedBannerStrip>(true);
    ASSERT_NE(strip, nullptr);
    // All three spellings must end as bn_home: a bare name gets the prefix, cl_ is exchanged for
    // it, and bn_ stays.
    for (const char* placement : {"home", "cl_home", "bn_home"}) {
        SCOPED_TRACE(placement);
        Request(facade, placement);
        Seconds(1.0f);
        EXPECT_EQ(facade->memPlacementBn, "bn_home");
        EXPECT_EQ(facade->bnCurrShow, 0);
        const auto views = net.BannerViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].placement, "bn_home");
        EXPECT_EQ(views[0].position, 1);
        EXPECT_TRUE(strip->strip->activeSelf());
        EXPECT_EQ(strip->label->text(), "Ad  bn_home");
        // Each pass has to start with no banner up, or the count of one view could be met by the
        // banner of the pass before.
        facade->hideBanner(1, false);
        engine_.Step();
        EXPECT_TRUE(net.BannerViews().empty());
        EXPECT_FALSE(strip->strip->activeSelf());
    }
}

TEST_F(BannerTest, TheWalkGoesAroundTheCircleFromItsPositionThenThroughTheRest) {
    net.SetFormatScript("banner", BannerNoFill());
    AdsHelper* facade = ReadyScene({0, 1, 8}, {9});
    // Starting at index 1 of {0, 1, 8} gives 1, 8, 0. Only when the circle is used up does the
    // walk go on to the rest, 9.
    facade->idxBNShowCircle = 1;
    Request(facade, "home");
    Seconds(10.0f);
    EXPECT_EQ(NetworksAsked(facade), (BannerIds{1, 8, 0, 9}));
    EXPECT_EQ(ErrShowBannerSent(), 1) << "the lists ran out once";
    // The position moves with each circle network tried, 1 to 2 to 0 to 1, while the rest list
    // leaves it alone.
    EXPECT_EQ(facade->idxBNShowCircle, 1) << "once around: back where it started";
    EXPECT_TRUE(net.BannerViews().empty());

    // The first network now fills: it shows, and the next request starts one
    // network further on.
    SimulatedAdNetwork::Script fill = BannerFill();
    for (const auto& item : facade->adsFb->getPlBanner("bn_default", 0)->adECPM.list)
        net.SetScript("banner", item.adsId, fill);
    // The mark hides the requests of the failed walk, so the list below holds only what this
    // request asks for.
    std::size_t mark = net.Requests().size();
    Request(facade, "home");
    Seconds(2.0f);
    EXPECT_EQ(NetworksAsked(facade, mark), (BannerIds{1}));
    EXPECT_EQ(facade->bnCurrShow, 1);
    ASSERT_EQ(net.BannerViews().size(), 1u);
    EXPECT_EQ(net.BannerViews()[0].owner, "meta/banner");
    // Stored as one past the network that filled, so the next request starts with 8 instead of
    // asking the same network again.
    EXPECT_EQ(facade->idxBNShowCircle, 2);
    facade->hideBanner(1, false);
    mark = net.Requests().size();
    Request(facade, "home");
    // Two steps are less than the 0.5 s an answer takes, so the walk is still waiting for its
    // first network, the one looked at here.
    Seconds(0.2f);
    EXPECT_EQ(NetworksAsked(facade, mark).front(), 8);
}

TEST_F(BannerTest, TheNativeBannerEntryShowsAndLoadsTheAdmobNativeBanner) {
    net.SetFormatScript("banner", BannerFill());
    net.SetFormatScript("native_banner", BannerFill());
    AdsHelper* facade = ReadyScene({20}, {});
    ASSERT_EQ(facade->listStepShowBNCircle.size(), 1u);
    EXPECT_EQ(facade->listStepShowBNCircle[0]->adsType, 10) << "20 stands for the low-floor entry";

    // The load walk behind a collapsible native loads the native banner.
    facade->loadBanner("level", kPortrait, true, -2);
    Seconds(1.0f);
    EXPECT_EQ(NetworksAsked(facade), (BannerIds{20}));
    EXPECT_TRUE(net.BannerViews().empty()) << "a load alone puts nothing up";

    // An AdMob plain banner is up; the native banner takes its place.
    std::size_t mark = net.Requests().size();
    // The adapter is called directly in the next line, so the facade has to be told by hand that
    // network 0 is the one on screen.
    facade->bnCurrShow = 0;
    facade->adsAdmobMy->showBanner("bn_level", 1, -2, -2, nullptr, 0.0f, false);
    Seconds(1.0f);
    ASSERT_EQ(net.BannerViews().size(), 1u);
    Request(facade, "level");
    // Checked before any time passes: the native banner was loaded earlier, so the request can
    // switch to it at once.
    EXPECT_EQ(facade->bnCurrShow, 20);
    Seconds(1.0f);
    const auto views = net.BannerViews();
    // A single view proves that the plain banner was taken down and not merely covered.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].owner, "admob/native_banner");
    EXPECT_EQ(views[0].placement, "bn_level");
    EXPECT_EQ(NetworksAsked(facade, mark), (BannerIds{0})) << "the loaded native banner went up without a load";
}

// A request under a start gate: remembered, nothing asked while the gate
// holds, then shown by itself within 5 s after the gate opens.
void BannerTest::WaitsForItsGate(bool sessionGate) {
    net.SetFormatScript("banner", BannerFill());
    AdsHelper* facade = ReadyScene({0}, {});
    // A reference to the live settings, so the gate is in place before the request is made and can
    // be read again below.
    auto& cf = facade->currConfig;
    if (sessionGate)
        cf.bnSessionShow = sdk->counSessionGame + 1;
    else
        cf.bnTimeStartShow = static_cast<int>(sdk->timeEnterGame) + 12;
    Request(facade, "home");
    EXPECT_TRUE(facade->isShowBanner()) << "the request is remembered";
    // 0 means that a request is waiting behind a gate; the value is negative again once it has
    // been served.
    EXPECT_EQ(facade->bnIsWaitSessionAndStart, 0.0f);
    // 9 s is short of the 12 s set for the time gate, so both kinds of gate are still closed when
    // the log is checked.
    Seconds(9.0f);
    EXPECT_TRUE(NetworksAsked(facade).empty());
    if (sessionGate)
        ++sdk->counSessionGame;
    else
        ASSERT_TRUE(
            engine_.RunUntil([&] { return sdk->timeEnterGame >= static_cast<float>(cf.bnTimeStartShow); }, 1200));
    // The waiting request is looked at every 5 s, so slightly more than one such period is enough
    // wherever the gate opened within it.
    Seconds(5.2f);
    EXPECT_EQ(NetworksAsked(facade), (BannerIds{0}));
    EXPECT_LT(facade->bnIsWaitSessionAndStart, 0.0f);
    // The request may have gone out at the very end of that wait, so the 0.5 s load gets a second
    // of its own.
    Seconds(1.0f);
    EXPECT_EQ(net.BannerViews().size(), 1u);
}

TEST_F(BannerTest, ARequestWaitsForTheTimeInGame) { WaitsForItsGate(false); }

TEST_F(BannerTest, ARequestWaitsForTheSessionCount) { WaitsForItsGate(true); }

TEST_F(BannerTest, BeforeTheNetworksAreReadyTheReadySignalShowsTheRequest) {
    net.SetFormatScript("banner", BannerFill());
    // Not ReadyScene, because the request has to arrive while the networks are still starting.
    AdsHelper* facade = Scene();
    Seconds(1.0f);
    Request(facade, "home");
    EXPECT_TRUE(facade->isWaitShowBanner);
    // 6 s have passed since the start by now, still before the ready signal.
    Seconds(5.0f);
    EXPECT_TRUE(NetworksAsked(facade).empty()) << "nothing before the networks are ready";
    // At 8.5 s the signal has come and the stored request has had time to load and show.
    Seconds(2.5f);
    EXPECT_FALSE(facade->isWaitShowBanner);
    ASSERT_EQ(net.BannerViews().size(), 1u);
    EXPECT_EQ(net.BannerViews()[0].placement, "bn_home");
}

// Requests a banner that no network fills and counts the walks over the
// AdMob waterfall in the 45 s that follow.
int BannerTest::WalksWithin45Seconds(bool online, bool loadedOnce) {
    // When one banner has to load first, the network starts out filling and is switched to
    // refusing only after that banner is destroyed.
    net.SetFormatScript("banner", loadedOnce ? BannerFill() : BannerNoFill());
    AdsHelper* facade = ReadyScene({0}, {});
    if (loadedOnce) {
        Request(facade, "home");
        Seconds(1.0f);
        EXPECT_TRUE(facade->isLoadBannerok);
        // Takes the loaded banner away but leaves the record that one loaded in this run, which is
        // what the health check goes by.
        facade->destroyBanner();
        net.SetFormatScript("banner", BannerNoFill());
    }
    // Only the reported reachability changes. The scripted network goes on answering, so a
    // difference in the count comes from the facade's own decision.
    engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    const std::size_t mark = net.Requests().size();
    Request(facade, "home");
    Seconds(2.0f);
    // The first walk has failed within these 2 s, and the health check measures its 20 s from such
    // a failure.
    EXPECT_EQ(facade->statusLoadBanner, -1);
    Seconds(43.0f);
    EXPECT_TRUE(facade->isShowBanner()) << "the request is still wanted";
    EXPECT_EQ(NetworksAsked(facade, mark), (BannerIds{0}));
    const auto requests = net.Requests();
    const auto loads = std::count_if(requests.begin() + static_cast<long>(mark), requests.end(),
                                     [](const auto& r) { return r.kind == "load" && r.format == "banner"; });
    // A walk without a fill tries every id of the waterfall once, so loads divided by its length
    // gives the walks: with 3 ids, 6 loads are 2 walks.
    const auto perWalk = static_cast<long>(facade->adsAdmobMy->getPlBanner("bn_default", 0)->adECPM.list.size());
    // A remainder would mean that a walk broke off or was cut by the end of the 45 s, and the
    // division below would hide it.
    EXPECT_EQ(loads % perWalk, 0);
    return static_cast<int>(loads / perWalk);
}

TEST_F(BannerTest, TheHealthCheckShowsABannerThatNeverLoadedAgain) {
    EXPECT_EQ(WalksWithin45Seconds(true, false), 2) << "destroyed and shown again once its failure is 20 s old";
}

TEST_F(BannerTest, TheHealthCheckWaitsWhileTheDeviceIsOffline) { EXPECT_EQ(WalksWithin45Seconds(false, false), 1); }

TEST_F(BannerTest, TheHealthCheckLeavesTheBannerAloneOnceOneLoadedInTheRun) {
    EXPECT_EQ(WalksWithin45Seconds(true, true), 1);
}

// The AdMob slot's collapsible banner, counted: it always goes up.
class CollapsibleAdapter final : public NullAdsAdapter {
    COMPONENT(, CollapsibleAdapter)
public:
    int collapsibleShows = 0;
    int plainShows = 0;
    bool showCollapseBanner(const std::string&, int, int, int, float, AdCallBack) override {
        // Counts and answers true without using the callback, so the facade takes the collapsible
        // banner as up at once.
        ++collapsibleShows;
        return true;
    }
    bool showBanner(const std::string&, int, int, int, AdCallBack, float, bool) override {
        // The count is the evidence that the facade fell back to a plain banner; the false answer
        // says that none went up at once.
        ++plainShows;
        return false;
    }
};

// Tests the facade's decision alone. Each test hands a rule to Facade, then calls Ask at chosen
// levels and moves the clock between calls to open or close the rule's time gap.
class CollapsibleTest : public AdsFixture {
protected:
    CollapsibleTest() : AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    AdsHelper* Facade(zentrik::sdk::AdCfPlacement rule) {
        AdsHelper* facade = MakeFacade([this](AdsHelper& f) {
            admob = engine::GameObject::Create("AdsAdmobMy")->AddComponent<CollapsibleAdapter>();
            // Both AdMob slots hold the same object, so its counters catch a show through either
            // of them.
            f.adsAdmob = f.adsAdmobMy = admob;
            f.adsFb = engine::GameObject::Create("AdsAFbMy")->AddComponent<CollapsibleAdapter>();
        });
        engine_.Step();
        // Set by hand because no real network starts here, and a request would otherwise wait for
        // the ready signal.
        facade->isInitSuc = true;
        facade->useNativeCollapse = 0;
        // This bit makes the facade consult the rule for collapsible banners; with it off the
        // plain banner is shown whatever the rule says.
        facade->currConfig.fullFlagFor2vscl |= 16;
        // The rule is stored under the cl_ name, although the requests ask for plain "home".
        facade->listAdCf["cl_home"] = rule;
        return facade;
    }
    // One collapsible request at the level; true when the collapsible banner went up.
    bool Ask(AdsHelper* facade, int level) {
        // Compares the count before and after, so the answer concerns this request alone, however
        // many shows came before it.
        const int before = admob->collapsibleShows;
        facade->showBanner("home", kBottom, kPortrait, 1, -2, -2, 0.0f, 1, level);
        return admob->collapsibleShows > before;
    }

    CollapsibleAdapter* admob = nullptr;
};

TEST_F(CollapsibleTest, TheRuleAllowsAtMostMaxShowPlusOneShowsPerLevelAndNoneWithinItsGap) {
    zentrik::sdk::AdCfPlacement rule;
    rule.flagShow = 1;
    rule.lvStart = 5;
    rule.maxShow = 2;
    rule.delTime = 10;
    AdsHelper* facade = Facade(rule);
    // Level 3 is under lvStart 5. The refusal does not count as a show, so the three shows below
    // are all still available.
    EXPECT_FALSE(Ask(facade, 3)) << "below the rule's first level";
    EXPECT_EQ(facade->memPlacementBn, "bn_home") << "a plain banner took its place";
    EXPECT_EQ(admob->plainShows, 1);

    // Requests every 5 s at level 5: the gap refuses every other one, and
    // the count stops the fourth show.
    std::vector<bool> shown;
    // Requests fall at 0, 5, 10 and so on up to 45 s. Shows happen at 0, 10 and 20, so a gap of
    // exactly delTime is enough. At 30 s the gap is open again, but three shows have been made.
    for (int i = 0; i < 10; ++i) {
        shown.push_back(Ask(facade, 5));
        clock.Advance(5000);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, false, false, false, false}));
    EXPECT_EQ(facade->listAdCf["cl_home"].countshow, 3);
    // 50 s is well past the gap, so only the count could refuse this request, and the new level
    // has reset it.
    EXPECT_TRUE(Ask(facade, 6)) << "a new level counts afresh";
}

TEST_F(CollapsibleTest, WithTheLevelIntervalItShowsOnTheFirstRequestThenEveryThird) {
    zentrik::sdk::AdCfPlacement rule;
    rule.flagShow = 1;
    rule.lvStart = 1;
    // No time gap, so the interval is the only thing that can refuse a request here.
    rule.delTime = 0;
    rule.apply_interval = 1;
    AdsHelper* facade = Facade(rule);
    // Entries already in the settings are removed, so that they cannot match the level before the
    // one added below.
    facade->currConfig.clListIntervalShow.clear();
    zentrik::sdk::IntervalLevelShowfull interval;
    interval.startlevel = 1;
    interval.endLevel = 10;
    interval.deltal4Show = 3;
    facade->currConfig.clListIntervalShow.push_back(interval);
    std::vector<bool> shown;
    for (int i = 0; i < 7; ++i) {
        // Levels 1 to 7 all fall into the one entry, and the interval keeps counting although the
        // level changes each time: shows come at requests 1, 4 and 7.
        shown.push_back(Ask(facade, 1 + i));
        clock.Advance(1000);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false, false, true}));
    // endLevel itself is outside the entry. The request before this one was a show, so an interval
    // of 3 would have refused here.
    EXPECT_TRUE(Ask(facade, 10)) << "a level in no entry uses an interval of 1";
}

TEST_F(CollapsibleTest, WithoutTheRuleBitThePlainBannerIsShown) {
    zentrik::sdk::AdCfPlacement rule;
    rule.flagShow = 1;
    AdsHelper* facade = Facade(rule);
    // The rule itself still allows the show, so the refusal can only come from the cleared bit.
    facade->currConfig.fullFlagFor2vscl &= ~16;
    EXPECT_FALSE(Ask(facade, 5));
    EXPECT_EQ(facade->memPlacementBn, "bn_home");
    EXPECT_EQ(admob->plainShows, 1);
}

TEST_F(CollapsibleTest, ARuleSwitchedOffShowsThePlainBanner) {
    zentrik::sdk::AdCfPlacement rule;
    // The reverse of the test above: the bit is set, and the rule's own flag refuses.
    rule.flagShow = 0;
    AdsHelper* facade = Facade(rule);
    EXPECT_FALSE(Ask(facade, 5));
    EXPECT_EQ(admob->plainShows, 1);
}


TEST_F(CollapsibleTest, AnInScreenNativeOnlyLearnsWhetherItsFrameMayStay) {
    AdsHelper* facade = Facade({});
    zentrik::sdk::AdCfPlacement off;
    off.flagShow = 0;
    // Native rules are found under an nt_ name, so the placement "off" meets this one, while
    // "home" has none yet and gets a new rule.
    facade->listAdCf["nt_off"] = off;
    struct Case {
        const char* placement;
        bool removeAds;
        bool stillShowWhenRmAd;
        bool stays;
    };
    const Case cases[] = {
        {"home", false, false, true},         // a new rule of the default flag lets it stay
        {"off", false, false, false},         // a rule switched off hides it
        {"home", true, false, false},         // ads removed
        {"home", true, true, true},           // asked to stay under remove-ads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + (c.removeAds ? " removed" : "") + (c.stillShowWhenRmAd ? " still" : ""));
        // Written for every case, so the remove-ads state of one case does not reach the next.
        engine::PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, c.removeAds ? 1 : 0);
        // A new frame each time, since one hidden by an earlier case would stay inactive and spoil
        // the check.
        auto* frame = engine::GameObject::Create("NativeFrame")->AddComponent<zentrik::sdk::AdsNativeObject>();
        int answers = 0;
        facade->showNative(c.placement, frame, false, c.stillShowWhenRmAd, [&answers](AD_State) { ++answers; });
        EXPECT_EQ(frame->gameObject()->activeSelf(), c.stays);
        EXPECT_EQ(answers, 0) << "nothing is loaded and nobody is called back";
    }
}

} // namespace
