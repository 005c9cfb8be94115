// The ad facade's rules: the app-open gate, the interstitial decision (with
// no network wired up nothing shows), banners hidden and released on every
// registered network, and a configuration applied again.

#include "ads/AdsHelper.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AD_State.h"
#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::GameRes;
using zentrik::sdk::SDKManager;

namespace {

// Drives one ad facade with a fixture clock, preferences and analytics, and checks its decisions
// by return code, by the fields it leaves and by the calls its adapters record. Settings reach it
// through preferences written before MakeFacade or straight into currConfig afterwards, while
// SDKManager supplies sessions, play time and active day. No interstitial can show here, so
// showFull returns false even when its rules agree; the "show_ads_full_call" event is what tells a
// request that passed from one that was refused.
class AdsHelperTest : public AdsFixture {
protected:
    SDKManager* MakeSdk(int sessions, float timeInGame) {
        auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        sdk->counSessionGame = sessions;
        sdk->timeEnterGame = timeInGame;
        return sdk;
    }
    // Puts the static lvCommon back to -1 along with the stored level, so a level held from an
    // earlier case does not outlive the change.
    void SetLevel(int level) {
        PlayerPrefs::SetInt(GameRes::kKeyLevelCommon, level);
        GameRes::lvCommon = -1;
    }
    int CallEvents() const {
        const auto names = analytics.EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "show_ads_full_call"));
    }
};

TEST_F(AdsHelperTest, ConfigurationComesFromThePreferencesWithDefaults) {
    PlayerPrefs::SetInt("cf_open_ad_showat", 3);
    PlayerPrefs::SetInt("cf_fullLevelStart", 4);
    AdsHelper* facade = MakeFacade();
    ASSERT_EQ(AdsHelper::Instance.get(), facade);
    EXPECT_EQ(facade->currConfig.OpenAdShowat, 3);
    EXPECT_EQ(facade->currConfig.fullLevelStart, 4);
    EXPECT_EQ(facade->currConfig.OpenAdIsShowFirstOpen, 1);
    EXPECT_EQ(facade->currConfig.OpenadLvshow, 10000000);
    // 15 sets bits 1, 2, 4 and 8. Bit 1 belongs to format 0, the banners, and bit 2 to format 1,
    // so 14 or 13 switches off just one of them.
    EXPECT_EQ(facade->currConfig.maskAdsStatus, 15);
    EXPECT_EQ(facade->currConfig.fullRwType, -1);
    EXPECT_EQ(facade->countFullShowOfDay, 200);
    EXPECT_EQ(facade->count4AdShowing(), 0);
    EXPECT_FLOAT_EQ(facade->FbntFullECPMdefault, 0.8f);
    EXPECT_EQ(facade->adsAdmobMyLower.get(), nullptr);
    // A second facade leaves the first in place.
    MakeFacade();
    EXPECT_EQ(AdsHelper::Instance.get(), facade);
}

TEST_F(AdsHelperTest, AppOpenGate) {
    // The expected value is a code: 0 refuses, 1 allows an ordinary showing, and a first open
    // hands back the firstOpen setting, with -1 turned into 0.
    struct Case {
        int showAt, sessions;
        float timeInGame;
        int timeStart, level, levelShow, firstOpen;
        bool isShowFirst;
        int expected;
    };
    // Limits are inclusive: 3 sessions meet a showAt of 3 and 30 in the game meets a timeStart of
    // 30, while 2 and 29 fall short. A firstOpen of 0 refuses when isShowFirst is true but gives 1
    // when it is false.
    const Case cases[] = {
        {0, 5, 100, 0, 5, 1, 2, true, 0},  // switched off whatever else holds
        {3, 2, 100, 0, 5, 1, 1, false, 0}, // too few sessions
        {3, 3, 100, 0, 5, 1, 1, false, 1},
        {1, 1, 29, 30, 5, 1, 1, false, 0}, // too little time in the game
        {1, 1, 30, 30, 5, 1, 1, false, 1},
        {1, 1, 0, 0, 4, 5, 1, false, 0},   // level not reached
        {1, 1, 0, 0, 5, 5, 2, true, 2},    // first open: the setting
        {1, 1, 0, 0, 5, 5, 0, true, 0},
        {1, 1, 0, 0, 5, 5, -1, true, 0},
        {1, 1, 0, 0, 5, 5, 0, false, 1},
    };
    SDKManager* sdk = MakeSdk(1, 0);
    AdsHelper* facade = MakeFacade();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "showAt " << c.showAt << " sessions " << c.sessions << " time "
                                        << c.timeInGame << " level " << c.level << " first " << c.isShowFirst);
        facade->currConfig.OpenAdShowat = c.showAt;
        facade->currConfig.OpenAdTimeShowStart = c.timeStart;
        facade->currConfig.OpenadLvshow = c.levelShow;
        facade->currConfig.OpenAdIsShowFirstOpen = c.firstOpen;
        sdk->counSessionGame = c.sessions;
        sdk->timeEnterGame = c.timeInGame;
        SetLevel(c.level);
        EXPECT_EQ(facade->isShowOpenAds(c.isShowFirst), c.expected);
    }
}

