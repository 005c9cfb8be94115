// The game's entry to ads over the first scene's ad facade and the phone's
// simulated ad network: one call back per rewarded request with the reward
// state, interstitials that always end in the close action, the gap after a
// granted reward, the removed-ads rules, the bottom banner, the level-start
// preloads, the answers without a facade, and the phone's ad screen.

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "AdsTestSupport.h"
#include "core/ConfigManager.h"
#include "core/MutilLanguage.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "platform/android/AndroidSimulation.h"
#include "sdk/GameRes.h"
#include "tests/support/ads_world.h"
#include "tests/support/scripted_ads.h"
#include "ui/NotifyPanel.h"
#include "ui/UIManager.h"

using ads_world::SimulatedAdNetwork;
using engine::PlayerPrefs;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using Placements = std::vector<std::string>;

namespace {

// Requests that pass 0, -1 or -3 as their level are expected to reach the facade with this one. It
// differs from the explicit levels used below, 3 and 12, so a passed level and the fallback can't
// be mistaken for each other.
constexpr int kPlayerLevel = 7;
// In milliseconds, the unit of the test clock and of lastTimeShowGift.
constexpr std::int64_t kSecond = 1000;

// A test works with one of two facades: Ads() builds the simulated network, whose scripted ads run
// as time passes, and HeldFacade() builds one that stays silent until the test calls Report(). The
// toast set up here is how a test sees the message for a missing ad.
class AdWrapperTest : public ads_test::AdsFixture {
protected:
    AdWrapperTest() : AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        AdsFixture::SetUp();
        // The toast's text is looked up by this key. The tests compare it with the same literal,
        // so the two have to change together.
        MutilLanguage::Instance().dicStringCurr["des_no_ads_ave"] = "No ads available!";
        zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, kPlayerLevel);

        // The cast gives the null a type, which selects the constructor taking a parent transform;
        // the holder has no parent.
        engine::ui::Node root(static_cast<engine::Transform*>(nullptr), "NotifyHolder");
        engine::ui::Node toast(root, "Toast");
        toast.Rect({0.5f, 0.0f}, {800.0f, 120.0f}).Group();
        engine::ui::Node label(toast, "Text");
        label.Stretch().Text("");
        // The panel's fields are wired by hand because the nodes are built in code, and it is then
        // handed to UIManager, where the notice is expected to go.
        auto* panel = root.go()->AddComponent<NotifyPanel>();
        panel->rect = toast.rect();
        panel->canvasGroup = toast.Get<engine::CanvasGroup>();
        panel->text = label.text();
        notice_ = label.text();
        UIManager::Instance()->notifyPanel = panel;
        engine_.Step();
    }

    // The first scene's facade over the simulated network, both formats
    // loaded with these scripts.
    ads_world::AdsWorld& Ads(SimulatedAdNetwork::Script gift = ads_world::Shows(),
                             SimulatedAdNetwork::Script full = ads_world::Shows()) {
        // The network is static and outlives a world, so the scripts have to be in place before
        // the world is built and made ready; otherwise its first loads would follow the scripts of
        // an earlier case.
        ads_world::AdsWorld::net().SetFormatScript("gift", gift);
        ads_world::AdsWorld::net().SetFormatScript("full", full);
        // emplace destroys a world that is still held before it builds the new one, so a reference
        // returned earlier is dead after this call.
        world_.emplace(engine_, clock);
        world_->Ready(kPlayerLevel);
        return *world_;
    }
    // A facade whose one network holds its shows for the test to report.
    ScriptedAdsAdapter* HeldFacade() {
        ScriptedAdsAdapter* adapter = scripted_ads::Build(engine_);
        adapter->gift = adapter->full = ScriptedAdsAdapter::Outcome::Held;
        return adapter;
    }
    // The callback of the last show is kept after it is called, so a test can send several states
    // for one show. Before the first show there is none and the report does nothing.
    static void Report(ScriptedAdsAdapter* network, AD_State state) {
        if (network->lastShow) network->lastShow(state);
    }

    std::string Notice() const { return notice_ ? notice_->text() : std::string(); }

    // Asks for a rewarded ad and gathers what the game is told.
    int Gift(std::vector<AD_State>& got, const std::string& location = "win_game_x2", bool autoClose = true,
             int level = 0) {
        // The list is captured by reference and written in later frames, so it must outlive the
        // request. The returned code is 0 when a request is accepted and -2 when there is no ad.
        return AdsHelperWrapper::ShowGift(location, [&got](AD_State s) { got.push_back(s); }, autoClose, level);
    }

    platform::android::AndroidSimulation device;
    // Optional so that a case can drop the facade and build a fresh one, or run with none.
    std::optional<ads_world::AdsWorld> world_;
    engine::Ref<engine::Text> notice_;
};

