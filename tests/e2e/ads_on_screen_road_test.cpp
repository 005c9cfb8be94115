// The ads of the running game on the phone's ad screen: the win screen's x2
// shows a rewarded ad through the ad wrapper, the panel naming its placement
// takes taps without closing, is closed by its close button once its time
// is over and the gold is doubled; the next won level, more than 30 s after
// the reward, is followed by an interstitial, closed the same way, and the
// next level starts. With no ad to fill the x2, the player is told
// and gets nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ad_networks/SimulatedAdScreen.h"
#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/BarController.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/android/SimulatedAdObject.h"
#include "sdk/GameHelper.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "ui/NotifyPanel.h"
#include "ui/UIManager.h"

namespace {

using engine::PlayerPrefs;
using platform::ads::SimulatedAdNetwork;
using zentrik::sdk::AdsHelper;

// The notice "No ads available!" in the player's language.
constexpr const char* kNoAdsNotice = "No ads available right now. Please try again later!";
// Seconds an ad plays before its close button shows.
constexpr float kAdSeconds = 3.0f;

class AdsOnScreenRoadTest : public AppWorld {
protected:
    // A new player whose interstitials and win-screen x2 may start at
    // level 1, with the win bar's multipliers all 2 and ads that play 3 s
    // and then stay on screen until their close button is tapped.
    void StartNewPlayer(SimulatedAdNetwork::Script gift) {
        FreshDevice();
        PlayerPrefs::SetInt("cf_fullLevelStart", 1);
        PlayerPrefs::SetInt(ConfigManager::kKeyLevelActiveAdsWin, 1);
        PlayerPrefs::SetString(BarController::kKeyValueGoldWin, "[2, 2, 2, 2, 2]");
        SimulatedAdNetwork::Default().SetFormatScript("gift", gift);
        SimulatedAdNetwork::Default().SetFormatScript("full", ads_world::Plays(kAdSeconds));
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        pack_offers::CloseAll(engine_, kDt);
        ads.emplace(engine_, clock, false);
    }

    // Frames of play with the device clock moving along (the network's
    // answers are due on it) until the condition holds.
    bool PlayUntil(const std::function<bool()>& until, float seconds) {
        return engine_.RunUntil(
            [&] {
                SimulatedAdNetwork::Default().thread().WaitIdle();
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                return until();
            },
            static_cast<int>(seconds / kDt), kDt);
    }
    void PlayFor(float seconds) { PlayUntil([] { return false; }, seconds); }

    // Level won by drags, then its win screen with its buttons in.
    UIWinScreen* WinLevel() {
        if (PlayLevelByDrags() != autoplay::Outcome::Won) return nullptr;
        UIWinScreen* win = nullptr;
        if (!PlayUntil(
                [&win] {
                    win = engine::FindObjectOfType<UIWinScreen>();
                    return win && win->gameObject()->activeInHierarchy();
                },
                10.0f))
            return nullptr;
        PlayFor(2.0f);
        return win;
    }

    bool BoardOfLevel(int level) {
        return PlayUntil(
            [level] {
                auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
                return GameManager::CurrentLevel == level && controller && !controller->listRope.empty();
            },
            20.0f);
    }

    std::string Notice() const {
        NotifyPanel* panel = UIManager::Instance()->notifyPanel.get();
        return panel && panel->text ? panel->text->text() : std::string();
    }