TEST_F(AdsHelperTest, AppOpenGateWithoutSdkManagerCountsOneSessionAndNoTime) {
    AdsHelper* facade = MakeFacade();
    SetLevel(1);
    facade->currConfig.OpenadLvshow = 1;
    EXPECT_EQ(facade->isShowOpenAds(false), 1);
    facade->currConfig.OpenAdShowat = 2;
    EXPECT_EQ(facade->isShowOpenAds(false), 0);
    // Back to 1, so the one assumed session is enough and only the play time, 0 against 1,
    // refuses.
    facade->currConfig.OpenAdShowat = 1;
    facade->currConfig.OpenAdTimeShowStart = 1;
    EXPECT_EQ(facade->isShowOpenAds(false), 0);
    // The built-in level gate keeps app-open ads off on a fresh install.
    AdsHelper::Instance.reset();
    // The direct writes to currConfig stayed with the old facade, so level 1 now meets the default
    // gate of 10000000. Instance is emptied first because a second facade does not replace a live
    // one.
    EXPECT_EQ(MakeFacade()->isShowOpenAds(true), 0);
}

TEST_F(AdsHelperTest, InterstitialWithNoNetworkShowsNothing) {
    MakeSdk(1, 0);
    SetLevel(20);
    AdsHelper* facade = MakeFacade([this](AdsHelper& f) { f.adsAdmobMyLower = MakeAdapter("lower"); });
    int results = 0;
    const auto cb = [&results](AD_State) { ++results; };
    EXPECT_FALSE(facade->showFull("win_game", 20, -1, 0, 0, false, false, true, cb, true, true));
    EXPECT_FALSE(facade->showFull("full_splash", 20, 0, 0, 0, false, false, false, cb, false, true));
    // The callback stays silent too: a caller learns that nothing was shown from the return value
    // alone.
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(facade->cbFullShow);
    EXPECT_FALSE(facade->isShowFulled());
    EXPECT_EQ(facade->levelCurr4Full(), 20);
    // Both requests passed the rules and went looking for a network.
    const auto names = analytics.EventNames();
    EXPECT_EQ(names, (std::vector<std::string>{"show_ads_full_call", "show_ads_full_call",
                                               "show_ads_full_resume_call"}));
}