// An accepted request returns 0 and gives its result later through the callback. Without an ad the
// code -2 and the notice are the whole answer, and the callback stays silent.
TEST_F(AdWrapperTest, RewardedRequestCallsTheGameOnceWithItsResult) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Script script;
        int code;
        std::vector<AD_State> told;
        // Whether the request leaves a time in lastTimeShowGift, which only a granted reward does.
        bool holdsFullBack;
    };
    const Case cases[] = {
        {"rewarded", ads_world::Shows(1.0f), 0, {AD_State::AD_REWARD_OK}, true},
        {"closed before its reward", ads_world::Shows(1.0f, false), 0, {AD_State::AD_REWARD_FAIL}, false},
        {"fails to show", ads_world::FailsToShow(), 0, {AD_State::AD_REWARD_FAIL}, false},
        {"no fill", ads_world::NoFill(), -2, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is static, so the reward time left by the first case would otherwise carry
        // over into the later ones, which expect kNoGiftYet.
        AdsHelperWrapper::ResetState();
        world_.reset();
        ads_world::AdsWorld& ads = Ads(c.script);
        notice_->set_text("");
        // Any value but zero will do: the check below then proves that the request itself cleared
        // the counter, even when there was no ad.
        AdsHelperWrapper::countShowFull = 4;

        std::vector<AD_State> got;
        EXPECT_EQ(Gift(got), c.code);
        EXPECT_TRUE(got.empty()) << "never inside the request";
        EXPECT_EQ(AdsHelperWrapper::countShowFull, 0);
        // Covers the one-second ad and leaves half a second for its close to arrive.
        ads.Run(1.5f);
        EXPECT_EQ(got, c.told);
        // The notice belongs to a refused request only. An ad that was accepted and then failed to
        // show reports AD_REWARD_FAIL without a notice.
        EXPECT_EQ(Notice(), c.code != 0 ? "No ads available!" : "");
        EXPECT_EQ(AdsHelperWrapper::lastTimeShowGift != AdsHelperWrapper::kNoGiftYet, c.holdsFullBack);
        // The game asked with "win_game_x2", yet the network sees the default placement. A show
        // that fails is listed as well.
        EXPECT_EQ(ads.Shown("gift"), c.code == 0 ? Placements{"gift_default"} : Placements{});
        if (c.code == 0) {
            EXPECT_EQ(ads.facade()->levelCurr4Gift(), kPlayerLevel);
        }
    }
}

TEST_F(AdWrapperTest, RewardedRequestPassesTheLevel) {
    ads_world::AdsWorld& ads = Ads();
    std::vector<AD_State> got;
    ASSERT_EQ(Gift(got, "buy_time", false, 12), 0);
    EXPECT_EQ(ads.facade()->levelCurr4Gift(), 12);
    ads.Run(1.5f);
    // Asks for another rewarded ad before the second request and gives the load half a second to
    // finish.
    ads.facade()->loadGift4ThisTurn("gift_default", kPlayerLevel);
    ads.Run(0.5f);
    // A negative level is not passed on; the player's stored level, 7, is used instead.
    ASSERT_EQ(Gift(got, "unlock_pin", true, -3), 0);
    EXPECT_EQ(ads.facade()->levelCurr4Gift(), kPlayerLevel);
    EXPECT_EQ(ads.Shown("gift"), (Placements{"gift_default", "gift_default"}));
}

