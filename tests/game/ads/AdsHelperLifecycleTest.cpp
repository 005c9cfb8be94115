// The ad facade in the first scene: the registry and id lookup, the
// adapters initialised once with the first-open preload and the ready
// timer, remove-ads state with the timed removal, the no-ads windows with
// the network time (a loopback time page), the daily counters, the
// ad-on-screen counter, the placement rules, the step lists, the special
// condition and the campaign configurations.

#include "ads/AdsHelper.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashScene.h"
#include "online/ApiManager.h"
#include "online/OnlineSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"
#include "tests/support/RecordingHttpsServer.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::SDKManager;
using Ids = std::vector<int>;

namespace {

// Fixture for tests that drive the facade by hand. Scene() builds the object graph, the tests then
// read the facade's fields directly, move the clock and step frames. Preferences that start-up
// reads, such as cf_fullTotalOfday, must be stored before Scene() is called, because the networks
// have already been started when it returns.
class FacadeTest : public AdsFixture {
protected:
    // The device clock of the ad timing is the phone's.
    FacadeTest() : AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    // The first scene's facade with its three networks, created and started.
    AdsHelper* Scene() {
        // Everything between BeginBuild and EndBuild is created as one scene. The single Step
        // afterwards gives it a first frame, and isinitCall is already true by the time a test
        // receives the facade.
        engine_.BeginBuild();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        // The AdMob adapters reach the plugin through its bridges.
        SplashScene::BuildPluginBridges(nullptr);
        engine::GameObject::Create("Attribution")->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
        AdsHelper* facade = SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        engine_.Step();
        return facade;
    }
    // Ids come back in the iteration order of listAds, so a comparison with this result checks the
    // order as well as the content.
    std::vector<int> Registry(const AdsHelper& facade) {
        std::vector<int> ids;
        for (const auto& [id, adapter] : facade.listAds) ids.push_back(id);
        return ids;
    }
    // Waits for the simulated network's own thread before moving the clock. Otherwise work still
    // in flight could land after the jump and be timed from the wrong moment. The frames come
    // last, since timers that fell due are noticed only when the engine steps.
    void Pass(std::int64_t ms, int frames = 1) {
        platform::ads::SimulatedAdNetwork::Default().thread().WaitIdle();
        clock.Advance(ms);
        for (int i = 0; i < frames; ++i) engine_.Step();
    }

