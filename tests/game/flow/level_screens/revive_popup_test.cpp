// The revive popups after a lost classic level: the popup of each cause, its
// offers per revive of the level, paying with gold or tickets or an ad, the
// shortfall, the stake panels, and giving up into the controller's lose flow.

#include "tests/game/flow/level_screens/level_screens_world.h"

#include "board/building/PinPoint.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/DB_LevelChallenge.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"

namespace {

// Loses a classic level through its controller and answers the revive popup that follows, then
// checks the balances, the countdown and the recorded game flow. A test builds the level with
// LoadBuilt() before Lose(), which returns the open popup or null if a different type is showing.
// DataManager::NumberOutTimeLevel ties the losses together: it selects the offer, grows with a
// revive that is paid for or earned by an ad, and returns to zero on giving up. Restart() makes
// the level losable again without touching that count, so one test can walk through successive
// offers.
class RevivePopupTest : public LevelScreensWorld {
protected:
    void SetUp() override {
        LevelScreensWorld::SetUp();
        // Enough for the longest run of purchases here: 300 + 500 + 900 + 900 = 2600 gold.
        SetGold(5000);
        HeartManager::InfinityEndTime(0);
    }

    // Loses the level by the cause with no time left; the popup of the
    // cause is open once the loss has been presented.
    template <typename T>
    T* Lose(ELoseBy cause, const char* loseBy) {
        // With the time at zero, what the countdown shows after a revive comes from the revive
        // alone.
        controller->LevelTimer = 0.0f;
        controller->OnFinishLevel(false, loseBy, 0.0f, cause);
        // The body slides in before it can be tapped.
        Frames(12);
        // Null when the open popup is of another type, so callers assert on the result before
        // using it.
        return manager_->GetPopupActive<T>();
    }
    // A new attempt of the same level (the revive index lives on).
    void Restart() {
        controller->isEnded = false;
        controller->IsStarted = true;
        GameManager::Instance()->Resume();
    }
    void SetHearts(int hearts) {
        // Takes off 100 and counts on the balance stopping at zero, so the second call sets the
        // exact number; without that stop a single heart added afterwards would still leave none.
        DataManager::Instance()->AddHeart(-100, "test");
        DataManager::Instance()->AddHeart(hearts, "test");
    }
};

TEST_F(RevivePopupTest, EachCauseOpensItsOwnPopup) {
    LoadBuilt();
    struct Case {
        ELoseBy cause;
        const char* loseBy;
        const char* popup;
    };
    for (const Case& c : {Case{ELoseBy::TIME, "out_of_time", "UIRevivePopup"},
                          Case{ELoseBy::GRASS, "grass", "UIRevivePopupByGrass"},
                          Case{ELoseBy::BOMB, "bomb_knot", "UIRevivePopupByBomb"}}) {
        SCOPED_TRACE(c.popup);
        Restart();
        // A Ref to the common base can hold any of the three popups, and it reads as null once the
        // popup is destroyed, which the check after the tap relies on.
        engine::Ref<PopupUI> shown;
        // The popup type is a template argument and has to be fixed when compiling, so there is
        // one line per cause and one of them runs.
        if (c.cause == ELoseBy::TIME) shown = Lose<UIRevivePopup>(c.cause, c.loseBy);
        if (c.cause == ELoseBy::GRASS) shown = Lose<UIRevivePopupByGrass>(c.cause, c.loseBy);
        if (c.cause == ELoseBy::BOMB) shown = Lose<UIRevivePopupByBomb>(c.cause, c.loseBy);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->gameObject()->name(), c.popup);
        EXPECT_TRUE(shown->isShowing());
        // Out of the way for the next cause: a paid revive.
        Tap(shown->gameObject(), "BtnReviveGold");
        EXPECT_TRUE(!shown || !shown->isShowing());  // a closed popup may be gone
    }
    // The three causes share one count: a revive after grass or a bomb also moves the next offer
    // along.
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 3);
}

