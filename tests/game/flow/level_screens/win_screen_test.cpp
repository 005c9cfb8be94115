// The win screen: the level's gold per difficulty, the multiplied gold after
// a rewarded ad, the held-back gold on the counters, and the interstitial
// before the next level or the menu.

#include "tests/game/flow/level_screens/level_screens_world.h"

#include "economy/BarController.h"
#include "flow/ShowPopupController.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/DB_LevelChallenge.h"

using zentrik::sdk::RES_type;

namespace {

class WinScreenTest : public LevelScreensWorld {
protected:
    void SetUp() override {
        LevelScreensWorld::SetUp();
        SetGold(1000);
        GameManager::CurrentLevel = 8;
    }

    // The win sequence shows the screen; its buttons are live at once.
    UIWinScreen* OpenWin() {
        ShowPopupController::ShowPopupOnWinGame();
        Frames(2);
        return manager_->GetScreen<UIWinScreen>();
    }
};

TEST_F(WinScreenTest, ContinueGrantsTheGoldOfTheLevelsDifficulty) {
    struct Case {
        int difficulty;
        int gold;
    };
    // Difficulty 7 reads the last entry of the table.
    for (const Case c : {Case{0, 30}, Case{1, 40}, Case{2, 50}, Case{3, 10}, Case{7, 10}}) {
        SCOPED_TRACE(c.difficulty);
        GameManager::CurrentDifficultLevel = static_cast<std::uint8_t>(c.difficulty);
        SetGold(1000);
        plays.clear();
        UIWinScreen* screen = OpenWin();
        ASSERT_NE(screen, nullptr);
        // The gold counts up from nothing to the level's gold.
        EXPECT_EQ(TextOf(screen->gameObject(), "RewardGold"), "0");
        Frames(90);
        EXPECT_EQ(TextOf(screen->gameObject(), "RewardGold"), std::to_string(c.gold));
        // The gold came with the win; continue only plays it.
        EXPECT_EQ(DataManager::Gold(), 1000 + c.gold);
        Tap(screen->gameObject(), "BtnContinue");
        EXPECT_EQ(DataManager::Gold(), 1000 + c.gold);
        // Held back on the counters until the next step.
        EXPECT_EQ(UIWinScreen::cacheCoinGet, c.gold);
        EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), c.gold);
        EXPECT_FALSE(Shown(screen->gameObject(), "BtnContinue"));
        Frames(10);
        EXPECT_EQ(plays, std::vector<std::string>{"next_level"});
        // Between levels nothing flies in: the counters show the true balance.
        EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
        EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 0);
    }
}

TEST_F(WinScreenTest, ARunningLevelChallengeMultipliesTheGoldByItsGiftGroup) {
    ConfigManager::Instance()->df_giftLevelChallenge.groupGifts =
        std::vector<Vornic::DB_GroupGiftLevelChallenge>{{3, {}}, {2, {}}};
    Vornic::DB_LevelChallenge row;
    row.GiftIndex = 1;
    DataLevelExtractor::DataLevelChallenge = row;
    GameManager::StateLevelChallenge = 1;
    GameManager::CurrentDifficultLevel = 1;
    EXPECT_EQ(UIWinScreen::GetRewardLevel(), 80);

    // A gift group without a multiplier keeps the plain amount.
    ConfigManager::Instance()->df_giftLevelChallenge.groupGifts =
        std::vector<Vornic::DB_GroupGiftLevelChallenge>{{0, {}}};
    EXPECT_EQ(UIWinScreen::GetRewardLevel(), 40);
    GameManager::StateLevelChallenge = 0;
    EXPECT_EQ(UIWinScreen::GetRewardLevel(), 40);
}

TEST_F(WinScreenTest, TheRewardedAdPaysTheMultiplierUnderTheArrowOnlyWhenGranted) {
    engine::PlayerPrefs::SetString(BarController::kKeyValueGoldWin, "[4, 4, 4, 4, 4]");
    GameManager::CurrentDifficultLevel = 0;

    // A failed ad or no ad: nothing granted, the arrow swings again, the buttons stay.
    for (const Gift outcome : {Gift::Failed, Gift::NoAd}) {
        ads_->gift = outcome;
        SetGold(1000);
        UIWinScreen* screen = OpenWin();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(Shown(screen->gameObject(), "BtnReward"));
        Tap(screen->gameObject(), "BtnReward");
        EXPECT_EQ(DataManager::Gold(), 1000 + 30) << "only the gold of the win";
        EXPECT_FALSE(screen->barController->isStop);
        EXPECT_TRUE(Shown(screen->gameObject(), "BtnContinue"));
        Frames(10);
        EXPECT_TRUE(ads_->fullShows.empty());
        EXPECT_EQ(DataManager::CountAdsRewardWin(), 0);
    }

    ads_->gift = Gift::Granted;
    SetGold(1000);
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnReward");
    // The win's 30 and the rest of four times that after the ad.
    EXPECT_EQ(DataManager::Gold(), 1000 + 30 * 4);
    EXPECT_EQ(DataManager::CountAdsRewardWin(), 1);
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 120);
    EXPECT_FALSE(Shown(screen->gameObject(), "BtnReward"));
    EXPECT_EQ(ads_->giftShows.back(), "gift_win_game_x2");
    Frames(10);
    // Right after a granted reward the ad wrapper shows no interstitial.
    EXPECT_EQ(flow, (std::vector<std::string>{"play:next_level"}));
}