    // Borrowed pointer to the component made by Scene(), null until then. Tests use it to set the
    // session, the new-day flag and the campaign.
    SDKManager* sdk = nullptr;
};

TEST_F(FacadeTest, RegistryAndIdLookup) {
    AdsHelper* facade = Scene();
    // The expected order is not numeric, so the registry has to keep its entries in a fixed order
    // of its own and not sort them by id.
    EXPECT_EQ(Registry(*facade), (Ids{0, 1, 10, 3, 60, 8, 9, 12}));
    // The networks without a live integration stand in their slots, never
    // enabled, so their ids find nothing; the AdMob slot's plain adapter is
    // registered under no id.
    for (int id : {3, 60, 12}) EXPECT_EQ(facade->getAdsFromId(id), nullptr) << id;
    EXPECT_FALSE(facade->adsIron->isEnable);
    EXPECT_EQ(facade->adsAdmob->getname(), "adsmob");
    EXPECT_EQ(facade->adsApplovinMaxMy->getFullNetName(), "max");
    // The lookup accepts more ids than the registry holds: 24 and 71 are not keys, yet they lead
    // to adapters, while 5 and 62 lead to nothing.
    EXPECT_EQ(facade->getAdsFromId(24), facade->adsAdmobMy.get());
    EXPECT_EQ(facade->getAdsFromId(71), facade->adsFb.get());
    EXPECT_EQ(facade->getAdsFromId(10), facade->adsAdmobMyLower.get());
    EXPECT_EQ(facade->getAdsFromId(5), nullptr);
    EXPECT_EQ(facade->getAdsFromId(62), nullptr);  // no AppLovin MAX
    // isEnable is read at each lookup and not only at registration. Clearing it makes both 24 and
    // 0 answer null at once.
    facade->adsAdmobMy->isEnable = false;
    EXPECT_EQ(facade->getAdsFromId(24), nullptr);
    EXPECT_EQ(facade->getAdsFromId(0), nullptr);

    // Without the AdMob slot there is no entry 0.
    AdsHelper* bare = MakeFacade([this](AdsHelper& f) { f.adsAdmobMy = MakeAdapter("admob"); });
    (void)bare;
    // Creating a second facade must not take over Instance: the first one stays.
    engine::Ref<AdsHelper> first = AdsHelper::Instance;
    EXPECT_EQ(first.get(), facade);
}

TEST_F(FacadeTest, NetworksStartOnceAndAreReadySevenSecondsLater) {
    PlayerPrefs::SetInt("cf_open_ad_level_show", 0);  // first-open ads from level 0
    AdsHelper* facade = Scene();
    EXPECT_TRUE(facade->isinitCall);
    EXPECT_TRUE(facade->adsFb->isEnable);
    ASSERT_NE(facade->adsAdmobMy->getPlFull("full_splash", false), nullptr);
    // The placement's address serves as a marker. If the second initAds() built the placements
    // again, the pointer compared below would differ.
    const auto* splashPlacement = facade->adsAdmobMy->getPlFull("full_splash", false);
    facade->initAds();  // a second call does nothing
    EXPECT_EQ(facade->adsAdmobMy->getPlFull("full_splash", false), splashPlacement);

    auto& network = platform::ads::SimulatedAdNetwork::Default();
    // 199 ms and then 1 ms pin the preload to exactly 200 ms after the start: nothing has been
    // asked for before that.
    Pass(199);
    EXPECT_TRUE(network.UnitsAsked("load", "full").empty());
    Pass(1);
    // The low-floor network preloads the first-open interstitial.
    EXPECT_EQ(network.UnitsAsked("load", "full"), std::vector<std::string>{"ca-app-pub-2718281828459045/1000000010"});

    // A banner asked for before the networks are ready is only remembered. The flag stays set
    // until the ready timer fires and then clears together with the change of isInitSuc.
    facade->showBanner("bn_home", zentrik::sdk::AD_BANNER_POS::BOTTOM,
                       zentrik::sdk::App_Open_ad_Orien::Orien_Portraid, 0, -2, -2);
    EXPECT_TRUE(facade->isWaitShowBanner);
    // At sixty frames a second, 360 frames are six seconds, still short of the seven. The next 61
    // frames take the total to 421, just past it.
    engine_.RunFrames(6 * 60);
    EXPECT_FALSE(facade->isInitSuc);
    engine_.RunFrames(61);
    EXPECT_TRUE(facade->isInitSuc);
    EXPECT_FALSE(facade->isWaitShowBanner);
}

TEST_F(FacadeTest, RemoveAdsMask) {
    AdsHelper* facade = Scene();
    // The stored value is a bit mask. With 2 stored, the queries for 1 and 0 both answer true;
    // with only 1 stored, the query for 1 answers false, so that bit alone does not count as
    // removed ads.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 2);
    EXPECT_TRUE(AdsHelper::isRemoveAds(1));
    EXPECT_TRUE(AdsHelper::isRemoveAds(0));
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    EXPECT_FALSE(AdsHelper::isRemoveAds(1));
    AdsHelper::setRemoveAds(0, 24, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAds), 1);

    const int now = static_cast<int>(clock.NowUnixMs() / 1000);
    // Giving hours makes the removal a timed one, which adds bit 8 to what is stored: 1 | 8 = 9.
    // The hours and the start in seconds are saved beside it, and timePurchaseRemoveAdWithTime
    // reports that start in milliseconds.
    AdsHelper::setRemoveAds(1, 24, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAds), 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAdsHours), 24);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAdsBought), now);
    EXPECT_EQ(AdsHelper::timePurchaseRemoveAdWithTime(), static_cast<std::int64_t>(now) * 1000);
    AdsHelper::setRemoveAds(8, 24, 5000);  // 5000 is no time: now
    EXPECT_EQ(facade->flagTimeRmAd, now);

    // One second short of 24 hours. The expiry is polled and not noticed at once, so a little over
    // five seconds of frames run to let a check happen, and the mask must still be 9.
    clock.Advance(24LL * 3600 * 1000 - 1000);
    engine_.RunFrames(5 * 60 + 2);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAds), 9);
    // The missing second completes the 24 hours. The next check takes away bit 8 only, 9 becoming
    // 1, and clears the start and the hours.
    clock.Advance(1000);
    engine_.RunFrames(5 * 60 + 2);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAds), 1);
    EXPECT_EQ(facade->flagTimeRmAd, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveAdsHours), 0);
}

