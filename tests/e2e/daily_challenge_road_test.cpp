// The daily challenge by taps, as a player meets it: at its unlock level the
// menu shows its notice, whose close opens the calendar with today chosen;
// the home page's daily button opens it again; a reached chest is claimed; a
// missed day starts only after a rewarded ad was shown; after a won day the
// finish screen grants its gold, returns to the menu once with the calendar
// open, and after a restart the day reads won and its chest can be claimed.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "board/controllers/ILevelScreens.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "modes/UIDailyChallengeMileStoneNode.h"
#include "modes/UIDailyChallengePopup.h"
#include "modes/UIDayButton.h"
#include "tests/support/daily_challenge_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/button_icons.h"
#include "tests/support/pack_offers.h"
#include "ui/UIManager.h"

namespace {

// Serves both as the configured unlock level and as the player's level, so the tests stand exactly
// on the threshold; the home button test also tries one below, 9, where the button stays hidden.
constexpr int kDailyLevel = 10;
constexpr std::int64_t kDayMs = 86'400'000;

// Fixture for the three daily challenge tests. They store the player's state first, start the app
// and then drive its popups by taps, so a value stored after StartApp would miss the start-up that
// is meant to read it.
class DailyChallengeRoadTest : public AppWorld {
protected:
    // Runs even when an ASSERT leaves a test early. Some tests have already stopped the app
    // themselves, so StopApp has to accept being called again.
    void TearDown() override { StopApp(); }

    // A player at the mode's unlock level; introState as stored.
    void DailyPlayer(int introState) {
        ReturningPlayer(kDailyLevel);
        ConfigManager::CF_LevelUnlockDailyChallenge(kDailyLevel);
        // Status with an argument stores the state; without one, as in the first test, it reads it
        // back.
        DailyChallengeManager::Status(introState);
    }
    // This month's record with day 1 won (June 2026).
    static void DayOneWon() {
        // The first chest needs one won day, which the single entry with state 2 supplies. Days
        // without an entry count as unplayed, so day 2 turns into a missed day once the clock
        // passes it. The zeros are the five chests, unclaimed; claiming the first turns its value
        // to 1.
        engine::PlayerPrefs::SetString(DailyChallengeManager::kKeyData,
                                       "{\"time\":" + std::to_string(kNow) +
                                           ",\"mountCount\":1,\"levelPlayCount\":2,\"mileStoneState\":[0,0,0,0,0],"
                                           "\"listDayState\":[{\"day\":1,\"level\":0,\"state\":2,\"playCount\":0}]}");
    }

