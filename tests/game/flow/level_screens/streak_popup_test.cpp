// The win-streak bonus-time popup at a level's start: closing gives the
// stage's seconds, a ticket, gold or an ad gives the purchase's seconds on
// top of them, each exactly once; a short balance opens the matching mini
// shop and leaves the popup open; the game's level screens show it only
// while streak time is on.

#include "tests/game/flow/level_screens/level_screens_world.h"

#include "core/MutilLanguage.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/level_screens/LevelScreens.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"

namespace {

// Drives the popup through its real buttons. SetUp fixes the streak table and balances, Open
// stores a stage and shows the popup, and each tap is judged by what lands in results and by the
// balances left in DataManager.
class StreakPopupTest : public LevelScreensWorld {
protected:
    void SetUp() override {
        LevelScreensWorld::SetUp();
        MutilLanguage::Instance().dicStringCurr["_level_x"] = "Level{0}";
        StreakTimeManager::CF_StreakTime(R"({"levelUnlock": 1, "timeStreak": [5, 10, 15, 20]})");
        // The parsed config is kept apart from the stored string, so it is dropped whenever the
        // string changes; otherwise an earlier parse could still answer.
        StreakTimeManager::configStreakTime.reset();
        ConfigManager::CF_LevelActiveBonusTime(1);
        SetGold(5000);
        SetTickets(3);
        DataManager::CountAdsBonusTime(0);
    }

    // AddTicket works on the current balance, so the old balance is taken off first: with 2
    // tickets left, -2 and then +3 gives exactly 3.
    static void SetTickets(int tickets) {
        DataManager::Instance()->AddTicket(-DataManager::Ticket(), "test");
        DataManager::Instance()->AddTicket(tickets, "test");
    }

    // The popup of a level start with the stored stage; every report lands in results.
    UIBonusTimeStreakPopup* Open(int stage) {
        // The stage has to be stored before the popup is shown, since it is not passed along with
        // the level.
        StreakTimeManager::StreakCurrent(stage);
        LevelScreens screens;
        // The callback captures the fixture and not the local screens object, which is gone by the
        // time a button is tapped.
        if (!screens.ShowBonusTimeStreakPopup(8, [this](int x) { results.push_back(x); })) return nullptr;
        Frames(30);
        return manager_->GetPopupActive<UIBonusTimeStreakPopup>();
    }

    // A list rather than the last value, so a second report shows up as an extra entry.
    std::vector<int> results;
};

TEST_F(StreakPopupTest, EachWayOutReportsItsSecondsOnceAndHides) {
    struct Case {
        const char* button;
        // Index into timeStreak: 0 is 5 seconds, 1 is 10, 2 is 15; -1 is no streak and adds 0.
        int stage;
        // Stage seconds plus bought seconds: a ticket at stage 1 gives 10 + 60 = 70, an ad at
        // stage 2 gives 15 + 45 = 60.
        std::vector<int> reported;
        int gold, tickets, adsCounted;
    };
    // Ticket and gold buy the ticket seconds (60), the ad its own (45).
    const Case cases[] = {{"BtnClose", 2, {15}, 5000, 3, 0},     {"BtnClose", -1, {0}, 5000, 3, 0},
                          {"BtnTicket", 1, {70}, 5000, 2, 0},    {"BtnGold", 0, {65}, 4100, 3, 0},
                          {"BtnAds", 2, {60}, 5000, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at stage " + std::to_string(c.stage));
        // Purchases change shared balances, so every case starts again from the same amounts.
        SetGold(5000);
        SetTickets(3);
        DataManager::CountAdsBonusTime(0);
        results.clear();
        // The popup may be destroyed once it hides; the Ref then tests as null, where a raw
        // pointer would dangle.
        engine::Ref<UIBonusTimeStreakPopup> popup = Open(c.stage);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->gameObject(), "TxtLevel"), "Level 8");
        Tap(popup->gameObject(), c.button);
        Frames(2);
        EXPECT_EQ(results, c.reported);
        EXPECT_TRUE(!popup || !popup->isShowing());
        EXPECT_EQ(DataManager::Gold(), c.gold);
        EXPECT_EQ(DataManager::Ticket(), c.tickets);
        EXPECT_EQ(DataManager::CountAdsBonusTime(), c.adsCounted);
        // If the object outlives its hiding, a second close must add no report.
        if (popup) {
            popup->OnClose();
            EXPECT_EQ(results, c.reported) << "reported once";
        }
    }
    // The list is not cleared between cases, so one entry proves that only the ad button showed an
    // ad.
    EXPECT_EQ(ads_->giftShows, (std::vector<std::string>{"gift_buy_time"}));
}