TEST_F(RevivePopupTest, EachTimeOutRevivePaysAndGrantsTheNextEntryOfTheTables) {
    LoadBuilt();
    // A row is the offer at one revive count, starting from zero. The ad's seconds are not
    // compared where the ad button is hidden.
    struct Case {
        bool adShown;
        const char* adSeconds;
        int gold;
        int seconds;
    };
    // The tables have three entries. At the fourth loss the gold offer stays at its last entry,
    // 900 for 60 seconds, while the ad offer is withdrawn.
    const Case cases[] = {{true, "+30s", 300, 30}, {true, "+45s", 500, 45}, {true, "+60s", 900, 60},
                          {false, "+0s", 900, 60}};
    int gold = DataManager::Gold();
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        Restart();
        engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
        ASSERT_NE(popup, nullptr);
        engine::GameObject* go = popup->gameObject();
        EXPECT_EQ(Shown(go, "BtnReviveAds"), c.adShown);
        if (c.adShown) {
            EXPECT_EQ(TextOf(go, "BtnReviveAds/Seconds"), c.adSeconds);
        }
        EXPECT_EQ(TextOf(go, "BtnReviveGold/Price"), std::to_string(c.gold));
        EXPECT_EQ(TextOf(go, "BtnReviveGold/Seconds"), "+" + std::to_string(c.seconds) + "s");
        Tap(go, "BtnReviveGold");
        // The expected balance is carried through the rows: 5000, 4700, 4200, 3300, 2400.
        gold -= c.gold;
        EXPECT_EQ(DataManager::Gold(), gold);
        EXPECT_EQ(DataManager::NumberOutTimeLevel, static_cast<int>(n) + 1);
        // No time was left, so the countdown is the bought seconds plus one.
        EXPECT_FLOAT_EQ(controller->LevelTimer, static_cast<float>(c.seconds) + 1.0f);
        EXPECT_FALSE(controller->isEnded);
        EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    }
    // A revive continues the same attempt, so four losses that were bought back must not report an
    // end of the level.
    EXPECT_EQ(Events("level_end"), 0);
}

TEST_F(RevivePopupTest, AShortBalanceOpensTheGoldMiniShopAndKeepsThePopup) {
    LoadBuilt();
    // One gold less than the first price of 300, the nearest balance that must be refused.
    SetGold(299);
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    Tap(popup->gameObject(), "BtnReviveGold");
    GoldMiniShop* shop = manager_->GetPopupActive<GoldMiniShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShowing());
    // Closing the shop must leave everything as it was: the popup still open, the gold unspent, no
    // revive counted and the level still ended.
    shop->Hide();
    Frames(2);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(DataManager::Gold(), 299);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
    EXPECT_TRUE(controller->isEnded);

    // Topped up in the shop, the same popup now sells the revive.
    SetGold(300);
    // The price is checked again at this tap, so the popup need not be reopened after topping up.
    // 300 - 300 leaves 0, and the countdown is 30 + 1 = 31.
    Tap(popup->gameObject(), "BtnReviveGold");
    EXPECT_EQ(DataManager::Gold(), 0);
    EXPECT_TRUE(!popup || !popup->isShowing());  // a closed popup may be gone
    EXPECT_FLOAT_EQ(controller->LevelTimer, 31.0f);
}

TEST_F(RevivePopupTest, ABombReviveCostsTheEntrysGoldAndAddsNoTime) {
    LoadBuilt();
    // Starting from a count of 1 selects the second entry, so the price is 500 and the balance
    // falls from 5000 to 4500.
    DataManager::NumberOutTimeLevel = 1;
    engine::Ref<UIRevivePopupByBomb> popup = Lose<UIRevivePopupByBomb>(ELoseBy::BOMB, "bomb_knot");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->gameObject(), "BtnReviveGold/Price"), "500");
    Tap(popup->gameObject(), "BtnReviveGold");
    EXPECT_EQ(DataManager::Gold(), 4500);
    // The timer was set to zero by the loss and stays there: a bomb revive adds neither seconds
    // nor the extra one that a time revive brings.
    EXPECT_FLOAT_EQ(controller->LevelTimer, 0.0f);
    EXPECT_FALSE(controller->isEnded);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 2);
}

