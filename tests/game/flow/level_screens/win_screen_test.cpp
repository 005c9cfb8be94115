// The win screen: the level's gold per difficulty, the multiplied gold after
// a rewarded ad, the held-back gold on the counters, and the interstitial
// before the next level or the menu.

#include "tests/game/flow/level_screens/level_screens_world.h"

#include "economy/BarController.h"
#include "flow/ShowPopupController.h"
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
        EXPECT_EQ(TextOf(screen->gameObject(), "RewardGold"), std::to_string(c.gold));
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
        gift = outcome;
        UIWinScreen* screen = OpenWin();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(Shown(screen->gameObject(), "BtnReward"));
        Tap(screen->gameObject(), "BtnReward");
        EXPECT_EQ(DataManager::Gold(), 1000);
        EXPECT_FALSE(screen->barController->isStop);
        EXPECT_TRUE(Shown(screen->gameObject(), "BtnContinue"));
        Frames(10);
        EXPECT_TRUE(fulls.empty());
        EXPECT_EQ(DataManager::CountAdsRewardWin(), 0);
    }

    gift = Gift::Granted;
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnReward");
    EXPECT_EQ(DataManager::Gold(), 1000 + 30 * 4);
    EXPECT_EQ(DataManager::CountAdsRewardWin(), 1);
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 120);
    EXPECT_FALSE(Shown(screen->gameObject(), "BtnReward"));
    EXPECT_EQ(gifts.back(), "win_game_x2");
    Frames(10);
    // Right after a granted reward the ad wrapper shows no interstitial.
    EXPECT_EQ(flow, (std::vector<std::string>{"play:next_level"}));
}

TEST_F(WinScreenTest, TheAmountUnderTheArrowFollowsTheSegmentOfTheBar) {
    UIWinScreen* screen = OpenWin();
    BarController* bar = screen->barController.get();
    ASSERT_EQ(bar->values, (std::vector<int>{2, 3, 5, 3, 2}));
    struct Case {
        float at;
        int x;
    };
    for (const Case c : {Case{0.05f, 2}, Case{0.3f, 3}, Case{0.5f, 5}, Case{0.99f, 2}, Case{1.5f, 2}}) {
        bar->arrowPosition = c.at;
        EXPECT_EQ(bar->GetValueReward(), c.x) << c.at;
    }
    // While it swings, the rewarded button's amount follows the arrow.
    Frames(7);
    EXPECT_EQ(TextOf(screen->gameObject(), "RewardGoldAds"), std::to_string(30 * bar->GetValueReward()));
}

TEST_F(WinScreenTest, AtTheDailyCapTheRewardButtonOnlyStopsTheArrow) {
    DataManager::CountAdsRewardWin(ConfigManager::Instance()->GetCountAdsRewardWin());
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnReward");
    EXPECT_TRUE(gifts.empty());
    EXPECT_TRUE(screen->barController->isStop);
    EXPECT_EQ(DataManager::Gold(), 1000);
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
    for (const Case& c : {Case{8, {"full:win_game", "play:next_level"}}, Case{9, {"full:win_game", "menu"}}}) {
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
    holdFulls = true;
    UIWinScreen* screen = OpenWin();
    Tap(screen->gameObject(), "BtnContinue");
    Frames(10);
    ASSERT_EQ(heldFulls.size(), 1u);
    EXPECT_TRUE(plays.empty());
    heldFulls[0]();
    heldFulls[0]();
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
    EXPECT_EQ(flow, (std::vector<std::string>{"full:win_game", "play:next_level"}));
    Vornic::ILevelScreens::Install(&popupScreens_);
}

} // namespace