    // Returns null when no menu came up, since ASSERT cannot be used in a function that returns a
    // value; callers assert on the result. The panel belongs to the running menu, so fetch it
    // again after a restart.
    StartPanel* Home() {
        MainScreenUI* menu = WaitForMenu();
        EXPECT_NE(menu, nullptr) << "no main menu";
        if (!menu) return nullptr;
        engine_.RunFrames(30, kDt);
        // The player closes the golden event's page and the start offers.
        golden_join::Close(engine_, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu->GetMenuTabPanel<StartPanel>();
    }

    // The calendar once it shows and its days have faded in.
    engine::Ref<UIDailyChallengePopup> Calendar() {
        // Held as a Ref because the popup may be destroyed when it closes; the tests check the Ref
        // before asking isShowing.
        return engine::Ref<UIDailyChallengePopup>(WaitForPopup<UIDailyChallengePopup>(300, 90));
    }
    // Days count from 1 and the list from 0, so day 2 is listButton[1]. A day below 1 would wrap
    // round to a huge index.
    static UIDayButton* DayOf(UIDailyChallengePopup* calendar, int day) {
        return calendar->listButton[static_cast<std::size_t>(day - 1)].get();
    }
    static DailyChallengeManager* Manager() { return DailyChallengeManager::Find(); }
};

TEST_F(DailyChallengeRoadTest, TheUnlockNoticeOpensTheCalendarAndAMissedDayNeedsARewardedAd) {
    DailyPlayer(DailyChallengeManager::kStatusNotIntroduced);
    DayOneWon();
    // kNow falls on 1 June, so two days of 86,400,000 ms lead to 3 June. The month stays the same
    // as in the stored record, whose won day therefore still counts.
    clock.Set(kNow + 2 * kDayMs);  // the 3rd: day 1 won, day 2 missed
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine::Ref<UIDailyChallengeUnlock> unlock(WaitForPopup<UIDailyChallengeUnlock>(1200, 30));
    ASSERT_TRUE(unlock) << "the unlock notice shows on the menu";
    // Showing the notice is enough to move the stored status on; it has not been closed yet at
    // this point.
    EXPECT_EQ(DailyChallengeManager::Status(), DailyChallengeManager::kStatusUnlockShown);
    ASSERT_TRUE(engine::ui::Click(unlock->closeBtn->gameObject(), kDt));

    engine::Ref<UIDailyChallengePopup> calendar = Calendar();
    ASSERT_TRUE(calendar) << "closing the notice opens the calendar";
    EXPECT_EQ(calendar->timeText->text(), "June 2026");
    EXPECT_EQ(calendar->currentSelect.day, 3) << "today is chosen";
    EXPECT_TRUE(calendar->playButton->gameObject()->activeInHierarchy());
    Shot("daily_calendar");
    EXPECT_EQ(button_icons::DrawnIconOf(calendar->playButton.get()), "icon_play");
    EXPECT_EQ(button_icons::DrawnIconOf(calendar->playAdsButton.get()), "icon_ads");

    // The first chest (one won day) is claimed by a tap.
    const int gold = DataManager::Gold();
    UIDailyChallengeMileStoneNode* chest = calendar->mileStoneNodes[0].get();
    ASSERT_TRUE(chest->isUnlock);
    ASSERT_TRUE(engine::ui::Click(chest->button->gameObject(), kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + 50);
    EXPECT_EQ(Manager()->GetStatusMileStone(0), 1);

    // The missed day: a refused ad starts nothing, a shown one starts it.
    daily_world::EnsureDailyTemplate();
    ads_world::AdsWorld ads(engine_, clock, false);
    // The ad is ready but fails when it is shown, which separates a refusal from having no ad at
    // all.
    ads.Script("gift", ads_world::FailsToShow());
    ads.Ready(kDailyLevel);
    ASSERT_TRUE(engine::ui::Click(DayOf(calendar.get(), 2)->button->gameObject(), kDt));
    ASSERT_TRUE(calendar->playAdsButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::ui::Click(calendar->playAdsButton->gameObject(), kDt));
    ads.Run(3.0f);
    // The failed attempt is still listed, which proves that the tap did ask for an ad; the caller
    // check below needs that entry.
    ASSERT_FALSE(ads.Shown("gift").empty());
    EXPECT_NE(ads.ShownCaller("gift").find("daily_challenge"), std::string::npos);
    EXPECT_TRUE(calendar && calendar->isShowing()) << "a refused ad leaves the day unplayed";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);

    // The script is replaced and an ad made ready again before the second tap. Day 2 is still
    // chosen, so the same button is used.
    ads.Script("gift", ads_world::Shows(0.5f));
    ads.Ready(kDailyLevel);
    ASSERT_TRUE(engine::ui::Click(calendar->playAdsButton->gameObject(), kDt));
    // Polls in half-second steps for at most 5 seconds and stops as soon as day 2 starts; a
    // timeout shows up in the checks below.
    for (int i = 0; i < 10 && DailyChallengeManager::currentDayPlay != 2; ++i) ads.Run(0.5f);
    EXPECT_EQ(DailyChallengeManager::currentDayPlay, 2);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::DailyChallenge);
    // A destroyed popup and a hidden one both count as closed.
    EXPECT_TRUE(!calendar || !calendar->isShowing());
}

TEST_F(DailyChallengeRoadTest, TheHomeButtonShowsFromTheUnlockLevelAndOpensTheCalendar) {
    struct Case {
        int level;
        bool shown;
    };
    for (const Case c : {Case{kDailyLevel - 1, false}, Case{kDailyLevel, true}}) {
        SCOPED_TRACE(c.level);
        ReturningPlayer(c.level);
        ConfigManager::CF_LevelUnlockDailyChallenge(kDailyLevel);
        // With the notice marked as already shown, the calendar can only come from the button's
        // tap.
        DailyChallengeManager::Status(DailyChallengeManager::kStatusUnlockShown);
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        StartPanel* home = Home();
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->btnDailyChallenge->gameObject()->activeInHierarchy(), c.shown);
        // The locked case ends here and must stop its app before the next case stores a new
        // player; the last case is left to TearDown.
        if (!c.shown) {
            StopApp();
            continue;
        }
        EXPECT_TRUE(home->notiDailyChallenge->activeInHierarchy()) << "today is unplayed";
        ASSERT_TRUE(engine::ui::Click(home->btnDailyChallenge->gameObject(), kDt));
        engine::Ref<UIDailyChallengePopup> calendar = Calendar();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->currentSelect.day, 1);
        ASSERT_TRUE(engine::ui::Click(calendar->closeButton->gameObject(), kDt));
        engine_.RunFrames(30, kDt);
        EXPECT_TRUE(!calendar || !calendar->isShowing());
        // A closed popup could leave something over the page that swallows taps; this checks that
        // the button can be reached again.
        EXPECT_TRUE(engine::ui::IsTopmostAt(home->btnDailyChallenge->gameObject()));
    }
}