TEST_F(AdWrapperTest, OnlyTheLastCloseOfARequestEndsItAndOtherStatesAreIgnored) {
    ScriptedAdsAdapter* network = HeldFacade();
    std::vector<AD_State> got;
    ASSERT_EQ(Gift(got), 0);
    // The reward is followed by AD_REWARD_FAIL on purpose: a reward once granted must not be taken
    // back by a later state.
    for (AD_State s : {AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK, AD_State::AD_SHOW2,
                       AD_State::AD_LOAD_OK, static_cast<AD_State>(14), AD_State::AD_REWARD_FAIL})
        Report(network, s);
    // The reward is only remembered in IsRewardOK at this point; the game hears of it when the ad
    // ends.
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(AdsHelperWrapper::IsRewardOK);
    // Three closing reports in a row must add up to one call. The list is compared after the last
    // of them, so the test does not fix which one makes the call.
    Report(network, AD_State::AD_CLOSE2);
    Report(network, AD_State::AD_CLOSE);
    Report(network, AD_State::AD_SHOW_FAIL2);
    EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});

    // Every done state ends a request: the show failures too.
    for (AD_State done : {AD_State::AD_SHOW_FAIL, AD_State::AD_CLOSE, AD_State::AD_SHOW_FAIL2}) {
        SCOPED_TRACE(static_cast<int>(done));
        got.clear();
        engine_.RunFrames(15);  // the facade counts the last ad off the screen
        ASSERT_EQ(Gift(got), 0);
        // A new request has to clear the flag. The first pass starts with it still true from the
        // ad above, and a failed show would then be paid out as a reward.
        EXPECT_FALSE(AdsHelperWrapper::IsRewardOK);
        Report(network, done);
        EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_FAIL});
    }
}

// The gap counts from the stored reward time: with 30 s set, an interstitial is refused at 29 s
// and allowed at exactly 30 s.
TEST_F(AdWrapperTest, GrantedRewardHoldsInterstitialsBackForTheSetTime) {
    ads_world::AdsWorld& ads = Ads();
    std::vector<AD_State> got;
    ASSERT_EQ(Gift(got), 0);
    ads.Run(1.5f);
    ASSERT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});
    EXPECT_EQ(AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull(), 30);
    const std::int64_t rewardedAt = AdsHelperWrapper::lastTimeShowGift;
    EXPECT_GT(rewardedAt, clock.NowUnixMs() - 1000);

    // Moves the clock to 29 s after the reward however long the run above took. If 500 ms have
    // passed since the reward, it advances 28,500 ms.
    clock.Advance(rewardedAt + 29 * kSecond - clock.NowUnixMs());
    int closed = 0, breaks = 0;
    // Refused by the gap, the request runs its close action before it returns, so the game can go
    // on, but the ad-break action does not run.
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(ads.Shown("full").empty()) << "the network is not asked";

    clock.Advance(1 * kSecond);
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }));
    EXPECT_EQ(ads.Shown("full"), Placements{"full_default"});
    ads.Run(1.5f);
    EXPECT_EQ(closed, 2);

    // The gap is a setting kept in the preferences.
    AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull(60);
    EXPECT_EQ(PlayerPrefs::GetInt("CF_DeltaTimeAdsGifttoFull", 0), 60);
    // The reward is now a little over 30 s old, which passed with the old gap but falls short of
    // 60 s. The call also shows that the actions may be left out.
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("lose_game"));
    EXPECT_EQ(ads.Shown("full").size(), 1u);
}

// An ad closed before its reward stores no time, so an interstitial may follow at once, well
// inside the 30 s.
TEST_F(AdWrapperTest, RewardNotGrantedHoldsNothingBack) {
    ads_world::AdsWorld& ads = Ads(ads_world::Shows(1.0f, false));
    std::vector<AD_State> got;
    Gift(got);
    ads.Run(1.5f);
    ASSERT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_FAIL});
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("win_game"));
}

