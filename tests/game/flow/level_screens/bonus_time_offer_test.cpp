// The level-start bonus-time offer: each way out reports its seconds once
// (close 0), gold and tickets are spent only when the balance holds, the ad
// is asked for only under today's cap and pays only when granted; the free
// variant gives its seconds in the theme of the level's difficulty; the
// ad-break card comes with an interstitial that starts and hides after its
// clip; the start transition runs its load and completion on time.

#include "tests/game/flow/level_screens/level_screens_world.h"

#include "core/MutilLanguage.h"
#include "flow/level_screens/LevelScreens.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"

namespace {

// The offers report their seconds through callbacks that append to results. The list grows over a
// test, so a test that opens several popups and compares it has to clear it in between.
class BonusTimeOfferTest : public LevelScreensWorld {
protected:
    void SetUp() override {
        LevelScreensWorld::SetUp();
        // The stored texts have no space before the number and a small first letter. The expected
        // "Level 8" and "Get +25s for free" therefore also check the space and the capital that
        // the popups add.
        MutilLanguage::Instance().dicStringCurr["_level_x"] = "Level{0}";
        MutilLanguage::Instance().dicStringCurr["_freetimegiftdecs"] = "get +{0}s for free";
        SetGold(5000);
        SetOfferTickets(3);
        DataManager::CountAdsBonusTime(0);
    }
    void TearDown() override {
        // The configuration is a singleton that outlives the test, so remote seconds and the ad
        // cap are taken out again before the base is torn down.
        ConfigManager::Instance()->gameConfig.timeBonusLevel.reset();
        ConfigManager::Instance()->gameConfig.countAdsBonusTime = 0;
        LevelScreensWorld::TearDown();
    }

    static void SetOfferTickets(int tickets) {
        // Tickets can only be added, so the whole balance is first taken away and the wanted
        // number added to zero: from 3 to 1 is -3, then +1.
        DataManager::Instance()->AddTicket(-DataManager::Ticket(), "test");
        DataManager::Instance()->AddTicket(tickets, "test");
    }

    // The offer of a level start, opened as the level screens open it; every
    // report lands in results.
    UIBonusTimePopup* OpenOffer(int level = 8) {
        // The LevelScreens object is gone when this function returns. The popup stays with the
        // manager and reports through the lambda, which holds only the fixture.
        LevelScreens screens;
        if (!screens.ShowBonusTimePopup(level, [this](int x) { results.push_back(x); })) return nullptr;
        // The opening gets 30 frames to finish, so that a test taps a popup that is fully shown.
        Frames(30);
        return manager_->GetPopupActive<UIBonusTimePopup>();
    }

    static std::string SpriteOf(engine::Button* button) {
        auto* image = button->gameObject()->GetComponent<engine::Image>();
        return image ? image->sprite().name : std::string("<none>");
    }

