// The battle pass in the running game, by taps: with its gate open the first
// menu arrival starts a pass and the menu shows its button; a level won by
// drags fills the win screen's bar, which opens the pass screen once a tier
// is crossed; tapping the reached free gift grants its gold and clears the
// button's dot; premium bought through the store unlocks the premium gifts;
// everything is still there after a restart. A pass of a Halloween season
// shows its season's key on the win screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "flow/menu_widgets/BtnBattlePass.h"
#include "meta/BattlePassManager.h"
#include "meta/BattlePassTiers.h"
#include "meta/VisualUIBattlePass.h"
#include "meta/GiftBattlePassContainer.h"
#include "meta/UIBattlePass.h"
#include "meta/UIUnlockBattlePass.h"
#include "meta/UIBattlePassLoseKeys.h"
#include "meta/VisualUnlockBattlePassHalloween.h"
#include "core/ConfigManager.h"
#include "ui/PopupUI.h"
#include "ui/UIManager.h"
#include "meta/VisualBattlePassNormal.h"
#include "meta/VisualBattlePassWin.h"
#include "meta/VisualClaimKeyBattlePass.h"
#include "meta/VisualGiftBattlePassNormal.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/BasePack.h"
#include "shop/PackBattlePass.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/payment_sheet.h"
#include "ui/KeySpriteChange.h"

namespace {

class BattlePassRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        platform::store::IStore::Install(nullptr);
        GameManager::IsActiveBattlePass = false;
        GameManager::CurrentPointBattlePass = 0;
    }

    // What a tap at the centre of the object would reach.
    static std::string TopmostName(const engine::GameObject* object) {
        engine::ui::EnsureEventSystem();
        const auto hits = engine::EventSystem::current()->RaycastAll(engine::ui::ScreenCenterOf(object));
        return hits.empty() || !hits.front().gameObject ? std::string("nothing") : hits.front().gameObject->name();
    }

    static BattlePassManager* Pass() { return TheBattlePassManager(); }

    platform::store::SimulatedStore store;
    platform::services::SimulatedRemoteConfig remote;
};