TEST_F(AdWrapperTest, InterstitialEndsInItsCloseActionOnce) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Script script;
        bool started;
        const char* logged;
    };
    const Case cases[] = {
        {"closes", ads_world::Shows(1.0f), true, "Close Ads 1= AD_CLOSE"},
        {"fails to show", ads_world::FailsToShow(), true, "Close Ads 2= AD_SHOW_FAIL"},
        {"no fill", ads_world::NoFill(), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world_.reset();
        ads_world::AdsWorld& ads = Ads(ads_world::Shows(), c.script);
        engine::LogCapture log;
        int closed = 0, breaks = 0;
        // The result says whether a show was started, not whether it succeeded: the ad that fails
        // to show returns true as well.
        EXPECT_EQ(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }), c.started);
        EXPECT_EQ(breaks, 1) << "the ad-break action runs right after the attempt";
        // With no ad the close action runs inside the call; after a started show it waits for the
        // network's report, which comes during the run below.
        EXPECT_EQ(closed, c.started ? 0 : 1);
        ads.Run(1.5f);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(breaks, 1);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(ads.Shown("full"), c.started ? Placements{"full_default"} : Placements{});
        if (c.started) {
            EXPECT_EQ(ads.facade()->levelCurr4Full(), kPlayerLevel);
        }
    }
    // Without actions nothing breaks; an explicit level is passed on.
    world_.reset();
    ads_world::AdsWorld& ads = Ads();
    EXPECT_TRUE(AdsHelperWrapper::ShowFull("replay", nullptr, 3));
    EXPECT_EQ(ads.facade()->levelCurr4Full(), 3);
    // Lets the ad close while the close action is null, which must be harmless.
    ads.Run(1.5f);
}

TEST_F(AdWrapperTest, InterstitialCloseStatesOtherThanDoneAreIgnored) {
    ScriptedAdsAdapter* network = HeldFacade();
    int closed = 0;
    ASSERT_TRUE(AdsHelperWrapper::ShowFull("back_to_menu", [&] { ++closed; }));
    for (AD_State s : {AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK})
        Report(network, s);
    EXPECT_EQ(closed, 0);
    // The first report ends the request or is ignored, but all three together may run the close
    // action only once.
    Report(network, AD_State::AD_CLOSE);
    Report(network, AD_State::AD_CLOSE2);
    Report(network, AD_State::AD_CLOSE);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdWrapperTest, RemovedAds) {
    ads_world::AdsWorld& ads = Ads();
    // Every ad removed: the interstitial is skipped before anything else.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    int closed = 0, breaks = 0;
    // The value 1 removes interstitials only. Unlike a request that finds no ad, this one skips
    // the ad-break action.
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(breaks, 0);

    // Rewarded ads removed too: the reward is granted at once, once.
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 2);
    std::vector<AD_State> got;
    // With the value 2 the callback runs inside the request, the one case here where it does not
    // wait for a later frame. The run below makes sure that no second call follows.
    EXPECT_EQ(Gift(got), 0);
    EXPECT_EQ(got, std::vector<AD_State>{AD_State::AD_REWARD_OK});
    ads.Run(1.5f);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(ads.Shown("gift").empty());
    EXPECT_TRUE(ads.Shown("full").empty());
    EXPECT_EQ(Notice(), "");
}

TEST_F(AdWrapperTest, BannerRequestsAtTheBottom) {
    ads_world::AdsWorld& ads = Ads();
    AdsHelper* facade = ads.facade();
    AdsHelperWrapper::SetBannerShowState(true, "open_game");
    EXPECT_TRUE(facade->isShowBanner());
    EXPECT_EQ(facade->memPlacementBn, "bn_open_game");
    EXPECT_EQ(facade->bnPos, zentrik::sdk::AD_BANNER_POS::BOTTOM);
    EXPECT_EQ(facade->bnMaxH, -2);

    AdsHelperWrapper::SetBannerShowState(false, "anything");
    EXPECT_FALSE(facade->isShowBanner());

    // A folding screen caps the banner's height.
    engine::Screen::SetResolution(1800, 2000, true);
    // 1800 by 2000 is close enough to square to count as folding.
    AdsHelperWrapper::SetBannerShowState(true, "level_enter");
    EXPECT_EQ(facade->memPlacementBn, "bn_level_enter");
    EXPECT_EQ(facade->bnMaxH, AdsHelperWrapper::kFoldingBannerMaxH);

    // The remote switch off: hiding still works, showing does nothing.
    AdsHelperWrapper::SetBannerShowState(false);
    ConfigManager::CF_ShowBanner(false);
    AdsHelperWrapper::SetBannerShowState(true, "refresh_screen");
    EXPECT_FALSE(facade->isShowBanner());
    // The placement is still that of the earlier request, so the refused one never reached the
    // facade.
    EXPECT_EQ(facade->memPlacementBn, "bn_level_enter");
}