    std::vector<int> results;
};

TEST_F(BonusTimeOfferTest, EachWayOutReportsItsSecondsOnceAndHides) {
    struct Case {
        const char* button;
        Gift ad;
        std::vector<int> reported;
        int gold, tickets, adsCounted;
        bool stays;
    };
    // From 5000 gold and 3 tickets, gold pays 900 for 60 seconds and leaves 4100, a ticket leaves
    // 2, and a granted ad gives 45 seconds and raises today's count to 1.
    const Case cases[] = {
        {"BtnClose", Gift::Granted, {0}, 5000, 3, 0, false},
        {"BtnGold", Gift::Granted, {60}, 4100, 3, 0, false},
        {"BtnTicket", Gift::Granted, {60}, 5000, 2, 0, false},
        {"BtnAds", Gift::Granted, {45}, 5000, 3, 1, false},
        // An ad that fails to show, and no ad at all, pay nothing.
        {"BtnAds", Gift::Failed, {}, 5000, 3, 0, true},
        {"BtnAds", Gift::NoAd, {}, 5000, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " ad " + std::to_string(static_cast<int>(c.ad)));
        // Balances, ad count and results are set anew in each pass, because the case before may
        // have spent or reported something.
        SetGold(5000);
        SetOfferTickets(3);
        DataManager::CountAdsBonusTime(0);
        ads_->gift = c.ad;
        results.clear();
        // A Ref, since the popup may be destroyed once it hides; each later use tests it first.
        engine::Ref<UIBonusTimePopup> popup = OpenOffer();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->gameObject(), "TxtLevel"), "Level 8");
        Tap(popup->gameObject(), c.button);
        Frames(3);
        EXPECT_EQ(results, c.reported);
        EXPECT_EQ(popup && popup->isShowing(), c.stays);
        EXPECT_EQ(DataManager::Gold(), c.gold);
        EXPECT_EQ(DataManager::Ticket(), c.tickets);
        EXPECT_EQ(DataManager::CountAdsBonusTime(), c.adsCounted);
        // An offer that is still open after a failed ad has to remain usable, so it is closed here
        // and its 0 becomes the only report.
        if (popup && popup->isShowing()) popup->Close();
        if (c.stays) {
            EXPECT_EQ(results, (std::vector<int>{0})) << "closing afterwards reports 0";
        } else if (popup) {
            // A second close on an offer that already reported must add nothing: after gold the
            // list stays at the single 60.
            popup->Close();
            EXPECT_EQ(results, c.reported) << "reported once";
        }
    }
    // Three cases tap the ad button but only the granted and the failed one get as far as a show,
    // hence two entries.
    EXPECT_EQ(ads_->giftShows, (std::vector<std::string>{"gift_buy_time", "gift_buy_time"}))
        << "the no-ad case never reaches a show";
}

TEST_F(BonusTimeOfferTest, PricesAndLooksFollowTheSettingsTheCapAndTheBalance) {
    struct Case {
        std::vector<int> remoteSeconds;
        int goldPrice, adCap, adsToday, tickets;
        const char *adsText, *goldText, *priceText, *adsLook, *ticketLook;
    };
    // Of two remote seconds the first is for the ad and the second for gold; without them 45 and
    // 60 apply. An ad cap of 0 falls back to 100 a day: 99 ads still leave the button lit and 100
    // turn it grey.
    const Case cases[] = {
        {{}, 900, 0, 0, 3, "+45s", "+60s", "x900", "btn_ads", "btn_ticket"},
        {{20, 90}, 500, 0, 99, 0, "+20s", "+90s", "x500", "btn_ads", "btn_ticket_grey"},
        {{}, 900, 2, 2, 1, "+45s", "+60s", "x900", "btn_ads_grey", "btn_ticket"},
        {{}, 900, 0, 100, 1, "+45s", "+60s", "x900", "btn_ads_grey", "btn_ticket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceText + std::string(" cap ") + std::to_string(c.adCap));
        auto& remote = ConfigManager::Instance()->gameConfig.timeBonusLevel;
        remote.reset();
        // An empty list in a case means no remote value at all, so the setting stays unset rather
        // than holding an empty list.
        if (!c.remoteSeconds.empty()) remote = c.remoteSeconds;
        ConfigManager::Instance()->gameConfig.countAdsBonusTime = c.adCap;
        // Price, cap, ad count and tickets are all set before the offer opens, because its texts
        // and button looks are checked as they stand on opening.
        ConfigManager::CF_GoldBuyBonusTime(c.goldPrice);
        DataManager::CountAdsBonusTime(c.adsToday);
        SetOfferTickets(c.tickets);
        UIBonusTimePopup* popup = OpenOffer();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->txtTimeAds->text(), c.adsText);
        EXPECT_EQ(popup->txtTimeGold->text(), c.goldText);
        EXPECT_EQ(popup->txtGold->text(), c.priceText);
        EXPECT_EQ(SpriteOf(popup->adsButton.get()), c.adsLook);
        EXPECT_EQ(SpriteOf(popup->TicketButton()), c.ticketLook);
        popup->Close();
        Frames(30);
    }
    // The price stays set after the test, and other tests here count on 900, so it is put back.
    ConfigManager::CF_GoldBuyBonusTime(900);
}