    std::optional<ads_world::AdsWorld> ads;
};

TEST_F(AdsOnScreenRoadTest, TheX2RewardAndTheInterstitialAfterTheNextWinPlayOnTheAdScreen) {
    StartNewPlayer(ads_world::Plays(kAdSeconds));
    AdsHelper* facade = AdsHelper::Instance.get();
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(ads->screen(), nullptr) << "the phone's ad screen is in the first scene";

    // Level 1 won. The first level of a new player preloads no rewarded ad:
    // the first x2 finds none, tells the player and has one loaded.
    UIWinScreen* win = WinLevel();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(facade->giftWillShow("gift_win_game_x2").empty());
    const int gold = DataManager::Gold();
    const int reward = win->reward;
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(engine::ui::Click(win->rewardButton->gameObject(), kDt));
    PlayFor(0.2f);
    EXPECT_EQ(Notice(), kNoAdsNotice);
    EXPECT_FALSE(ads->PanelShown());
    ASSERT_TRUE(PlayUntil([facade] { return !facade->giftWillShow("gift_win_game_x2").empty(); }, 5.0f));
    EXPECT_EQ(DataManager::Gold(), gold);

    // Tapped again, the rewarded ad comes on the ad screen.
    ASSERT_TRUE(engine::ui::Click(win->rewardButton->gameObject(), kDt));
    ASSERT_TRUE(PlayUntil([this] { return ads->PanelShown(); }, 2.0f));
    EXPECT_EQ(ads->PanelPlacement(), "gift_default");
    EXPECT_EQ(ads->screen()->txtTitle->text(), "Rewarded ad");
    PlayFor(1.0f);
    EXPECT_EQ(DataManager::Gold(), gold) << "nothing before the ad closes";
    ads->TapPanel();
    PlayFor(0.5f);
    EXPECT_TRUE(ads->PanelShown()) << "a tap on the playing ad does not close it";
    ASSERT_TRUE(PlayUntil([this] { return ads->CloseShown(); }, kAdSeconds + 1.0f));
    PlayFor(5.0f);
    EXPECT_TRUE(ads->PanelShown()) << "it waits for its close button";
    EXPECT_EQ(DataManager::Gold(), gold);
    ads->TapClose();
    ASSERT_TRUE(PlayUntil([this] { return !ads->PanelShown(); }, 1.0f));
    ASSERT_TRUE(PlayUntil([gold] { return DataManager::Gold() > gold; }, 2.0f));
    // The win granted the reward; the ad adds a second one.
    EXPECT_EQ(DataManager::Gold(), gold + reward) << "the reward doubled";
    const std::int64_t rewardedAt = AdsHelperWrapper::lastTimeShowGift;
    EXPECT_NE(rewardedAt, AdsHelperWrapper::kNoGiftYet);

    // Level 2, won more than 30 s after the reward; next shows an interstitial.
    ASSERT_TRUE(BoardOfLevel(2));
    win = WinLevel();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(PlayUntil([rewardedAt] { return zentrik::sdk::GameHelper::CurrentTimeMilisReal() > rewardedAt + 31000; },
                          40.0f));
    ASSERT_TRUE(PlayUntil([facade] { return facade->FullLoadedOn(0, "full_win_game") > 0; }, 10.0f));
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    ASSERT_TRUE(PlayUntil([this] { return ads->PanelShown(); }, 3.0f));
    EXPECT_EQ(ads->PanelPlacement(), "full_default");
    EXPECT_EQ(ads->screen()->txtTitle->text(), "Interstitial ad");

    // The panel as the player sees it, above the game.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "interstitial_panel.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // Above the texts the whole window is the panel's colour, nothing of the game.
    for (const int y : {100, 400, 1700}) {
        const SDL_Color pixel = renderer.PixelAt(540, y);
        EXPECT_NEAR(pixel.r, 26, 2) << y;
        EXPECT_NEAR(pixel.g, 31, 2) << y;
        EXPECT_NEAR(pixel.b, 46, 2) << y;
    }

    EXPECT_EQ(GameManager::CurrentLevel, 2) << "the next level waits for the ad";
    ASSERT_TRUE(PlayUntil([this] { return ads->CloseShown(); }, kAdSeconds + 1.0f));
    PlayFor(5.0f);
    EXPECT_EQ(GameManager::CurrentLevel, 2) << "the interstitial waits for its close button";
    ads->TapClose();
    ASSERT_TRUE(BoardOfLevel(3));
    EXPECT_FALSE(ads->PanelShown());
    // Both went to the plugin's AdMob object, under the AdMob placements
    // that serve those names.
    EXPECT_EQ(ads->Shown("gift"), std::vector<std::string>{"gift_default"});
    EXPECT_EQ(ads->Shown("full"), std::vector<std::string>{"full_default"});
    auto& admob = sandbox.device().adsAdmobMy();
    EXPECT_EQ(admob.java().CallsOf("showGift").size(), 1u);
    EXPECT_EQ(admob.java().CallsOf("showFull").size(), 1u);
}

TEST_F(AdsOnScreenRoadTest, WithNoAdToFillTheX2ThePlayerIsToldAndGetsNothing) {
    StartNewPlayer(ads_world::NoFill());
    UIWinScreen* win = WinLevel();
    ASSERT_NE(win, nullptr);
    const int gold = DataManager::Gold();
    // The second tap comes after the load its first tap started has failed.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(engine::ui::Click(win->rewardButton->gameObject(), kDt));
        PlayFor(0.2f);
        EXPECT_EQ(Notice(), kNoAdsNotice);
        EXPECT_FALSE(ads->PanelShown());
        PlayFor(5.0f);
        EXPECT_EQ(DataManager::Gold(), gold);
        EXPECT_TRUE(win->rewardButton->gameObject()->activeInHierarchy()) << "the player may try again";
    }
    EXPECT_TRUE(ads->Shown("gift").empty());
    EXPECT_FALSE(ads->net().UnitsAsked("load", "gift").empty()) << "the network was asked and had none";
}

} // namespace