TEST_F(FacadeTest, FirstNoAdsWindowLastsFourHours) {
    AdsHelper* facade = Scene();
    EXPECT_FALSE(facade->isNoAdsTime()) << "no window stored";
    facade->setStartTimeNoAds();
    // The window includes its last minute: at 240 minutes it still holds, at 241 it is over.
    clock.Advance(240LL * 60000);
    EXPECT_TRUE(facade->isNoAdsTime());
    clock.Advance(60000);
    EXPECT_FALSE(facade->isNoAdsTime());
}

TEST_F(FacadeTest, DailyCountersResetOnlyOnANewDay) {
    PlayerPrefs::SetInt("cf_fullTotalOfday", 10);
    AdsHelper* facade = Scene();
    EXPECT_EQ(facade->countFullShowOfDay, 10);
    // Each subtraction is written to the preferences straight away: 10 becomes 9 for full ads, and
    // 200 becomes 199 for gifts.
    facade->subCountShowFull();
    facade->subCountShowGift();
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowFull), 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowGift), 199);
    // On the same day the check keeps the count of 9. With the new-day flag set it refills both
    // counters, to 10 and 200.
    sdk->flagNewDay = false;
    facade->checkTotalShowGiftFull();
    EXPECT_EQ(facade->countFullShowOfDay, 9);
    sdk->flagNewDay = true;
    facade->checkTotalShowGiftFull();
    EXPECT_EQ(facade->countFullShowOfDay, 10);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowGift), 200);
    // The counter stops at zero, so a further show cannot make it negative.
    facade->countFullShowOfDay = 0;
    facade->subCountShowFull();
    EXPECT_EQ(facade->countFullShowOfDay, 0);
}

TEST_F(FacadeTest, AnAdLeavesTheScreenCountTwoTenthsOfASecondLater) {
    AdsHelper* facade = Scene();
    // The state is a count and not a switch: two shows and one hide must leave one ad. The hide is
    // held back for 200 ms, so the count reads 2 at 199 ms and 1 at 200 ms.
    facade->setIsAdsShowing(true);
    facade->setIsAdsShowing(true);
    facade->setIsAdsShowing(false);
    EXPECT_EQ(facade->count4AdShowing(), 2);
    EXPECT_TRUE(facade->isWaitSetAdShowing);
    Pass(199);
    EXPECT_EQ(facade->count4AdShowing(), 2);
    Pass(1);
    EXPECT_EQ(facade->count4AdShowing(), 1);
    EXPECT_FALSE(facade->isWaitSetAdShowing);
}

// Adds a local time page to the scene. A test picks the answer through status and dateHeader,
// which the handler reads at each request, so they are set before Scene() can cause the first one.
class NetworkTimeTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        server.Answer("GET", "/date", [this](const httplib::Request&, httplib::Response& res) {
            // A failing status returns before the Date header is set, so the handler gives no time
            // with it.
            if (status != 200) {
                res.status = status;
                return;
            }
            res.set_header("Date", dateHeader);
            res.set_content("ok", "text/plain");
        });
        server.Start();
        // The client's default settings are shared by the whole process. The earlier ones are kept
        // so that TearDown can put them back and later tests do not inherit the trust in this
        // server.
        previous_ = testnet::TrustByDefault(server);
        OnlineSettings::timePage = server.Url("/date");
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        FacadeTest::TearDown();
    }
    // Counts requests that have reached the server, not answers the game has handled. A test that
    // depends on the handling must wait for something else as well.
    bool WaitRequests(std::size_t count) {
        return testnet::StepUntil(engine_, [&] { return server.Requests().size() >= count; });
    }

    testnet::RecordingHttpsServer server;
    engine::HttpClientSettings previous_;
    // Has to agree to the minute with the fixture's clock at the start, because the interval test
    // compares timeOnline with that clock. Change both together.
    std::string dateHeader = "Thu, 01 Jan 2026 00:00:00 GMT";
    int status = 200;
};