TEST_F(RevivePopupTest, AGrassPopupWithATicketPriceSellsOnlyForTickets) {
    LoadBuilt();
    // A ticket price in the configuration replaces the gold button with the ticket button. The
    // list has one entry, and the second loss below is still sold for tickets.
    ConfigManager::Instance()->gameConfig.reviveByTicket = std::vector<std::int32_t>{2};
    // A hole of the board under grass.
    engine::GameObject* holeObject = engine::GameObject::Create("GrassHole");
    auto* hole = holeObject->AddComponent<Vornic::PinPoint>();
    // The flags and the grass object are the three things the revive has to undo on this hole.
    hole->isGrass = true;
    hole->isLocked = true;
    hole->grass = engine::GameObject::Create("Grass", holeObject->transform());
    GrassPinManager::Instance()->pins = {engine::Ref<Vornic::PinPoint>(hole)};
    // The grass mechanic clears only the grass it grew.
    GrassPinManager::Instance()->grassPins = {hole->grass};
    // Removing the exact balance first makes it 3 whatever was there before, so one revive at 2
    // leaves 1.
    DataManager::Instance()->AddTicket(-DataManager::Ticket(), "test");
    DataManager::Instance()->AddTicket(3, "test");
    engine::Ref<UIRevivePopupByGrass> popup = Lose<UIRevivePopupByGrass>(ELoseBy::GRASS, "grass");
    ASSERT_NE(popup, nullptr);
    engine::GameObject* go = popup->gameObject();
    EXPECT_FALSE(Shown(go, "BtnReviveGold"));
    EXPECT_TRUE(Shown(go, "BtnReviveTicket"));
    EXPECT_EQ(TextOf(go, "BtnReviveTicket/Price"), "");
    // The price in tickets stands in the label that otherwise holds the seconds, and the price
    // label is left empty.
    EXPECT_EQ(TextOf(go, "BtnReviveTicket/Seconds"), "x2");
    Tap(go, "BtnReviveTicket");
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::Gold(), 5000);
    // The revive clears the board's grass at once.
    EXPECT_FALSE(hole->isGrass);
    EXPECT_FALSE(hole->isLocked);
    EXPECT_FALSE(hole->grass->activeSelf());
    EXPECT_FALSE(controller->isEnded);

    // One ticket left: the ticket mini shop opens over the popup, which stays.
    Restart();
    popup = Lose<UIRevivePopupByGrass>(ELoseBy::GRASS, "grass");
    ASSERT_NE(popup, nullptr);
    Tap(popup->gameObject(), "BtnReviveTicket");
    TicketMiniShop* shop = manager_->GetPopupActive<TicketMiniShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShowing());
    shop->Hide();
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 1);
    // The manager outlives the test, so its list is emptied before the hole is destroyed.
    GrassPinManager::Instance()->pins.clear();
    engine::Object::DestroyImmediate(holeObject);
}