TEST_F(StreakPopupTest, TheMarksShowTheStoredStageWithEachStagesSeconds) {
    UIBonusTimeStreakPopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    // Stops the test before the loop indexes out of range; the popup has three marks although the
    // table has four entries.
    ASSERT_EQ(popup->_streakFillUIs.size(), 3u);
    std::vector<bool> filled;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 3; ++i) {
        filled.push_back(popup->_streakFillUIs[i]->_objFill->activeSelf());
        texts.push_back(popup->_txtsFillUIs[i]->text());
    }
    // Marks up to and including the stored stage are filled, so stage 1 fills indexes 0 and 1.
    EXPECT_EQ(filled, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(texts, (std::vector<std::string>{"+5s", "+10s", "+15s"}));
    EXPECT_EQ(popup->timeBonus, 10);
    EXPECT_EQ(TextOf(popup->gameObject(), "BtnAds/TxtTime"), "+45s");
    EXPECT_EQ(TextOf(popup->gameObject(), "BtnGold/TxtTime"), "+60s");
    EXPECT_EQ(TextOf(popup->gameObject(), "BtnGold/TxtPrice"), "x900");
    EXPECT_TRUE(Shown(popup->gameObject(), "VisualBonusTime"));

    // The information panel over the main panel, and back.
    Tap(popup->gameObject(), "BtnInfor");
    Frames(30);
    EXPECT_TRUE(Shown(popup->gameObject(), "StreakInfor"));
    EXPECT_FALSE(Shown(popup->gameObject(), "PopupRect"));
    // The path names the panel because the main panel has a BtnClose too, and that one would
    // report and close the popup.
    Tap(popup->gameObject(), "StreakInfor/BtnClose");
    Frames(30);
    EXPECT_FALSE(Shown(popup->gameObject(), "StreakInfor"));
    EXPECT_TRUE(Shown(popup->gameObject(), "PopupRect"));
    EXPECT_TRUE(results.empty());
}

TEST_F(StreakPopupTest, AShortBalanceOpensItsMiniShopAndThePopupStaysOpen) {
    // One short of the price of 900.
    SetGold(899);
    SetTickets(0);
    ads_->gift = Gift::NoAd;
    UIBonusTimeStreakPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    Tap(popup->gameObject(), "BtnGold");
    GoldMiniShop* gold = manager_->GetPopupActive<GoldMiniShop>();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isShowing());
    gold->Hide();
    Tap(popup->gameObject(), "BtnTicket");
    TicketMiniShop* tickets = manager_->GetPopupActive<TicketMiniShop>();
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->isShowing());
    tickets->Hide();
    Tap(popup->gameObject(), "BtnAds");
    Frames(2);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(DataManager::Gold(), 899);
}

TEST_F(StreakPopupTest, TheLevelScreensAnswerTheStreakOnlyWhileItIsOn) {
    LevelScreens screens;
    StreakTimeManager::StreakCurrent(1);
    EXPECT_EQ(screens.GetStreakBonus(), (std::optional<std::pair<int, int>>{{1, 10}}));
    StreakTimeManager::StreakCurrent(-1);
    // Stage -1 still yields a pair with 0 seconds, which differs from the empty answer when the
    // streak is off.
    EXPECT_EQ(screens.GetStreakBonus(), (std::optional<std::pair<int, int>>{{-1, 0}}));
    StreakTimeManager::CF_StreakTime(R"({"levelUnlock": 0, "timeStreak": [5, 10, 15]})");
    StreakTimeManager::configStreakTime.reset();
    // The stored stage is unchanged, so levelUnlock 0 alone turns the answer from {-1, 0} into
    // none.
    EXPECT_EQ(screens.GetStreakBonus(), std::nullopt);
}

} // namespace