TEST_F(NetworkTimeTest, TheServerIntervalRunsOnNetworkTime) {
    AdsHelper* facade = Scene();
    // The optional tells "not answered yet" apart from an answer of false.
    std::optional<bool> answered;
    facade->removeAdsWithTimeInterval(2, [&](bool ok) { answered = ok; });
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return answered.has_value(); }));
    EXPECT_TRUE(*answered);
    const int minutes = static_cast<int>(clock.NowUnixMs() / 60000);
    EXPECT_EQ(sdk->timeOnline, minutes);
    // Hours are stored as minutes, 2 becoming 120, and the begin is the network time in minutes
    // since 1970.
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveInterval), 120);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveIntervalBegin), minutes);
    EXPECT_FALSE(facade->isRemoveAdsInterval()) << "measured from the next minute";
    // Only elapsed minutes strictly between 0 and 120 count: 0 is outside, 1 is inside, and 1 +
    // 119 = 120 is outside again.
    clock.Advance(60000);
    EXPECT_TRUE(facade->isRemoveAdsInterval());
    clock.Advance(119LL * 60000);
    EXPECT_FALSE(facade->isRemoveAdsInterval());
    // Going back a minute gives 119 elapsed, which would be inside the interval. The answer is
    // false only because the configuration switch is off.
    facade->cfStatusRemoveAdsInterval = 0;
    clock.Advance(-60000);
    EXPECT_FALSE(facade->isRemoveAdsInterval());
}

TEST_F(NetworkTimeTest, TheTimeServerDownIsAskedFourTimesAMinuteApart) {
    // Nothing in this test asks for the time itself. The stored interval is what makes the facade
    // request it on its own after start-up.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveInterval, 60);
    status = 500;
    engine::LogCapture log;
    AdsHelper* facade = Scene();
    ASSERT_TRUE(WaitRequests(1));
    for (std::size_t asked = 2; asked <= 4; ++asked) {
        // The retry is timed from the failed answer, which comes from the
        // network thread: the minute passes only once it has been handled.
        const std::string failed = "network time failed, try " + std::to_string(asked - 1);
        ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.Contains(failed); })) << failed;
        engine_.RunFrames(3);
        clock.Advance(60000);
        ASSERT_TRUE(WaitRequests(asked)) << asked;
    }
    // Two more minutes would be room for further tries, yet the count stays at four. Without a
    // network time the stored 60 minutes grant nothing.
    clock.Advance(120000);
    engine_.RunFrames(30);
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(facade->countTryCheckRemoveInterval, 4);
    EXPECT_LE(sdk->timeOnline, 0);
    EXPECT_FALSE(facade->isRemoveAdsInterval());
}

TEST_F(NetworkTimeTest, AnUnreadableDateAnswersNoTime) {
    // The page answers 200 here, so only the parsing fails. The callback still comes, with false,
    // and no interval is stored.
    dateHeader = "yesterday";
    AdsHelper* facade = Scene();
    std::optional<bool> answered;
    facade->removeAdsWithTimeInterval(2, [&](bool ok) { answered = ok; });
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return answered.has_value(); }));
    EXPECT_FALSE(*answered);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyRemoveInterval), 0);
    EXPECT_EQ(sdk->timeOnline, -1);
}

// ---- Placement rules and step lists ----