TEST_F(AdsHelperTest, InterstitialRefusals) {
    struct Case {
        const char* why;
        std::function<void(AdsHelper&)> arrange;
        // The defaults describe a request that would pass: level 20 is above the first allowed
        // level, 15, and neither the loss rule nor the play rule holds it back. Each row then
        // breaks one condition.
        int level = 20;
        int countLose = -1;
        int onPlaying = 0;
    };
    const Case cases[] = {
        {"ads removed", [](AdsHelper&) { PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1); }},
        {"first no-ads window",
         [this](AdsHelper&) {
             // The start is stored in minutes, and 240 minutes later the window is still open; at
             // 241 it is closed.
             PlayerPrefs::SetInt(AdsHelper::kKeyStartNoAds, static_cast<int>(clock.NowUnixMs() / 60000) - 240);
         }},
        {"interstitials switched off", [](AdsHelper& f) { f.currConfig.maskAdsStatus = 13; }},
        {"during play", [](AdsHelper&) {}, 20, -1, 1},
        {"an ad went on screen just now",
         [this](AdsHelper& f) {
             f.setIsAdsShowing(true);
             // One millisecond short of the 30000 after which an ad-on-screen count is dropped.
             f.tShowAdsCheckContinue = clock.NowUnixMs() - 29999;
         }},
        {"every third request", [](AdsHelper& f) { f.currConfig.fullDefaultNumover = 102; }},
        {"interval of the level",
         [](AdsHelper& f) { f.currConfig.parserIntervalnumoverShow("1,30,500", true); }},
        {"active day turns them off",
         [](AdsHelper& f) {
             f.currConfig.parserDayActive("0,10,0,1000000");
         }},
        {"second loss of three", [](AdsHelper& f) { f.currConfig.fullDeltaLose = 3; }, 20, 2},
        {"placement off", [](AdsHelper& f) { f.getCfAdsPlacement("full_win_game", 0); }},
        {"level below the start", [](AdsHelper&) {}, 14},
        {"daily cap", [](AdsHelper& f) { f.countFullShowOfDay = 0; }},
        {"too early",
         [this](AdsHelper& f) {
             // Both times go back 1000 ms because checkShowFull also looks at tFullImgShow: an old
             // enough value there turns its result from 2 into 3.
             f.fullDeltalTimeCurr = 60000;
             f.tFullShow = f.tFullImgShow = clock.NowUnixMs() - 1000;
         }},
    };
    SDKManager* sdk = MakeSdk(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The order matters: preferences are emptied before SetLevel writes to them, and both
        // steps come before MakeFacade reads its configuration. Emptying Instance lets the new
        // facade take its place.
        PlayerPrefs::DeleteAll();
        SetLevel(c.level);
        analytics.Clear();
        AdsHelper::Instance.reset();
        AdsHelper* facade = MakeFacade();
        sdk->activeDay = 5;
        c.arrange(*facade);
        EXPECT_FALSE(facade->showFull("win_game", c.level, c.countLose, 0, c.onPlaying, false, false));
        // The false above proves little by itself, as there is no network; the missing event shows
        // that a rule stopped the request.
        EXPECT_EQ(CallEvents(), 0);
    }
}

TEST_F(AdsHelperTest, RulesThatLetARequestThrough) {
    MakeSdk(1, 0);
    SetLevel(20);
    AdsHelper* facade = MakeFacade();
    facade->currConfig.fullDefaultNumover = 102;
    EXPECT_FALSE(facade->showFull("win_game", 20, -1, 0, 0, false, false));
    EXPECT_EQ(CallEvents(), 0);
    // The request count goes on, so the next one reaches the threshold.
    facade->showFull("win_game", 20, -1, 0, 0, false, false);
    EXPECT_EQ(CallEvents(), 1);
    // The refused request was counted as well: the first left the count short of 102, the second
    // reached it, and equality is enough to pass.
    EXPECT_EQ(facade->deltaloverCountFull, 102);

    // Every third loss on a level; the count of an earlier level is dropped.
    facade->currConfig.fullDefaultNumover = 1;
    facade->currConfig.fullDeltaLose = 3;
    facade->showFull("lose_game", 20, 3, 0, 0, false, false);
    EXPECT_EQ(CallEvents(), 2);
    EXPECT_EQ(facade->fullStoreCountLose, 3);
    facade->showFull("lose_game", 21, 1, 0, 0, false, false);
    EXPECT_EQ(CallEvents(), 2);
    EXPECT_EQ(facade->fullMemLv4CountLose, 21);

    // An old ad-on-screen count is let go.
    facade->setIsAdsShowing(true);
    facade->tShowAdsCheckContinue = clock.NowUnixMs() - 30000;
    facade->showFull("win_game", 20, -1, 0, 0, false, false);
    EXPECT_EQ(CallEvents(), 3);
    EXPECT_EQ(facade->count4AdShowing(), 0);
}

// checkShowFull answers with a code: 0 when a start condition or the splash gap fails, 1 when the
// ad may show, 2 or 3 when the ordinary gap is too short, and -1 when the active-day rule or the
// daily cap rules it out. The calls share one facade, so each builds on the times and settings
// left by the one before.
TEST_F(AdsHelperTest, GapTest) {
    SDKManager* sdk = MakeSdk(1, 0);
    AdsHelper* facade = MakeFacade();
    const std::int64_t now = clock.NowUnixMs();
    facade->fullDeltalTimeCurr = 60000;
    facade->tFullImgShow = now - 90000;

    facade->tFullShow = now - 5000;
    // A splash has its own gap, which must exceed 5000 ms. The 60000 ms gap and the start level do
    // not apply to it, since level 1 passes at 5001.
    EXPECT_EQ(facade->checkShowFull("full_splash", true, 1, true), 0);
    facade->tFullShow = now - 5001;
    EXPECT_EQ(facade->checkShowFull("full_splash", true, 1, true), 1);

    // The 5001 ms gap would give 3 here, so a 0 shows that the level is checked before the gap.
    EXPECT_EQ(facade->checkShowFull("full_x", false, 14, true), 0);
    sdk->counSessionGame = 0;
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), 0);
    sdk->counSessionGame = 1;

    facade->tFullShow = now - 59999;
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), 3);
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, false), 1);
    // The image time decides between the two short-gap codes: 90000 ms old gave 3, and one
    // millisecond less gives 2.
    facade->tFullImgShow = now - 89999;
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), 2);
    facade->tFullShow = now - 60000;
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), 1);

    sdk->activeDay = 2;
    // Day 2 lies within days 1 to 3, so the entry's 90 seconds replace the 60000 ms gap. The 60000
    // ms that just passed is now too short, and the image age of 89999 ms makes the code 2.
    facade->currConfig.parserDayActive("1,3,90,0");
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), 2);
    facade->currConfig.parserDayActive("1,3,100000,0");
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, true), -1);

    facade->countFullShowOfDay = 0;
    EXPECT_EQ(facade->checkShowFull("full_x", false, 15, false), -1);
}