TEST_F(DailyChallengeRoadTest, AWonDayGrantsItsGoldReturnsOnceToTheCalendarAndStaysWonAfterARestart) {
    struct Case {
        const char* name;
        bool doubled;
        // Total gold expected over the whole return: the finish screen grants 50 at once, and
        // doubling adds another 50, making 100.
        int gold;
    };
    for (const Case c : {Case{"continue", false, 50}, Case{"double after an ad", true, 100}}) {
        SCOPED_TRACE(c.name);
        DailyPlayer(DailyChallengeManager::kStatusTutorialShown);
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(Home(), nullptr);
        // Optional, so that the continue case runs without any scripted ads.
        std::optional<ads_world::AdsWorld> ads;
        if (c.doubled) {
            ads.emplace(engine_, clock, false);
            ads->Script("gift", ads_world::Shows(0.5f));
            ads->Ready(kDailyLevel);
        }
        // The day was won: the level's controller marks it and has the
        // level's screens show the finish screen, which grants the day's gold.
        const int gold = DataManager::Gold();
        // No board is played; the test makes the controller's calls itself, recording the day
        // before the finish screen is shown.
        DailyChallengeManager::currentDayPlay = 1;
        Manager()->CompleteDay(1);
        Vornic::ILevelScreens::Current().ShowDailyChallengeFinishScreen();
        auto* finish = UIManager::Instance()->GetScreenActive<UIDailyChallengeFinishScreen>();
        ASSERT_NE(finish, nullptr);
        // No frame has run since the screen was shown, so the reward is granted on showing and not
        // on a button tap.
        EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward);
        engine_.RunFrames(30, kDt);
        if (!c.doubled) Shot("daily_finish");
        // The finish screen's trophy, face and rays are drawings.
        for (const char* art : {"Rays", "SkeletonGraphic", "Emojis"}) {
            const engine::Transform* found = finish->transform()->Find(art);
            ASSERT_NE(found, nullptr) << art;
            const auto* image = found->gameObject()->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr) << art;
            // The lookup gives null for a sprite name that has no drawing, so a misspelt or
            // missing one fails here.
            EXPECT_NE(engine::FindSpriteDrawing(image->sprite().name), nullptr) << art;
        }
        const int rewardAds = DataManager::CountAdsRewardWin();
        int calendarShows = 0;
        // Subscribed before the tap so that no show is missed. The counter is declared first and
        // so outlives the subscription that refers to it. The calendar opened after the restart is
        // counted too, but only after the count was checked.
        engine::ScopedSubscription<PopupUI*> shows(PopupUI::OnShow, [&calendarShows](PopupUI* popup) {
            if (dynamic_cast<UIDailyChallengePopup*>(popup)) ++calendarShows;
        });
        if (c.doubled) {
            ASSERT_TRUE(engine::ui::Click(finish->doubleRewardButton->gameObject(), kDt));
            // The first reward is already in the balance, so any change from gold + 50 means the
            // doubling has arrived; the wait gives up after 5 seconds.
            for (int i = 0; i < 10 && DataManager::Gold() == gold + UIDailyChallengeFinishScreen::kReward; ++i)
                ads->Run(0.5f);
        } else {
            ASSERT_TRUE(engine::ui::Click(finish->continueButton->gameObject(), kDt));
        }
        engine::Ref<UIDailyChallengePopup> calendar = Calendar();
        ASSERT_TRUE(calendar) << "the calendar opens on the menu";
        EXPECT_EQ(DataManager::Gold(), gold + c.gold);
        EXPECT_EQ(DataManager::CountAdsRewardWin(), rewardAds + (c.doubled ? 1 : 0));
        // Gives a second return to the menu time to show itself before the count is checked.
        engine_.RunFrames(120, kDt);
        EXPECT_EQ(calendarShows, 1) << "the game returns to the menu once";
        EXPECT_TRUE(DayOf(calendar.get(), 1)->completeTick->activeInHierarchy());
        // Full scale means the tick is really visible, not merely active while shrunk.
        EXPECT_FLOAT_EQ(DayOf(calendar.get(), 1)->completeTick->transform()->localScale().x, 1.0f);

        // After a restart the day reads won and its chest can be claimed.
        StopApp();
        // No player state is stored again before this start, so the won day has to come from what
        // the game saved itself.
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        StartPanel* home = Home();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(engine::ui::Click(home->btnDailyChallenge->gameObject(), kDt));
        calendar = Calendar();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(DayOf(calendar.get(), 1)->dayData.state, DailyChallengeData::kStateCompleted);
        UIDailyChallengeMileStoneNode* chest = calendar->mileStoneNodes[0].get();
        ASSERT_TRUE(chest->isUnlock);
        const int before = DataManager::Gold();
        ASSERT_TRUE(engine::ui::Click(chest->button->gameObject(), kDt));
        engine_.RunFrames(60, kDt);
        EXPECT_EQ(DataManager::Gold(), before + 50);
        // Declared inside the loop, the ads helper would otherwise outlive the StopApp below; it
        // is released while the app still runs.
        ads.reset();
        StopApp();
    }
}

} // namespace