TEST_F(RevivePopupTest, TheAdReviveCountsOnlyAGrantedAdAndStopsAtTheDailyCap) {
    LoadBuilt();
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    // The same popup takes both failures in turn, so an ad without a reward must leave it open and
    // usable.
    for (const Gift outcome : {Gift::Failed, Gift::NoAd}) {
        ads_->gift = outcome;
        Tap(popup->gameObject(), "BtnReviveAds");
        EXPECT_TRUE(popup->isShowing());
        EXPECT_EQ(DataManager::CountAdsRewardLose(), 0);
        EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
    }
    // With no ad loaded the facade asks no network.
    EXPECT_EQ(ads_->giftShows, std::vector<std::string>{"gift_level_second_chance"});

    // A held ad separates the request from its answer: until the reward arrives the level has to
    // stay ended.
    ads_->gift = Gift::Held;
    Tap(popup->gameObject(), "BtnReviveAds");
    // An ASSERT, because the stored answer is called below and must not be empty.
    ASSERT_TRUE(ads_->heldGift);
    EXPECT_TRUE(controller->isEnded);
    // The reward does the work of a payment: it closes the popup, adds one to both counts and sets
    // 30 + 1 = 31 seconds, with the gold untouched.
    ads_->heldGift(zentrik::sdk::AD_State::AD_REWARD_OK);
    EXPECT_TRUE(!popup || !popup->isShowing());  // a closed popup may be gone
    EXPECT_EQ(DataManager::CountAdsRewardLose(), 1);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 1);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 31.0f);
    EXPECT_EQ(DataManager::Gold(), 5000);

    // At the day's cap the ad button does nothing.
    DataManager::CountAdsRewardLose(ConfigManager::Instance()->GetCountAdsRewardLose());
    Restart();
    controller->LevelTimer = 0.0f;
    popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    // Earlier requests are cleared, so an empty list afterwards speaks for the tap at the cap
    // alone.
    ads_->giftShows.clear();
    Tap(popup->gameObject(), "BtnReviveAds");
    EXPECT_TRUE(ads_->giftShows.empty());
    EXPECT_TRUE(popup->isShowing());
}

TEST_F(RevivePopupTest, GivingUpShowsTheInterstitialThenReplaysWithAHeartOrGoesHome) {
    struct Case {
        int hearts;
        bool replay;
    };
    // With one heart left the level is replayed; with none the player goes to the menu.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.hearts);
        SetHearts(c.hearts);
        // The recorders belong to the fixture and would otherwise carry the first case's steps
        // into the second.
        flow.clear();
        plays.clear();
        backToMenus = 0;
        LoadBuilt();
        engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
        ASSERT_NE(popup, nullptr);
        Tap(popup->gameObject(), "BtnClose");
        EXPECT_TRUE(!popup || !popup->isShowing());  // a closed popup may be gone
        ASSERT_FALSE(flow.empty());
        // The first and the last entry are compared, which pins the order: the interstitial comes
        // before the replay or the menu.
        EXPECT_EQ(flow.front(), "full:full_lose_game");
        EXPECT_EQ(flow.back(), c.replay ? "play:replay" : "menu");
        EXPECT_EQ((*Last("level_end"))["result"], "lose");
        // Giving up resets the count, so the next attempt starts again from the cheapest offer.
        EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
    }
}

TEST_F(RevivePopupTest, TheStakePanelsSlideInOneTapAtATimeBeforeGivingUp) {
    Vornic::DB_LevelChallenge row;
    // The challenge row and its state are in place before the level is built, the battle pass
    // values before the loss; together they put two things at stake.
    row.Level = 2;
    DataLevelExtractor::DataLevelChallenge = row;
    GameManager::StateLevelChallenge = 1;
    LoadBuilt();
    GameManager::IsActiveBattlePass = true;
    GameManager::CurrentPointBattlePass = 3;
    SetHearts(1);
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    engine::GameObject* go = popup->gameObject();
    EXPECT_TRUE(Shown(go, "HolderGiftLevelChallenge"));
    // The gift at stake sits in its failed pose.
    ASSERT_TRUE(Shown(go, "HolderGiftLevelChallenge/VisualGiftLevelChallenge"));
    Frames(1);
    EXPECT_EQ(popup->giftLevelChallenge->skeleton->AnimationState().GetCurrent(0)->animation().name, "Idle_fail");
    EXPECT_TRUE(Shown(go, "HolderKeys"));
    EXPECT_EQ(TextOf(go, "KeyValue"), "3");
    // One position for each stake, so two close taps slide and the third one gives up.
    ASSERT_EQ(popup->listPosition.size(), 2u);

    Tap(go, "BtnClose");
    // The frames let the slide finish before its position is read and the next tap is made. The
    // holder goes from 0 to one panel width left, then to two.
    Frames(20);
    EXPECT_FLOAT_EQ(popup->holderAll->anchoredPosition().x, -UIRevivePopup::kPanelWidth);
    EXPECT_TRUE(popup->isShowing());
    Tap(go, "BtnClose");
    Frames(20);
    EXPECT_FLOAT_EQ(popup->holderAll->anchoredPosition().x, -2.0f * UIRevivePopup::kPanelWidth);
    // Sliding through the stakes must not show an ad; the interstitial belongs to the tap that
    // gives up.
    EXPECT_TRUE(ads_->fullShows.empty());

    Tap(go, "BtnClose");
    EXPECT_EQ(ads_->fullShows, std::vector<std::string>{"full_lose_game"});
    EXPECT_EQ(plays, std::vector<std::string>{"replay"});
    // The challenge counts as played.
    EXPECT_TRUE(DataManager::Instance()->HasPlayLevelChallenge(2));
    // These values are static and would put keys at stake in later tests.
    GameManager::IsActiveBattlePass = false;
    GameManager::CurrentPointBattlePass = 0;
}