TEST_F(AdsHelperTest, BannersOfEveryRegisteredNetworkAreHiddenAndReleased) {
    auto* backdrop = engine::GameObject::Create("ImgBgBanner");
    AdsHelper* facade = MakeFacade([this, backdrop](AdsHelper& f) {
        f.adsAdmob = MakeAdapter("admob");
        f.adsAdmobMy = MakeAdapter("admobMy");
        f.adsFb = MakeAdapter("fb");
        f.adsAdmobMyLower = MakeAdapter("lower");
        f.adsIron = MakeAdapter("iron");
        f.ImgBgBanner = backdrop;
    });
    std::vector<int> ids;
    for (const auto& [id, adapter] : facade->listAds) ids.push_back(id);
    // Five adapters give four ids: adsAdmob and adsAdmobMy share the entry for network 0, and the
    // calls below go to admobMy alone.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 10, 3}));

    facade->destroyBanner();
    // Each network hides its banner before destroying it, and admobMy gets its extra destroyBnNt
    // only after all of them are done.
    EXPECT_EQ(calls, (std::vector<std::string>{"admobMy:hideBanner", "admobMy:destroyBanner", "fb:hideBanner",
                                               "fb:destroyBanner", "lower:hideBanner", "lower:destroyBanner",
                                               "iron:hideBanner", "iron:destroyBanner", "admobMy:destroyBnNt"}));
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_FALSE(facade->isShowBanner());

    calls.clear();
    facade->hideBanner(0, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"admobMy:hideBanner", "fb:hideBanner", "lower:hideBanner",
                                               "iron:hideBanner", "admobMy:hideBnNt"}));
    calls.clear();
    facade->hideBanner(0, false);
    EXPECT_EQ(calls.back(), "admobMy:hideNtCl");
}

TEST_F(AdsHelperTest, EmptySlotsAreLeftOutOfTheRegistry) {
    engine::LogCapture log;
    AdsHelper* facade = MakeFacade([this](AdsHelper& f) { f.adsAdmob = MakeAdapter("admob"); });
    EXPECT_TRUE(facade->listAds.empty());
    EXPECT_TRUE(log.Contains("no Meta adapter"));
    EXPECT_TRUE(log.Contains("slot for network 0 is empty"));
    facade->destroyBanner();
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdsHelperTest, ConfigurationAppliedAgain) {
    SDKManager* sdk = MakeSdk(1, 10);
    AdsHelper* facade = MakeFacade();
    facade->currConfig.fullTotalOfday = 7;
    facade->currConfig.fullTimeStart = 60;
    facade->currConfig.parserDayActive("1,3,30,2");
    facade->configWithRegion(false);
    // configWithRegion writes currConfig back to the preferences, so values changed in memory are
    // there for a facade built later.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_fullTotalOfday", 0), 7);
    EXPECT_EQ(PlayerPrefs::GetString("cf_full_dayactive", ""), "1,3,30,2");
    EXPECT_TRUE(facade->isCheckLoadFullStart);

    facade->showBanner("home", zentrik::sdk::AD_BANNER_POS::BOTTOM, zentrik::sdk::App_Open_ad_Orien::Orien_Portraid,
                       0, -2, -2);
    ASSERT_TRUE(facade->isShowBanner());
    // The banner was asked for while still allowed, so applying the configuration again has one to
    // take down.
    facade->currConfig.maskAdsStatus = 14; // banners off
    sdk->timeEnterGame = 40;
    facade->isCheckLoadFullStart = false;
    facade->configWithRegion(true);
    EXPECT_FALSE(facade->isShowBanner());
    EXPECT_FALSE(facade->isCheckLoadFullStart);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_mask_ads_status", 0), 14);
}

