// The game's entry to ads over the simulated ad network: one call back per
// rewarded request with the reward state, interstitials that always end in
// the close action, the gap after a granted reward, the removed-ads rules,
// the bottom banner and the level-start preloads.

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "ads/IAdsFacade.h"
#include "ads/SimulatedAdsFacade.h"
#include "AdsTestSupport.h"
#include "core/ConfigManager.h"
#include "core/MutilLanguage.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "platform/android/AndroidSimulation.h"
#include "sdk/GameRes.h"
#include "ui/NotifyPanel.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::IAdsFacade;
using Outcome = zentrik::sdk::SimulatedAdsFacade::Outcome;

namespace {

constexpr int kPlayerLevel = 7;
constexpr std::int64_t kSecond = 1000;

class AdWrapperTest : public ads_test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        MutilLanguage::Instance().dicStringCurr["des_no_ads_ave"] = "No ads available!";
        zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, kPlayerLevel);
        IAdsFacade::Install(&ads);

        engine::ui::Node root(static_cast<engine::Transform*>(nullptr), "NotifyHolder");
        engine::ui::Node toast(root, "Toast");
        toast.Rect({0.5f, 0.0f}, {800.0f, 120.0f}).Group();
        engine::ui::Node label(toast, "Text");
        label.Stretch().Text("");
        auto* panel = root.go()->AddComponent<NotifyPanel>();
        panel->rect = toast.rect();
        panel->canvasGroup = toast.Get<engine::CanvasGroup>();
        panel->text = label.text();
        notice_ = label.text();
        UIManager::Instance()->notifyPanel = panel;
        engine_.Step();
    }
    void TearDown() override {
        IAdsFacade::Install(nullptr);
        AdsFixture::TearDown();
    }

    // Lets the simulated network answer (its answers come in a later phase
    // of the frame, or after its delay).
    void Frames(int n = 3) { engine_.RunFrames(n); }
    std::string Notice() const { return notice_ ? notice_->text() : std::string(); }

    // Asks for a rewarded ad and gathers what the game is told.
    int Gift(std::vector<AD_State>& got, const std::string& location = "win_game_x2", bool autoClose = true,
             int level = 0) {
        return AdsHelperWrapper::ShowGift(location, [&got](AD_State s) { got.push_back(s); }, autoClose, level);
    }

    platform::android::AndroidSimulation device;
    zentrik::sdk::SimulatedAdsFacade ads;
    engine::Ref<engine::Text> notice_;
};

TEST_F(AdWrapperTest, RewardedRequestCallsTheGameOnceWithItsResult) {
    struct Case {
        Outcome outcome;
        int code;
        std::vector<AD_State> told;
        bool holdsFullBack;
        bool notice;
    };
    const Case cases[] = {
        {Outcome::Succeed, 0, {AD_State::AD_REWARD_OK}, true, false},
        {Outcome::NoReward, 0, {AD_State::AD_REWARD_FAIL}, false, false},
        {Outcome::Fail, 0, {AD_State::AD_REWARD_FAIL}, false, false},
        {Outcome::Unavailable, -2, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        AdsHelperWrapper::ResetState();
        ads.giftOutcome = c.outcome;
        ads.giftShows.clear();
        notice_->set_text("");
        AdsHelperWrapper::countShowFull = 4;

        std::vector<AD_State> got;
        EXPECT_EQ(Gift(got), c.code);
        EXPECT_TRUE(got.empty()) << "never inside the request";
        EXPECT_EQ(AdsHelperWrapper::countShowFull, 0);
        Frames(10);
        EXPECT_EQ(got, c.told);
        EXPECT_EQ(Notice(), c.notice ? "No ads available!" : "");
        EXPECT_EQ(AdsHelperWrapper::lastTimeShowGift != AdsHelperWrapper::kNoGiftYet, c.holdsFullBack);
        if (c.code == 0) {
            ASSERT_EQ(ads.giftShows.size(), 1u);
            EXPECT_EQ(ads.giftShows[0].placement, "gift_win_game_x2");
            EXPECT_EQ(ads.giftShows[0].level, kPlayerLevel);
        }
    }
}

TEST_F(AdWrapperTest, RewardedRequestPassesLevelAndSecondAdChoice) {
    std::vector<AD_State> got;
    Gift(got, "buy_time", false, 12);
    Gift(got, "unlock_pin", true, -3);
    ASSERT_EQ(ads.giftShows.size(), 2u);
    EXPECT_EQ(ads.giftShows[0].placement, "gift_buy_time");
    EXPECT_EQ(ads.giftShows[0].level, 12);
    EXPECT_FALSE(ads.giftShows[0].isAllowShow2);
    EXPECT_EQ(ads.giftShows[1].level, kPlayerLevel);
    EXPECT_TRUE(ads.giftShows[1].isAllowShow2);
}

TEST_F(AdWrapperTest, OnlyTheLastCloseOfARequestEndsItAndOtherStatesAreIgnored) {
    ads.giftOutcome = Outcome::Hold;
    std::vector<AD_State> got;
    ASSERT_EQ(Gift(got), 0);
    for (AD_State s : {AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK, AD_State::AD_SHOW2,
                       AD_State::AD_LOAD_OK, static_cast<AD_State>(14), AD_State::AD_REWARD_FAIL})
        ads.ReportGift(s);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(AdsHelperWrapper::IsRewardOK);
    ads.ReportGift(AD_State::AD_CLOSE2);
    ads.ReportGift(AD_State::AD_CLOSE);
    ads.ReportGift(AD_State::AD_SHOW_FAIL2);
    EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});

    // Every done state ends a request: the show failures too.
    for (AD_State done : {AD_State::AD_SHOW_FAIL, AD_State::AD_CLOSE, AD_State::AD_SHOW_FAIL2}) {
        got.clear();
        ASSERT_EQ(Gift(got), 0);
        EXPECT_FALSE(AdsHelperWrapper::IsRewardOK);
        ads.ReportGift(done);
        EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_FAIL});
    }
}