TEST_F(BattlePassRoadTest, AWonLevelFillsTheBarAndTheScreenGrantsTheReachedGifts) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    StartOnMenu();
    BattlePassManager* pass = Pass();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->IsActiveBattlePass()) << "the first menu arrival started a pass";
    BtnBattlePass* button = engine::FindObjectOfType<BtnBattlePass>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_FALSE(button->noti->activeSelf());
    EXPECT_FALSE(button->textTime->text().empty()) << "the countdown";

    // A level won by drags: 5 keys per rope pulled.
    MainScreenUI* menu = WaitForMenu();
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(GameManager::IsActiveBattlePass);
    GameScene::Board board;
    board.controller = controller;
    board.camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, board).Play(300.0f).outcome, autoplay::Outcome::Won);
    const int points = GameManager::CurrentPointBattlePass;
    ASSERT_GE(points, 5);
    EXPECT_EQ(points % 5, 0);
    // Each pulled rope showed its "+5" from the in-level overlay's pool,
    // which keeps at most five pop-ups for reuse.
    auto* overlay = engine::FindObjectOfType<VisualClaimKeyBattlePass>(true);
    ASSERT_TRUE(overlay && overlay->Pool());
    EXPECT_GT(overlay->Pool()->CountAll(), 0);

    UIWinScreen* win = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        900, kDt));
    EXPECT_EQ(pass->Progress(), points) << "the win added the level's keys";
    VisualBattlePassWin* bar = win->visualBattlePassWin.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    const bool crossed = points >= pass->GetDBBattlePass().Db_Gift()[0].require;
    EXPECT_EQ(bar->IsShowBattlePass, crossed);
    // The bar starts from where it stood before the level.
    EXPECT_EQ(bar->txtProgress->text(), "0/" + std::to_string(bar->delRequire));
    // With the default timings: the bar's part starts 1 s after the screen,
    // the keys fly for 1.8 s, the fill waits 1.1 s and lasts 1.2 s, and then
    // the pass screen opens: 3.3 s after the win screen.
    auto seconds = [](float s) { return static_cast<int>(s / kDt + 0.5f); };
    auto passShown = [] {
        UIBattlePass* open = engine::FindObjectOfType<UIBattlePass>();
        return open && open->isShowing();
    };
    engine_.RunFrames(seconds(2.0f), kDt);
    EXPECT_GT(std::filesystem::file_size(Shot("battle_pass_win_bar")), 2000u);
    ASSERT_TRUE(crossed) << "the first level crosses the first tier";
    EXPECT_FALSE(win->continueButton->gameObject()->activeSelf()) << "held back while the bar runs";
    engine_.RunFrames(seconds(1.15f), kDt);
    EXPECT_FALSE(passShown()) << "still filling at 3.15 s";
    engine_.RunFrames(seconds(0.3f), kDt);
    EXPECT_TRUE(passShown()) << "open by 3.45 s";
    EXPECT_EQ(overlay->Pool()->CountActive(), 0) << "every pop-up faded and came back";
    EXPECT_LE(overlay->Pool()->CountInactive(), 5);
    UIBattlePass* screen = WaitForPopup<UIBattlePass>(600, 30);
    ASSERT_NE(screen, nullptr);
    engine::Ref<UIBattlePass> screenRef(screen);
    ASSERT_TRUE(screen->currentVisual);
    EXPECT_EQ(screen->currentVisual->txtLevelProgress->text(),
              std::to_string(battle_pass_tiers::Current(pass->GetDBBattlePass().Db_Gift(), points).index + 1));

    // The first opening explains the pass, then points at the premium button.
    VisualUIBattlePass* skin = screen->currentVisual.get();
    ASSERT_TRUE(skin->battlePassInforPanel->gameObject()->activeSelf());
    EXPECT_TRUE(BattlePassManager::IsVisualFirstInfo());
    ASSERT_TRUE(engine::ui::Click(skin->battlePassInforPanel->btnContinue->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    EXPECT_FALSE(skin->battlePassInforPanel->gameObject()->activeSelf());

    auto* list = dynamic_cast<VisualBattlePassNormal*>(skin->visualBattlePass.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listGift.size(), pass->GetDBBattlePass().Db_Gift().size());
    auto* free0 = dynamic_cast<VisualGiftBattlePassNormal*>(list->listGift[0]->visualFree.get());
    auto* premium0 = dynamic_cast<VisualGiftBattlePassNormal*>(list->listGift[0]->visualPremium.get());
    ASSERT_TRUE(free0 && premium0);
    EXPECT_TRUE(free0->objCanClaim->activeSelf());
    EXPECT_TRUE(premium0->objLock->activeSelf());
    EXPECT_EQ(skin->txtActive->text(), "Active");

    // The guide points at the premium button; its tap ends the guide (the
    // offers are not loaded during a level, so none opens here).
    ASSERT_TRUE(engine::ui::Click(skin->btnActivePremium->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    EXPECT_GT(std::filesystem::file_size(Shot("battle_pass_screen")), 2000u);

    // Tapping the reached free gift grants its gold; a second tap nothing more.
    const int gold = DataManager::Gold();
    const int grant = pass->GetDBBattlePass().Db_Gift()[0].freeGifts.data[0].amount;
    ASSERT_TRUE(engine::ui::Click(free0->btnClaim->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + grant);
    EXPECT_TRUE(pass->IsClaimGift(EGiftBattlePass::Free, 0));
    EXPECT_TRUE(free0->objClaimed->activeSelf());
    engine_.RunFrames(120, kDt);
    engine::ui::Click(free0->btnClaim->gameObject(), kDt);
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + grant);
    EXPECT_FALSE(pass->HasNoti()) << "premium is not bought";

    // Closing the screen gives the win screen its buttons back.
    ASSERT_TRUE(engine::ui::Click(skin->closeButton->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(!screenRef || !screenRef->isShowing());
    EXPECT_TRUE(win->continueButton->gameObject()->activeSelf());
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));

    // After a restart the pass, its claim and premium are all still there.
    const std::int64_t started = pass->TimeActive();
    const int progress = pass->Progress();
    StopApp();
    StartOnMenu();
    BattlePassManager* again = Pass();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TimeActive(), started);
    EXPECT_EQ(again->Progress(), progress);
    EXPECT_TRUE(again->IsClaimGift(EGiftBattlePass::Free, 0));
    BtnBattlePass* back = engine::FindObjectOfType<BtnBattlePass>(true);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->gameObject()->activeInHierarchy());
    EXPECT_FALSE(back->noti->activeSelf()) << "the reached free gift was claimed";

    // From the menu button: the screen again, without the guide; premium is
    // bought through the store and its reached gift can be claimed.
    ASSERT_TRUE(engine::ui::Click(back->btn->gameObject(), kDt));
    screen = WaitForPopup<UIBattlePass>(300, 30);
    ASSERT_NE(screen, nullptr);
    screenRef = screen;
    skin = screen->currentVisual.get();
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(skin->battlePassInforPanel->gameObject()->activeSelf());
    list = dynamic_cast<VisualBattlePassNormal*>(skin->visualBattlePass.get());
    ASSERT_NE(list, nullptr);
    premium0 = dynamic_cast<VisualGiftBattlePassNormal*>(list->listGift[0]->visualPremium.get());
    ASSERT_NE(premium0, nullptr);
    EXPECT_TRUE(premium0->objLock->activeSelf());
    EXPECT_EQ(skin->txtActive->text(), "Active");
    // Premium, locked so far, is bought through the store from its button.
    ASSERT_TRUE(engine::ui::Click(skin->btnActivePremium->gameObject(), kDt));
    PackBattlePass* offer = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&offer] {
            offer = engine::FindObjectOfType<PackBattlePass>();
            return offer && offer->gameObject()->activeInHierarchy();
        },
        300, kDt));
    engine_.RunFrames(10, kDt);
    ASSERT_FALSE(offer->packs.empty());
    ASSERT_TRUE(engine::ui::Click(offer->packs[0].buyButton->gameObject(), kDt));
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    ASSERT_TRUE(engine_.RunUntil([again] { return again->IsUnLockGift(EGiftBattlePass::Premium); }, 900, kDt));
    engine_.RunFrames(60, kDt);
    ASSERT_TRUE(screenRef);
    EXPECT_EQ(skin->txtActive->text(), "Actived");
    EXPECT_FALSE(premium0->objLock->activeSelf()) << "the list was rebuilt with premium unlocked";
    EXPECT_TRUE(premium0->objCanClaim->activeSelf());
    EXPECT_GT(std::filesystem::file_size(Shot("battle_pass_screen_premium")), 2000u);

    // The list stands at the current tier; back up to the first one.
    list->ScrollTo(0, [] {}, true);
    engine_.RunFrames(60, kDt);
    ASSERT_TRUE(engine::ui::Click(premium0->btnClaim->gameObject(), kDt)) << TopmostName(premium0->btnClaim->gameObject());
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(again->IsClaimGift(EGiftBattlePass::Premium, 0));
    EXPECT_FALSE(again->HasNoti());

    StopApp();
    StartOnMenu();
    EXPECT_TRUE(Pass()->IsUnLockGift(EGiftBattlePass::Premium)) << "premium survives the restart";
    EXPECT_TRUE(Pass()->IsClaimGift(EGiftBattlePass::Premium, 0));
}