TEST_F(AdsHelperTest, RemoveAdsMask) {
    AdsHelper* facade = MakeFacade();
    struct Case {
        int mask;
        bool any, rewarded;
    };
    // Masks 2 and 4 take away rewarded ads as well, while 1 and 8 leave them. The preference is
    // read at each call, so one facade serves all cases.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{4, true, true},
                          Case{8, true, false}}) {
        PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, c.mask);
        EXPECT_EQ(AdsHelper::isRemoveAds(0), c.any) << c.mask;
        EXPECT_EQ(AdsHelper::isRemoveAds(1), c.rewarded) << c.mask;
    }
    // A timed removal's start and length are picked up from the preferences.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAdsBought, 5000);
    // The mask is still 8 from the loop's last case. Hours become seconds, 24 * 3600 = 86400, and
    // the mask of 1 set next brings timeRmAd back to 0.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAdsHours, 24);
    AdsHelper::isRemoveAds(0);
    EXPECT_EQ(facade->flagTimeRmAd, 5000);
    EXPECT_EQ(facade->timeRmAd, 24 * 3600);
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    AdsHelper::isRemoveAds(0);
    EXPECT_EQ(facade->timeRmAd, 0);
}

TEST_F(AdsHelperTest, NoAdsWindowsAndFormatMask) {
    SDKManager* sdk = MakeSdk(1, 0);
    AdsHelper* facade = MakeFacade();
    const int minutes = static_cast<int>(clock.NowUnixMs() / 60000);
    EXPECT_FALSE(facade->isNoAdsTime());
    PlayerPrefs::SetInt(AdsHelper::kKeyStartNoAds, minutes - 240);
    EXPECT_TRUE(facade->isNoAdsTime());
    PlayerPrefs::SetInt(AdsHelper::kKeyStartNoAds, minutes - 241);
    EXPECT_FALSE(facade->isNoAdsTime());

    EXPECT_FALSE(facade->isRemoveAdsInterval());
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveInterval, 60);
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveIntervalBegin, 1000);
    sdk->timeOnline = 1010;           // 50 minutes of the interval left
    sdk->timeWhenGetOnline = minutes - 49;
    EXPECT_TRUE(facade->isRemoveAdsInterval());
    // The 10 minutes already used and these 50 make up the whole 60, so nothing is left; at 49 one
    // minute still was.
    sdk->timeWhenGetOnline = minutes - 50;
    EXPECT_FALSE(facade->isRemoveAdsInterval());
    facade->cfStatusRemoveAdsInterval = 0;
    // This would leave 49 minutes of the interval, so the refusal comes from
    // cfStatusRemoveAdsInterval alone.
    sdk->timeWhenGetOnline = minutes - 1;
    EXPECT_FALSE(facade->isRemoveAdsInterval());

    facade->currConfig.maskAdsStatus = 15;
    EXPECT_FALSE(facade->isDisableAds(1));
    facade->currConfig.maskAdsStatus = 13;
    EXPECT_TRUE(facade->isDisableAds(1));
    EXPECT_FALSE(facade->isDisableAds(0));
    engine::LogCapture log;
    // A format the facade does not know counts as disabled.
    EXPECT_TRUE(facade->isDisableAds(7));
    EXPECT_TRUE(log.Contains("unknown format 7"));
}

TEST_F(AdsHelperTest, AdStateValues) {
    EXPECT_EQ(static_cast<int>(AD_State::AD_SHOW_FAIL), 4);
    EXPECT_EQ(static_cast<int>(AD_State::AD_SHOW), 5);
    EXPECT_EQ(static_cast<int>(AD_State::AD_CLOSE), 9);
    EXPECT_EQ(static_cast<int>(AD_State::AD_SHOW_FAIL2), 11);
    EXPECT_EQ(static_cast<int>(AD_State::AD_CLOSE2), 13);
    ASSERT_EQ(engine::EnumCount<AD_State>(), 14u);
    int n = 0;
    // The entries must run from 0 to 13 in order, without a gap or a repeat.
    for (const auto& entry : engine::EnumTraits<AD_State>::entries) EXPECT_EQ(static_cast<int>(entry.value), n++);
    EXPECT_EQ(engine::EnumName(AD_State::AD_CLOSE2), "AD_CLOSE2");
}

} // namespace