TEST_F(AdWrapperTest, GrantedRewardHoldsInterstitialsBackForTheSetTime) {
    std::vector<AD_State> got;
    ASSERT_EQ(Gift(got), 0);
    Frames();
    ASSERT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});
    EXPECT_EQ(AdsHelperWrapper::lastTimeShowGift, clock.NowUnixMs());
    EXPECT_EQ(AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull(), 30);

    clock.Advance(29 * kSecond);
    int closed = 0, breaks = 0;
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(ads.fullShows.empty()) << "the network is not asked";

    clock.Advance(1 * kSecond);
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }));
    EXPECT_EQ(ads.fullShows.size(), 1u);

    // The gap is a setting kept in the preferences.
    AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull(60);
    EXPECT_EQ(PlayerPrefs::GetInt("CF_DeltaTimeAdsGifttoFull", 0), 60);
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("lose_game"));
    EXPECT_EQ(ads.fullShows.size(), 1u);
}

TEST_F(AdWrapperTest, RewardNotGrantedHoldsNothingBack) {
    ads.giftOutcome = Outcome::NoReward;
    std::vector<AD_State> got;
    Gift(got);
    Frames();
    ASSERT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_FAIL});
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("win_game"));
}

TEST_F(AdWrapperTest, InterstitialEndsInItsCloseActionOnce) {
    struct Case {
        Outcome outcome;
        bool started;
        bool closedAtOnce;
        const char* logged;
    };
    const Case cases[] = {
        {Outcome::Succeed, true, false, "Close Ads 1= AD_CLOSE"},
        {Outcome::Fail, true, false, "Close Ads 2= AD_SHOW_FAIL"},
        {Outcome::Unavailable, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ads.fullOutcome = c.outcome;
        ads.fullShows.clear();
        engine::LogCapture log;
        int closed = 0, breaks = 0;
        EXPECT_EQ(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }), c.started);
        EXPECT_EQ(breaks, 1) << "the ad-break action runs right after the attempt";
        EXPECT_EQ(closed, c.closedAtOnce ? 1 : 0);
        Frames(10);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(breaks, 1);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        if (c.started) {
            ASSERT_EQ(ads.fullShows.size(), 1u);
            EXPECT_EQ(ads.fullShows[0].placement, "full_win_game");
            EXPECT_EQ(ads.fullShows[0].level, kPlayerLevel);
            EXPECT_TRUE(ads.fullShows[0].isAllowShow2);
        }
    }
    // Without actions nothing breaks; an explicit level is passed on.
    ads.fullOutcome = Outcome::Succeed;
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("replay", nullptr, 3));
    EXPECT_EQ(ads.fullShows.back().level, 3);
    Frames();
}

TEST_F(AdWrapperTest, InterstitialCloseStatesOtherThanDoneAreIgnored) {
    ads.fullOutcome = Outcome::Hold;
    int closed = 0;
    ASSERT_TRUE(AdsHelperWrapper::ShowFull("back_to_menu", [&] { ++closed; }));
    for (AD_State s : {AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK})
        ads.ReportFull(s);
    EXPECT_EQ(closed, 0);
    ads.ReportFull(AD_State::AD_CLOSE2);
    ads.ReportFull(AD_State::AD_CLOSE);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdWrapperTest, RemovedAds) {
    // Every ad removed: the interstitial is skipped before anything else.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    int closed = 0, breaks = 0;
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(ads.fullShows.empty());

    // Rewarded ads removed too: the reward is granted at once, once.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 2);
    std::vector<AD_State> got;
    EXPECT_EQ(Gift(got), 0);
    EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});
    Frames();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(ads.giftShows.empty());
    EXPECT_EQ(Notice(), "");
}