TEST_F(BattlePassRoadTest, GiftBoxesPromotePremiumOncePerPassAndTheLockedBankOpensTheOffer) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    BattlePassManager::SetVisualFirstInfo();
    StartOnMenu();
    BattlePassManager* pass = Pass();
    ASSERT_TRUE(pass && pass->IsActiveBattlePass());
    const DB_BattlePass definition = pass->GetDBBattlePass();
    const auto& tiers = definition.Db_Gift();
    pass->AddProgress(static_cast<std::int16_t>(tiers.back().require));

    BtnBattlePass* button = engine::FindObjectOfType<BtnBattlePass>(true);
    ASSERT_NE(button, nullptr);
    engine_.RunFrames(2, kDt);
    ASSERT_TRUE(engine::ui::Click(button->btn->gameObject(), kDt));
    UIBattlePass* screen = WaitForPopup<UIBattlePass>(300, 30);
    ASSERT_NE(screen, nullptr);
    VisualUIBattlePass* skin = screen->currentVisual.get();
    auto* list = dynamic_cast<VisualBattlePassNormal*>(skin->visualBattlePass.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(skin->txtLevelProgress->text(), std::to_string(tiers.size())) << "every tier reached";

    auto offerShown = [] { return !pack_offers::Open().empty(); };
    // Claims the free gift of tier k as the player would; whether the
    // premium offer came up.
    auto claim = [&](std::size_t k) {
        list->ScrollTo(static_cast<int>(k), [] {}, true);
        engine_.RunFrames(40, kDt);
        auto* view = dynamic_cast<VisualGiftBattlePassNormal*>(list->listGift[k]->visualFree.get());
        EXPECT_TRUE(engine::ui::Click(view->btnClaim->gameObject(), kDt)) << TopmostName(view->btnClaim->gameObject());
        engine_.RunFrames(30, kDt);
        EXPECT_TRUE(pass->IsClaimGift(EGiftBattlePass::Free, static_cast<std::int16_t>(k))) << k;
        const bool shown = offerShown();
        pack_offers::CloseAll(engine_, kDt);
        engine_.RunFrames(60, kDt);
        return shown;
    };
    const std::size_t last = tiers.size() - 1;
    struct Case {
        std::size_t tier;
        bool promoted;
        bool first, second; // the promotions marked afterwards
    };
    const Case cases[] = {
        {0, false, false, false},    // a single reward never promotes
        {15, true, true, false},     // the first gift box in tiers 14 to 20
        {16, false, true, false},    // once per pass
        {last, true, true, true},    // the last tier's box: the second promotion
    };
    for (const Case& c : cases) {
        EXPECT_EQ(claim(c.tier), c.promoted) << "tier " << c.tier;
        EXPECT_EQ(pass->IsShowPremium(0), c.first) << "tier " << c.tier;
        EXPECT_EQ(pass->IsShowPremium(1), c.second) << "tier " << c.tier;
    }

    // The bonus bank, reached but with premium locked, opens the offer.
    ASSERT_TRUE(engine::ui::Click(skin->battlePassBonusBank->btnClaim->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(offerShown());
    EXPECT_FALSE(pass->IsClaimBonusBank());
}

TEST_F(BattlePassRoadTest, TheUnlockPopupTakesTheOpenSeasonsSkinAndHandsItsCloseToThePassScreen) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    BattlePassManager::SetVisualFirstInfo();
    StartOnMenu();
    ASSERT_EQ(Pass()->currentEvent(), SpecialEventType::None) << "a normal pass runs";
    // Halloween opens now, switched on.
    auto& halloween = ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig.emplace();
    halloween.active = 1;
    halloween.startTime = clock.NowUnixMs() - 1000;
    halloween.endTime = clock.NowUnixMs() + 86'400'000;

    int closed = 0;
    UIUnlockBattlePass* unlock = UIManager::Instance()->ShowPopup<UIUnlockBattlePass>([&closed] { ++closed; });
    ASSERT_NE(unlock, nullptr);
    engine::Ref<UIUnlockBattlePass> unlockRef(unlock);
    ASSERT_TRUE(unlock->visualUnlock);
    EXPECT_NE(dynamic_cast<VisualUnlockBattlePassHalloween*>(unlock->visualUnlock.get()), nullptr);
    engine_.RunFrames(30, kDt);
    ASSERT_TRUE(engine::ui::Click(unlock->visualUnlock->btnOpen->gameObject(), kDt));
    UIBattlePass* screen = WaitForPopup<UIBattlePass>(300, 30);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(!unlockRef || !unlockRef->isShowing());
    EXPECT_EQ(closed, 0) << "the chain waits for the pass screen";
    EXPECT_EQ(UIBattlePass::SkinIndex(), 0) << "the screen follows the pass's binding, not the window";
    ASSERT_TRUE(engine::ui::Click(screen->currentVisual->closeButton->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(closed, 1);
}

TEST_F(BattlePassRoadTest, TheLoseKeysPopupOffersTheRevivesItsPricesAllow) {
    ReturningPlayer(5);
    StartOnMenu();
    GameManager::CurrentPointBattlePass = 35;
    DataManager::NumberOutTimeLevel = 0;
    ConfigManager* config = ConfigManager::Instance();
    UIManager* ui = UIManager::Instance();

    // With a ticket price and a gold price only the ticket revive is offered.
    const int tickets = config->GetNumberItemReviveByTicket(0);
    const int gold = config->GetReviveByGold(0);
    UIBattlePassLoseKeys* popup = ui->ShowPopup<UIBattlePassLoseKeys>();
    ASSERT_NE(popup, nullptr);
    engine::Ref<UIBattlePassLoseKeys> ref(popup);
    popup->Init(0);
    EXPECT_EQ(popup->txtKeyValue->text(), "35");
    EXPECT_TRUE(popup->txtTitle1->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnConfirm->gameObject()->activeSelf());
    EXPECT_EQ(popup->reviveTicketButton->gameObject()->activeSelf(), tickets > 0);
    EXPECT_EQ(popup->reviveGoldButton->gameObject()->activeSelf(), gold > 0 && tickets < 1);

    // Too few tickets: the ticket mini shop opens and the popup stays.
    int revived = 0;
    popup->SetCallBackRevive([&revived](bool yes, std::int32_t) { revived += yes ? 1 : 0; });
    if (tickets > 0) {
        DataManager::Instance()->AddTicket(-DataManager::Ticket(), "test");
        popup->ReviveByTicket();
        engine_.RunFrames(10, kDt);
        EXPECT_TRUE(ref && ref->isShowing());
        EXPECT_EQ(revived, 0);
        EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
    }

    // Retry: no revive, a confirm that reports 1.
    int exits = -1;
    popup->SetCallBackOnExits([&exits](int how) { exits = how; });
    popup->Init(2);
    EXPECT_FALSE(popup->reviveTicketButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->reviveAdsButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->btnConfirm->gameObject()->activeSelf());
    EXPECT_TRUE(popup->txtTitle2->gameObject()->activeSelf());
    popup->Confirm();
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(!ref || !ref->isShowing());
}

TEST_F(BattlePassRoadTest, APassOfAHalloweenSeasonShowsTheSeasonsKeyOnTheWinScreen) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    // The remote values open a Halloween season around now.
    const std::string season = R"({\"eventHalloweenConfig\":{\"startTime\":)" + std::to_string(kNow - 1000) +
                               R"(,\"endTime\":)" + std::to_string(kNow + 86'400'000) +
                               R"(,\"timeActive\":1209600,\"active\":1,\"ID\":7}})";
    const std::string file = (sandbox.root() / "remote-config.json").string();
    std::ofstream(file) << R"({"cf_event_game": ")" << season << R"("})";
    // As --remote-config sets it.
    remote.SetSource(file);
    platform::services::RemoteConfig::Install(&remote);
    StartOnMenu();
    ASSERT_TRUE(Pass() && Pass()->IsActiveBattlePass());
    ASSERT_EQ(Pass()->currentEvent(), SpecialEventType::Halloween) << "the pass started in the season";

    // The season's join popup and offers come first; each closes by its button.
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    for (int round = 0; round < 6; ++round) {
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        for (const engine::Ref<PopupUI>& popup : UIManager::Instance()->listPopupExist) {
            if (!popup || !popup->isShowing()) continue;
            // The season's skin of the join popup carries its own close button.
            auto* close = engine::ui::FindChild<engine::GameObject>(popup->gameObject(), "BtnClose");
            if (close && close->activeInHierarchy()) {
                engine::ui::Click(close, kDt);
                break;
            }
        }
    }
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    VisualBattlePassWin* bar = win->visualBattlePassWin.get();
    ASSERT_TRUE(bar && bar->targetKey && bar->gameObject()->activeInHierarchy());
    auto* key = bar->targetKey->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->sprite().name, "icon_key_halloween");
    EXPECT_GT(std::filesystem::file_size(Shot("battle_pass_halloween_key")), 2000u);
}

} // namespace