TEST_F(BonusTimeOfferTest, AtTheCapTheAdTapDoesNothingAndAShortBalanceOpensItsMiniShop) {
    ConfigManager::Instance()->gameConfig.countAdsBonusTime = 3;
    DataManager::CountAdsBonusTime(3);
    // One gold short of the price of 900, the closest balance that still has to be refused.
    SetGold(899);
    SetOfferTickets(0);
    UIBonusTimePopup* popup = OpenOffer();
    ASSERT_NE(popup, nullptr);
    Tap(popup->gameObject(), "BtnAds");
    Frames(3);
    // The ad count equals the cap, 3 of 3, so the tap may not even ask for an ad.
    EXPECT_TRUE(ads_->giftShows.empty());

    Tap(popup->gameObject(), "BtnGold");
    GoldMiniShop* gold = manager_->GetPopupActive<GoldMiniShop>();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isShowing());
    // The gold shop is hidden before the next tap, so that the ticket button is tried with only
    // the offer open.
    gold->Hide();
    // The unavailable ticket look still opens the ticket mini shop.
    EXPECT_EQ(SpriteOf(popup->TicketButton()), "btn_ticket_grey");
    Tap(popup->gameObject(), "BtnTicket");
    TicketMiniShop* tickets = manager_->GetPopupActive<TicketMiniShop>();
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->isShowing());
    tickets->Hide();
    Frames(3);
    // A refused purchase leaves the offer open with nothing reported and nothing spent, so the
    // player can still choose another way out.
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(DataManager::Gold(), 899);
    EXPECT_EQ(DataManager::Ticket(), 0);
    EXPECT_EQ(DataManager::CountAdsBonusTime(), 3);
}

TEST_F(BonusTimeOfferTest, AnAdStillPlayingPaysOnlyWhenGrantedAndAnotherHandlerHearsTheSecondsToo) {
    // A held ad keeps its result callback in heldGift, so the test decides when the ad ends and
    // can look at the offer while it is still playing.
    ads_->gift = Gift::Held;
    UIBonusTimePopup* popup = OpenOffer();
    ASSERT_NE(popup, nullptr);
    std::vector<int> heard;
    // Added with +=, so this handler joins the one OpenOffer() passed in and does not replace it.
    // Both have to hear the same 45.
    popup->callBack += [&heard](int x) { heard.push_back(x); };
    Tap(popup->gameObject(), "BtnAds");
    Frames(3);
    EXPECT_TRUE(results.empty()) << "nothing before the ad ends";
    EXPECT_TRUE(popup->isShowing());
    ASSERT_TRUE(ads_->heldGift);
    ads_->heldGift(zentrik::sdk::AD_State::AD_REWARD_OK);
    Frames(3);
    EXPECT_EQ(results, (std::vector<int>{45}));
    EXPECT_EQ(heard, (std::vector<int>{45}));
    EXPECT_EQ(DataManager::CountAdsBonusTime(), 1);
}

TEST_F(BonusTimeOfferTest, TheFreeOfferGivesItsSecondsInTheThemeOfTheDifficulty) {
    struct Case {
        std::uint8_t difficulty;
        const char* background;
        const char* title;
    };
    // A difficulty beyond the table wears the last theme.
    const Case cases[] = {{0, "bg_theme_normal", "title_normal"},
                          {1, "bg_theme_hard", "title_hard"},
                          {9, "bg_theme_special", "title_special"}};
    // The free seconds come from this preference, and both the text and the report have to show
    // its 25 instead of the paid offer's 45 or 60.
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyTimeBonusByAds, 25);
    for (const Case& c : cases) {
        // A std::uint8_t would be printed as a character, so it is turned into an int to make the
        // trace readable.
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        // The theme follows this static and not the level passed to SetUp(), which is 12 in all
        // cases. It is set before the popup is shown.
        GameManager::CurrentDifficultLevel = c.difficulty;
        results.clear();
        UIBonusTimeFree* popup = manager_->ShowPopup<UIBonusTimeFree>();
        ASSERT_NE(popup, nullptr);
        popup->SetUp(12, [this](int x) { results.push_back(x); });
        Frames(30);
        EXPECT_EQ(popup->levelText->text(), "Level 12");
        EXPECT_EQ(popup->txtDesLevel->text(), "Get +25s for free");
        EXPECT_EQ(popup->imgBG->sprite().name, c.background);
        EXPECT_EQ(popup->imgTitle->sprite().name, c.title);
        Tap(popup->gameObject(), "BtnFree");
        Frames(30);
        EXPECT_EQ(results, (std::vector<int>{25}));
    }
    // The difficulty is static and would carry the special theme's 9 into later tests.
    GameManager::CurrentDifficultLevel = 0;
}