TEST_F(RevivePopupTest, OnlyTheKeysAtStakeGiveOneSlide) {
    LoadBuilt();
    GameManager::IsActiveBattlePass = true;
    GameManager::CurrentPointBattlePass = 2;
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->gameObject(), "HolderGiftLevelChallenge"));
    // Without a challenge its panel takes no place, so the keys come first, one panel width away
    // and not two.
    ASSERT_EQ(popup->listPosition.size(), 1u);
    EXPECT_FLOAT_EQ(popup->listPosition[0].x, -UIRevivePopup::kPanelWidth);
    GameManager::IsActiveBattlePass = false;
    GameManager::CurrentPointBattlePass = 0;
}

TEST_F(RevivePopupTest, AnOfferPackPurchaseRevivesWithItsSecondsWithoutCountingARevive) {
    LoadBuilt();
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    // The handler is called directly, in place of a purchase. A pack with no seconds leaves the
    // popup open.
    popup->onBuyBonusTime(0);
    EXPECT_TRUE(popup->isShowing());
    // 20 seconds bought give 20 + 1 = 21 on the countdown. The count stays at 0, so the next loss
    // would still get the first offer.
    popup->onBuyBonusTime(20);
    EXPECT_TRUE(!popup || !popup->isShowing());  // a closed popup may be gone
    EXPECT_FLOAT_EQ(controller->LevelTimer, 21.0f);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
}

} // namespace

namespace {

TEST_F(RevivePopupTest, HoldingTheLookControlShowsTheBoardUntilReleased) {
    LoadBuilt();
    engine::Ref<UIRevivePopup> popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    engine::GameObject* hold = Find(popup->gameObject(), "HoldToSeeWholeGame");
    ASSERT_TRUE(Shown(popup->gameObject(), "HoldToSeeWholeGame"));
    // Holding needs a press and a release at separate moments, so the pointer events are injected
    // one by one and not sent as a click, and an event system must exist to deliver them.
    engine::ui::EnsureEventSystem();
    engine::Input::InjectPointerDown(engine::ui::ScreenCenterOf(hold));
    engine_.Step(kDt);
    // Just the body of the popup is hidden; the popup itself stays open, so letting go brings the
    // same offer back.
    EXPECT_FALSE(popup->popupRect->gameObject()->activeSelf());
    engine::Input::InjectPointerUp(engine::ui::ScreenCenterOf(hold));
    engine_.Step(kDt);
    EXPECT_TRUE(popup->popupRect->gameObject()->activeSelf());
    EXPECT_TRUE(popup->isShowing());

    // Switched off in the configuration, the control is not offered.
    Tap(popup->gameObject(), "BtnReviveGold");
    // The setting is written before the next loss, as the new popup has to find it when it opens.
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyHoldToSeeWholeGame, 0);
    Restart();
    popup = Lose<UIRevivePopup>(ELoseBy::TIME, "out_of_time");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->gameObject(), "HoldToSeeWholeGame"));
}

} // namespace