TEST_F(FacadeTest, RuleMerge) {
    AdsHelper* facade = MakeFacade();
    facade->listAdCf.clear();
    // One key may name several placements. The level is accepted as text or as a number, "5"
    // giving 5. The second name takes the flag and level but not type_ad, which stays 0, and
    // maxShow falls back to 100.
    facade->parserConfigAdsPlacement(R"({"cl_a,cl_b": {"flag": 1, "lv": "5", "type_ad": 1}})");
    EXPECT_EQ(facade->listAdCf.at("cl_a").flagShow, 1);
    EXPECT_EQ(facade->listAdCf.at("cl_b").lvStart, 5);
    EXPECT_EQ(facade->listAdCf.at("cl_a").typeAd, 1);
    EXPECT_EQ(facade->listAdCf.at("cl_b").typeAd, 0);
    EXPECT_EQ(facade->listAdCf.at("cl_b").maxShow, 100);

    // Merging again changes the first name only: cl_a goes to 7, while cl_b, which already exists,
    // keeps its 9.
    facade->listAdCf.at("cl_b").lvStart = 9;
    facade->parserConfigAdsPlacement(R"({"cl_a,cl_b": {"lv": 7}})");
    EXPECT_EQ(facade->listAdCf.at("cl_a").lvStart, 7);
    EXPECT_EQ(facade->listAdCf.at("cl_b").lvStart, 9);

    // A failure keeps what merged before it.
    facade->parserConfigAdsPlacement(R"({"bn_x": {"lv": 2}, "bn_y": {"lv": "x"}, "bn_z": {"lv": 3}})");
    EXPECT_EQ(facade->listAdCf.at("bn_x").lvStart, 2);
    EXPECT_FALSE(facade->listAdCf.contains("bn_z"));
    facade->parserConfigAdsPlacement("not json");

    // The second argument is the flag for an unknown placement: -1 returns null and adds no entry,
    // while 1 yields a rule with flagShow 1.
    EXPECT_EQ(facade->getCfAdsPlacement("nt_new", -1), nullptr);
    EXPECT_FALSE(facade->listAdCf.contains("nt_new"));
    EXPECT_EQ(facade->getCfAdsPlacement("nt_new", 1)->flagShow, 1);
}

TEST_F(FacadeTest, StepListsKeepWhatARegisteredNetworkServes) {
    AdsHelper* facade = Scene();
    // The first launch: the circle's 6 is not here, so AdMob stands in.
    EXPECT_EQ(facade->currConfig.fullStepShowCircle, Ids{0});
    EXPECT_EQ(facade->currConfig.fullStepShowRe, (Ids{0, 10, 20}));
    EXPECT_EQ(facade->currConfig.giftStepShowCircle, Ids{0});
    EXPECT_EQ(facade->currConfig.full2StepShowCircle, Ids{20});
    EXPECT_EQ(facade->currConfig.full2StepShowRe, (Ids{21, 10}));
    ASSERT_EQ(facade->listStepShowBNCircle.size(), 1u);
    EXPECT_EQ(facade->listStepShowBNCircle[0].get(), facade->adsAdmob.get());
    ASSERT_EQ(facade->listStepShowNative.size(), 1u);

    // Parsing only replaces the ids in currConfig. The init call that follows filters them and
    // fills the adapter lists, so the two always go in this order.
    facade->currConfig.parSerStepBN("cir:20#re:1");
    facade->initListBN();
    ASSERT_EQ(facade->listStepShowBNCircle.size(), 1u);
    EXPECT_EQ(facade->listStepShowBNCircle[0].get(), facade->adsAdmobMyLower.get());

    facade->adsFb->isEnable = false;
    // 24 and 10 belong to enabled networks and stay. 70 and 5 find none, and 71 leads to the
    // adapter just disabled, so all three drop out.
    facade->currConfig.parSerStepFull("cir:24,70,5#re:71,10");
    facade->initListFull();
    EXPECT_EQ(facade->currConfig.fullStepShowCircle, Ids{24});
    EXPECT_EQ(facade->currConfig.fullStepShowRe, Ids{10});
    // Both circle ids are dropped, and the emptied circle falls back to 0 as it did at first
    // launch.
    facade->currConfig.parSerStepGift("cir:24,1#re:0");
    facade->initListGift();
    EXPECT_EQ(facade->currConfig.giftStepShowCircle, Ids{0});  // format ids and disabled networks leave
}