TEST_F(BonusTimeOfferTest, TheAdBreakCardComesWithAnInterstitialThatStartsAndHidesAfterItsClip) {
    struct Case {
        Gift full;
        bool card;
    };
    // A held interstitial has started and stays open, so the card shows. With no ad there is
    // nothing to announce and the card stays away.
    for (const Case c : {Case{Gift::Held, true}, Case{Gift::NoAd, false}}) {
        SCOPED_TRACE(c.card);
        ads_->full = c.full;
        int breaks = 0;
        AdsHelperWrapper::ShowFull("replay", {}, -1, [&breaks] { ++breaks; });
        EXPECT_EQ(breaks, 1) << "the break action runs after every attempt";
        engine::Ref<PopupBreakAds> card = manager_->GetPopupActive<PopupBreakAds>();
        EXPECT_EQ(card && card->isShowing(), c.card);
        if (!c.card) continue;
        // Its clip lasts 1 s; it hides 0.05 s before the end.
        engine_.RunFrames(9, 0.1f);
        EXPECT_TRUE(card->isShowing());
        engine_.RunFrames(1, 0.1f);
        EXPECT_TRUE(!card || !card->isShowing()) << "hidden (and gone on hiding)";
        // The held interstitial is closed by hand and the list emptied, so that no open ad reaches
        // into the next case.
        for (auto& close : ads_->heldFulls) close();
        ads_->heldFulls.clear();
        Frames(2);
    }
}

TEST_F(BonusTimeOfferTest, TheStartTransitionLoadsUnderItsCoverAndCompletesOnce) {
    engine::Ref<PopupTransitionOnStartGame> popup = manager_->ShowPopup<PopupTransitionOnStartGame>();
    ASSERT_TRUE(popup);
    // Showing the popup alone starts nothing: the animation is off and the mask has no size until
    // Transition() is called.
    EXPECT_FALSE(popup->objAnim->activeSelf());
    EXPECT_FLOAT_EQ(popup->objMask->transform()->localScale().x, 0.0f);
    std::vector<std::string> steps;
    popup->Transition([&steps] { steps.push_back("load"); }, [&steps] { steps.push_back("done"); });
    // Frames of 0.1 s from the call: the wait of 0.5 s, then the sequence.
    const float dt = 0.1f;
    engine_.RunFrames(5, dt);
    // The wait before the sequence is covered here: after 0.5 s not even the load may have run.
    EXPECT_TRUE(steps.empty());
    engine_.RunFrames(5, dt); // 0.5 s into the sequence
    EXPECT_TRUE(popup->objAnim->activeSelf());
    EXPECT_EQ(popup->maskInteraction, PopupTransitionOnStartGame::SpriteMaskInteraction::VisibleInsideMask);
    // The mask has begun to grow but the load has not run yet, so the level is not swapped while
    // the screen is still visible.
    EXPECT_GT(popup->objMask->transform()->localScale().x, 0.0f);
    engine_.RunFrames(2, dt); // 0.7 s
    EXPECT_EQ(steps, (std::vector<std::string>{"load"}));
    engine_.RunFrames(14, dt); // 2.1 s
    // By 2.1 s the mask works the other way round, showing what lies outside it, which uncovers
    // the loaded level. The animation object is still on at this point.
    EXPECT_EQ(popup->maskInteraction, PopupTransitionOnStartGame::SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(popup->objAnim->activeSelf());
    engine_.RunFrames(2, dt); // 2.3 s
    EXPECT_FALSE(popup->objAnim->activeSelf());
    // The animation goes off before the popup does: at 2.3 s the popup still shows and "done" has
    // not been reported.
    EXPECT_TRUE(popup->isShowing());
    engine_.RunFrames(4, dt); // 2.7 s
    // The times count from the start of the sequence, so 2.7 s is 3.2 s after the call. Comparing
    // the whole list shows that load came first and that neither step ran twice.
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "done"}));
    EXPECT_TRUE(!popup || !popup->isShowing());
}

} // namespace