TEST_F(WinScreenTest, TheAmountUnderTheArrowFollowsTheSegmentOfTheBar) {
    UIWinScreen* screen = OpenWin();
    BarController* bar = screen->barController.get();
    ASSERT_EQ(bar->currentPersenReward, (std::vector<int>{2, 3, 5, 3, 2}));
    ASSERT_EQ(bar->valueCheck.size(), 6u);
    EXPECT_EQ(TextOf(screen->gameObject(), "TxtPersen_2"), "x5");
    // A bound belongs to the segment on its left; outside the bar the first
    // multiplier applies.
    const float b1 = bar->valueCheck[1];
    const float b3 = bar->valueCheck[3];
    struct Case {
        float x;
        int multiplier;
    };
    for (const Case c : {Case{bar->valueCheck[0] + 1.0f, 2}, Case{b1, 2}, Case{b1 + 0.5f, 3}, Case{0.0f, 5}, Case{b3, 5},
                         Case{b3 + 0.5f, 3}, Case{bar->valueCheck[5], 2}, Case{bar->valueCheck[0], 2},
                         Case{bar->valueCheck[5] + 1.0f, 2}}) {
        bar->rectArrow->set_anchoredPosition({c.x, 0.0f});
        EXPECT_EQ(bar->GetValueReward(), c.multiplier) << c.x;
    }
    // While it sweeps, the rewarded button's amount and claim label follow the arrow.
    Frames(7);
    EXPECT_EQ(TextOf(screen->gameObject(), "RewardGoldAds"), std::to_string(30 * bar->GetValueReward()));
    EXPECT_EQ(TextOf(screen->gameObject(), "RewardPersenAds"), "Claim x" + std::to_string(bar->GetValueReward()));
}