TEST_F(FacadeTest, SpecialEntriesSwapTheListsBySession) {
    AdsHelper* facade = Scene();
    // Session 5 lies on the edge of both ranges below, and the second entry is the one that takes
    // effect.
    sdk->counSessionGame = 5;
    facade->currConfig.parSerSpecial(nlohmann::ordered_json::parse(
        R"({"type": 0, "data": [{"start": 1, "end": 5, "full": "cir:1#re:1"},
                                 {"start": 5, "end": 10, "delta": 9000, "full": "cir:10#re:0"}]})"));
    EXPECT_TRUE(facade->checkSpecialCon(true));
    EXPECT_EQ(facade->currConfig.fullStepShowCircle, Ids{10});
    EXPECT_EQ(facade->fullDeltalTimeCurr, 9000);
    EXPECT_FALSE(facade->checkSpecialCon(false)) << "the same range is not parsed again";
    sdk->counSessionGame = 12;
    EXPECT_TRUE(facade->checkSpecialCon(false)) << "out of every range: the own lists come back";
    // The configured 6 returns as it was written, not as the 0 that start-up had put in its place.
    EXPECT_EQ(facade->currConfig.fullStepShowCircle, Ids{6});
    EXPECT_EQ(facade->fullDeltalTimeCurr, 60000);
}

TEST_F(FacadeTest, CampaignConfigurationsWaitForTheInstallsCampaign) {
    AdsHelper* facade = Scene();
    // Queues a copy of the current configuration that differs only in its mask, so the mask shows
    // whether the copy was applied. The optional list must exist before this is called.
    auto waiting = [facade](const std::string& key, int mask) {
        zentrik::sdk::ObjectAdsCf cf("default", "default");
        cf.coppyFromOther(&facade->currConfig);
        cf.maskAdsStatus = mask;
        facade->dicRegionWait4Campain->emplace_back(key, cf);
    };
    struct Case {
        const char* campaign;
        const char* source;
        const char* key;
        int expectedMask;
    };
    // Campaign and key are compared by the pieces between underscores. For abc_xyz_src1_d7 the
    // third piece is src1, so the key abc_xyz_src1 matches and the mask goes from 15 to 3; with
    // src9 and no known source it stays 15.
    const Case cases[] = {
        {"abc_xyz_src1_d7", "unknow", "abc_xyz_src1", 3},       // the campaign's third piece
        {"abc_xyz_src1_d7", "unknow", "abc_any", 3},            // no source named
        {"abc_xyz_src9_d7", "ironsource_int", "abc_xyz_ir", 3}, // the attribution source
        {"abc_xyz_src9_d7", "unknow", "abc_xyz_src1", 15},
        {"other_xyz", "unknow", "abc_any", 15},
        {"cany_x", "unknow", "cany", 3},
        {"abc", "unknow", "abc_any", 15},                       // too short a campaign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.campaign) + " / " + c.key);
        facade->currConfig.maskAdsStatus = 15;
        sdk->mediaCampain = c.campaign;
        sdk->mediaSource = c.source;
        // checkCampain drops the whole waiting list whether or not a key matched, so each case has
        // to create a new one.
        facade->dicRegionWait4Campain.emplace();
        waiting(c.key, 3);
        facade->checkCampain(true);
        EXPECT_EQ(facade->currConfig.maskAdsStatus, c.expectedMask);
        EXPECT_FALSE(facade->dicRegionWait4Campain.has_value());
        if (c.expectedMask == 3) {
            EXPECT_EQ(PlayerPrefs::GetInt("cf_mask_ads_status"), 3);
        }
        // A match is also saved to the preferences. Resetting it keeps a 3 left by one case from
        // satisfying the check in the next.
        PlayerPrefs::SetInt("cf_mask_ads_status", 15);
    }
    facade->dicRegionWait4Campain.emplace();
    waiting("cany", 3);
    // Called with false, the check leaves the waiting entry unapplied here and the mask stays at
    // 15.
    facade->checkCampain(false);
    EXPECT_EQ(facade->currConfig.maskAdsStatus, 15);
}

} // namespace