TEST_F(AdWrapperTest, LevelStartPreloadsTheDefaultPlacements) {
    // Neither format gets an ad, so nothing is held ready and the level start has to ask the
    // network again.
    ads_world::AdsWorld& ads = Ads(ads_world::NoFill(), ads_world::NoFill());
    const std::size_t gifts = ads.net().UnitsAsked("load", "gift").size();
    const std::size_t fulls = ads.net().UnitsAsked("load", "full").size();
    ads.Run(5.0f);  // the walks of the start-up preloads have run out
    AdsHelperWrapper::PreloadForLevel(12);
    // The network works on its own thread; its requests are counted only once that thread is idle.
    ads.net().thread().WaitIdle();
    EXPECT_GT(ads.net().UnitsAsked("load", "gift").size(), gifts);
    EXPECT_GT(ads.net().UnitsAsked("load", "full").size(), fulls);
    EXPECT_EQ(ads.facade()->level4ApplovinGift(), 12);
    EXPECT_EQ(ads.facade()->level4ApplovinFull(), 12);
}

TEST_F(AdWrapperTest, WithoutTheFacadeEveryRequestAnswersAsForNoAd) {
    // The pass without a facade comes first, while none has been built in this test; the second
    // builds one and destroys it, which must leave Instance null again.
    for (bool built : {false, true}) {
        SCOPED_TRACE(built ? "facade gone" : "no facade");
        if (built) {
            Ads();
            world_.reset();
        }
        ASSERT_EQ(AdsHelper::Instance.get(), nullptr);
        notice_->set_text("");
        std::vector<AD_State> got;
        EXPECT_EQ(Gift(got), -2);
        EXPECT_EQ(Notice(), "No ads available!");
        int closed = 0, breaks = 0;
        EXPECT_FALSE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }, -1, [&] { ++breaks; }));
        EXPECT_EQ(closed, 1);
        // The ad-break action runs here, as it does when a facade has no ad, and unlike the
        // refusals for the reward gap and for removed ads.
        EXPECT_EQ(breaks, 1);
        AdsHelperWrapper::SetBannerShowState(true, "open_game");
        AdsHelperWrapper::SetBannerShowState(false);
        AdsHelperWrapper::HideRectBanner();
        AdsHelperWrapper::PreloadForLevel(3);
        // Gives a late callback the chance to arrive; none may.
        engine_.RunFrames(10);
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(ads_world::AdsWorld::net().Requests().empty());
    }
}