TEST_F(WinScreenTest, TheArrowRunsAlongAParabolaAndARestartKeepsTheSweep) {
    UIWinScreen* screen = OpenWin();
    BarController* bar = screen->barController.get();
    bar->isStop = true;
    bar->t = 0.5f;
    bar->dir = 1;
    bar->isStop = false;
    Frames(1);
    const float t = bar->t;
    EXPECT_GT(t, 0.5f);
    const float d = t - 0.5f;
    const glm::vec2 at = bar->rectArrow->anchoredPosition();
    EXPECT_NEAR(at.x, bar->width * (2.0f * t - 1.0f), 1e-3f);
    EXPECT_NEAR(at.y, bar->baseY + (1.0f - 4.0f * d * d) * bar->maxY, 1e-3f);
    // Right of the middle the arrow leans down to the right, never past 25 degrees.
    const float tilt = bar->rectArrow->localEulerAngles().z;
    EXPECT_LT(tilt > 180.0f ? tilt - 360.0f : tilt, 0.0f);
    // Past the end it turns back.
    bar->t = 0.999f;
    Frames(1);
    EXPECT_EQ(bar->dir, -1);
    EXPECT_FLOAT_EQ(bar->t, 1.0f);

    // A new start puts the arrow at the middle but keeps the sweep's place and direction.
    EXPECT_TRUE(bar->StartArrow(screen->rewardGoldAdsText, screen->rewardPersenAdsText, 30));
    EXPECT_FLOAT_EQ(bar->rectArrow->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(bar->t, 1.0f);
    EXPECT_EQ(bar->dir, -1);
}

TEST_F(WinScreenTest, AMultiplierListThatCannotPayEverySegmentFallsBackToTheBuiltInOne) {
    for (const char* bad : {"", "[2, 3]", "[2, 3, 0, 3, 2]", "[2, -1, 5, 3, 2]", "[2, 3, \"5\", 3, 2]",
                            "[2.5, 3, 5, 3, 2]", "{\"a\": 1}", "[2, 3, 5, 3"}) {
        SCOPED_TRACE(bad);
        engine::PlayerPrefs::SetString(BarController::kKeyValueGoldWin, bad);
        engine::LogCapture log;
        UIWinScreen* screen = OpenWin();
        EXPECT_TRUE(log.Contains("cf_x2_value_gold_win"));
        EXPECT_EQ(screen->barController->currentPersenReward, (std::vector<int>{2, 3, 5, 3, 2}));
        Tap(screen->gameObject(), "BtnContinue");
        Frames(10);
    }
    // A longer list is fine: each segment has its multiplier.
    engine::PlayerPrefs::SetString(BarController::kKeyValueGoldWin, "[1, 2, 9, 2, 1, 7]");
    UIWinScreen* screen = OpenWin();
    EXPECT_EQ(screen->barController->currentPersenReward, (std::vector<int>{1, 2, 9, 2, 1, 7}));
    EXPECT_EQ(TextOf(screen->gameObject(), "TxtPersen_2"), "x9");
}

TEST_F(WinScreenTest, ABarUnlockLevelOfZeroHidesTheBarAndTheRewardButton) {
    engine::PlayerPrefs::SetInt(BarController::kKeyLevelUnlockBottomBarWin, 0);
    UIWinScreen* screen = OpenWin();
    EXPECT_FALSE(Shown(screen->gameObject(), "BtnReward"));
    EXPECT_FALSE(Shown(screen->gameObject(), "Bar"));
    EXPECT_TRUE(Shown(screen->gameObject(), "BtnContinue"));
}

TEST_F(WinScreenTest, AtTheDailyCapTheRewardButtonOnlyStopsTheArrow) {
    DataManager::CountAdsRewardWin(ConfigManager::Instance()->GetCountAdsRewardWin());
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnReward");
    EXPECT_TRUE(ads_->giftShows.empty());
    EXPECT_TRUE(screen->barController->isStop);
    EXPECT_EQ(DataManager::Gold(), 1000 + 30) << "only the gold of the win";
    EXPECT_TRUE(Shown(screen->gameObject(), "BtnReward"));
    EXPECT_TRUE(Shown(screen->gameObject(), "BtnContinue"));
}

TEST_F(WinScreenTest, BeforeTheAdsLevelTheBarAndTheRewardButtonAreHidden) {
    GameManager::CurrentLevel = 5;
    UIWinScreen* screen = OpenWin();
    EXPECT_FALSE(Shown(screen->gameObject(), "BtnReward"));
    EXPECT_FALSE(Shown(screen->gameObject(), "Bar"));
    EXPECT_TRUE(Shown(screen->gameObject(), "BtnContinue"));
}

TEST_F(WinScreenTest, TheInterstitialRunsFirstThenTheNextLevelOrTheMenu) {
    // "cf_back_to_menu_2" is 9 when not configured.
    struct Case {
        int level;
        std::vector<std::string> flow;
    };
    for (const Case& c : {Case{8, {"full:full_win_game", "play:next_level"}}, Case{9, {"full:full_win_game", "menu"}}}) {
        SCOPED_TRACE(c.level);
        GameManager::CurrentLevel = c.level;
        flow.clear();
        UIWinScreen* screen = OpenWin();
        Tap(screen->gameObject(), "BtnContinue");
        EXPECT_TRUE(flow.empty());  // the short wait before the interstitial
        Frames(10);
        EXPECT_EQ(flow, c.flow);
    }
    // Back at the menu the gold is still held back for the fly-in.
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 30);
    int done = 0;
    UIWinScreen::visualFlyGold([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 0);
    UIWinScreen::visualFlyGold([&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(WinScreenTest, TheNextStepWaitsForTheInterstitialToCloseAndRunsOnce) {
    ads_->full = Gift::Held;
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnContinue");
    Frames(10);
    ASSERT_EQ(ads_->heldFulls.size(), 1u);
    EXPECT_TRUE(plays.empty());
    ads_->heldFulls[0]();
    ads_->heldFulls[0]();
    EXPECT_EQ(plays, std::vector<std::string>{"next_level"});
}

TEST_F(WinScreenTest, GoldHeldBackByAnEarlierWinIsReplacedNotAdded) {
    GameManager::CurrentLevel = 9;
    for (int i = 0; i < 2; ++i) {
        UIWinScreen* screen = OpenWin();
        Tap(screen->gameObject(), "BtnContinue");
        Frames(10);
    }
    EXPECT_EQ(backToMenus, 2);
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 30);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 30);
}

TEST_F(WinScreenTest, AClassicWinReachesTheScreenThroughTheWinSequence) {
    // The win goes to the game's popup sequence.
    class WinSequenceScreens final : public PopupScreens {
    public:
        using PopupScreens::PopupScreens;
        void ShowPopupOnWinGame() override { ShowPopupController::ShowPopupOnWinGame(); }
    } screens(*this);
    Vornic::ILevelScreens::Install(&screens);
    LoadBuilt();
    for (auto* rope : generate->made) rope->active = false;
    controller->OnFinishLevel(true, "win", 0.0f, ELoseBy::TIME);
    Frames(2);
    UIWinScreen* screen = manager_->GetScreen<UIWinScreen>();
    ShowPopupController::ClearQueue();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(manager_->CurrentScreen.get(), screen);
    Tap(screen->gameObject(), "BtnContinue");
    Frames(10);
    EXPECT_EQ(flow, (std::vector<std::string>{"full:full_win_game", "play:next_level"}));
    Vornic::ILevelScreens::Install(&popupScreens_);
}

} // namespace