TEST_F(AdWrapperTest, BannerState) {
    AdsHelperWrapper::SetBannerShowState(true, "open_game");
    EXPECT_TRUE(ads.isShowBanner);
    EXPECT_EQ(ads.bannerPlacement, "bn_open_game");
    EXPECT_EQ(ads.bannerPos, zentrik::sdk::AD_BANNER_POS::BOTTOM);
    EXPECT_EQ(ads.bannerOrien, zentrik::sdk::App_Open_ad_Orien::Orien_Portraid);
    EXPECT_EQ(ads.bannerFlagCollapse, 0);
    EXPECT_EQ(ads.bannerWidth, -2);
    EXPECT_EQ(ads.bannerMaxH, -2);

    AdsHelperWrapper::SetBannerShowState(false, "anything");
    EXPECT_FALSE(ads.isShowBanner);
    EXPECT_EQ(ads.lastHideType, 1);
    EXPECT_FALSE(ads.lastHideOnlyBn) << "the collapsible native goes too";

    // A folding screen caps the banner's height.
    engine::Screen::SetResolution(1800, 2000, true);
    AdsHelperWrapper::SetBannerShowState(true, "level_enter");
    EXPECT_EQ(ads.bannerPlacement, "bn_level_enter");
    EXPECT_EQ(ads.bannerMaxH, AdsHelperWrapper::kFoldingBannerMaxH);

    // The remote switch off: hiding still works, showing does nothing.
    AdsHelperWrapper::SetBannerShowState(false);
    ConfigManager::CF_ShowBanner(false);
    AdsHelperWrapper::SetBannerShowState(true, "refresh_screen");
    EXPECT_FALSE(ads.isShowBanner);
    EXPECT_EQ(ads.bannerPlacement, "bn_level_enter");

    AdsHelperWrapper::HideRectBanner();
    AdsHelperWrapper::ShowRectBanner("rect_home", 1, true);
    EXPECT_EQ(ads.rectHides, 1);
}

TEST_F(AdWrapperTest, LevelStartPreloadsTheDefaultPlacements) {
    AdsHelperWrapper::PreloadForLevel(12);
    ASSERT_EQ(ads.fullLoads.size(), 1u);
    EXPECT_EQ(ads.fullLoads[0].placement, "full_default");
    EXPECT_EQ(ads.fullLoads[0].level, 12);
    ASSERT_EQ(ads.giftLoads.size(), 1u);
    EXPECT_EQ(ads.giftLoads[0].placement, "gift_default");
    EXPECT_EQ(ads.giftLoads[0].level, 12);
}

TEST_F(AdWrapperTest, SimulatedNetworkAnswersPreloadsAndWaitsItsDelay) {
    ads.resultDelay = 0.5f;
    std::vector<AD_State> loads;
    ads.loadGift4ThisTurn("x", 1, [&](AD_State s) { loads.push_back(s); });
    ads.giftOutcome = Outcome::Unavailable;
    ads.loadGift4ThisTurn("x", 1, [&](AD_State s) { loads.push_back(s); });
    ads.giftOutcome = Outcome::Succeed;
    std::vector<AD_State> got;
    Gift(got);
    engine_.RunFrames(20);  // 1/3 s
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(got.empty());
    engine_.RunFrames(20);
    EXPECT_EQ(loads, (std::vector<AD_State>{AD_State::AD_LOAD_OK, AD_State::AD_LOAD_FAIL}));
    EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});
}

TEST_F(AdWrapperTest, RequestsGoToTheInstalledThenTheBuiltInFacade) {
    EXPECT_EQ(&IAdsFacade::Current(), &ads);
    IAdsFacade::Install(nullptr);
    EXPECT_EQ(&IAdsFacade::Current(), &zentrik::sdk::SimulatedAdsFacade::Default());

    // A live facade of the first scene does not take the game's requests.
    AdsHelper* facade = MakeFacade([this](AdsHelper& f) { f.adsFb = MakeAdapter("fb"); });
    EXPECT_EQ(&IAdsFacade::Current(), &zentrik::sdk::SimulatedAdsFacade::Default());

    // Put in front, the live facade's rules refuse what its networks cannot
    // show: the player is told, and an interstitial closes at once.
    IAdsFacade::Install(facade);
    EXPECT_EQ(&IAdsFacade::Current(), facade);
    std::vector<AD_State> got;
    EXPECT_EQ(Gift(got), -2);
    EXPECT_EQ(Notice(), "No ads available!");
    int closed = 0;
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    Frames();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(closed, 1);
}

} // namespace