// Each ad lasts 10 s. The screen must stay up for that time, then a scripted player closes it by
// itself, while otherwise it waits for a tap on the close button.
TEST_F(AdWrapperTest, TheAdScreenNamesThePlacementAndOnlyItsCloseButtonClosesTheAd) {
    struct Case {
        const char* name;
        bool gift;
        bool reward;
        // A scripted player closes the ad as soon as it may be closed;
        // otherwise the test's player taps.
        bool byScript;
        // Stays empty for interstitials, whose end is counted in closed instead.
        std::vector<AD_State> told;
    };
    const Case cases[] = {
        {"rewarded, closed by the player", true, true, false, {AD_State::AD_REWARD_OK}},
        {"rewarded, closed by the script", true, true, true, {AD_State::AD_REWARD_OK}},
        {"no reward, closed by the player", true, false, false, {AD_State::AD_REWARD_FAIL}},
        {"interstitial, closed by the player", false, false, false, {}},
        {"interstitial, closed by the script", false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHelperWrapper::ResetState();
        world_.reset();
        // Holds a pointer to one of the two functions. Default arguments do not work through a
        // pointer, so both arguments are written out in the calls below.
        const auto script = c.byScript ? ads_world::Shows : ads_world::Plays;
        ads_world::AdsWorld& ads = Ads(script(10.0f, c.reward), script(10.0f, true));
        ASSERT_NE(ads.screen(), nullptr);
        EXPECT_FALSE(ads.PanelShown());
        std::vector<AD_State> got;
        int closed = 0;
        if (c.gift)
            ASSERT_EQ(Gift(got, "free_gold"), 0);
        else
            ASSERT_TRUE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }));
        ads.Run(0.5f);
        ASSERT_TRUE(ads.PanelShown());
        EXPECT_EQ(ads.PanelPlacement(), c.gift ? "gift_default" : "full_default");
        EXPECT_EQ(ads.screen()->txtTitle->text(), c.gift ? "Rewarded ad" : "Interstitial ad");
        // Half a second has passed and 9.5 s remain, which the hint shows rounded up to 10.
        EXPECT_EQ(ads.screen()->txtHint->text(), "Ad ends in 10 s");
        EXPECT_FALSE(ads.CloseShown()) << "no close button while the ad plays";
        ads.TapPanel();
        // Brings the ad to 9.5 s, just short of its end; the next second takes it to 10.5 s.
        ads.Run(9.0f);
        EXPECT_TRUE(ads.PanelShown()) << "a tap on the ad does not close it";
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(closed, 0);
        ads.Run(1.0f);
        if (!c.byScript) {
            ASSERT_TRUE(ads.CloseShown()) << "its time is over";
            EXPECT_EQ(ads.screen()->txtHint->text(), zentrik::sdk::SimulatedAdScreen::kHintDone);
            ads.TapPanel();
            ads.Run(30.0f);
            EXPECT_TRUE(ads.PanelShown()) << "it waits for its close button";
            EXPECT_TRUE(got.empty());
            ads.TapClose();
            ads.Run(0.3f);
        }
        EXPECT_FALSE(ads.PanelShown());
        EXPECT_EQ(got, c.told);
        EXPECT_EQ(closed, c.gift ? 0 : 1);
        // The network's own timed reports come later and change nothing.
        ads.Run(10.0f);
        EXPECT_EQ(got, c.told);
        EXPECT_EQ(closed, c.gift ? 0 : 1);
        // The count of ads on screen must return to zero: the late reports may neither leave the
        // ad counted nor take it off twice.
        EXPECT_EQ(ads.facade()->count4AdShowing(), 0);
    }
}

// Taking the ad off the screen and telling the game are separate steps: the panel goes away even
// though the script holds back the close report.
TEST_F(AdWrapperTest, TheAdScreenClosesAnAdWhoseCloseIsNeverReported) {
    for (const bool byScript : {false, true}) {
        SCOPED_TRACE(byScript ? "closed by the script" : "closed by the player");
        AdsHelperWrapper::ResetState();
        world_.reset();
        SimulatedAdNetwork::Script silent = byScript ? ads_world::Shows(2.0f) : ads_world::Plays(2.0f);
        silent.reportClose = false;
        ads_world::AdsWorld& ads = Ads(ads_world::Shows(), silent);
        int closed = 0;
        ASSERT_TRUE(AdsHelperWrapper::ShowFull("win_game", [&] { ++closed; }));
        ads.Run(1.0f);
        EXPECT_TRUE(ads.PanelShown());
        // Brings the total to 2.5 s, past the ad's 2 s, so the scripted player has closed it by
        // now and the other may tap the button.
        ads.Run(1.5f);
        if (!byScript) {
            EXPECT_TRUE(ads.PanelShown()) << "it waits for its close button";
            ads.TapClose();
            ads.Run(0.3f);
        }
        EXPECT_FALSE(ads.PanelShown()) << "the player closed it after its time";
        // The close action depends on the network's report, so hiding the panel alone must not run
        // it.
        EXPECT_EQ(closed, 0) << "the network never said so";
    }
}

} // namespace
