// Controls that must answer the player, in the running game by taps: the
// menu's remove-ads button opens its offer on the first menu visit; the
// settings' Restore and Policy buttons (behind the menu's cog and in a
// level's settings popup) say what they did; the first free-gold ad after a
// start, with no ad ready yet, tells the player so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ads/AdsHelperWrapper.h"
#include "board/controllers/LevelController.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/menu_widgets/BtnRemoveAdsFull.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/BasePack.h"
#include "shop/FreeTicketOnDay.h"
#include "shop/InappHelper.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "ui/NotifyPanel.h"
#include "ui/SettingStoreActions.h"
#include "ui/UIManager.h"

namespace {

using master::PackType;

constexpr const char* kNoAdsToast = "No ads available right now. Please try again later!";

class DeadControlsRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(540, 960, false);
        platform::store::IStore::Install(&store);
        platform::services::UrlOpener::Install(&opener);
    }
    void TearDown() override {
        StopApp();
        platform::services::UrlOpener::Install(nullptr);
        platform::store::IStore::Install(nullptr);
    }

    // A returning player's menu once it shows, the start offers closed.
    MainScreenUI* OnMenu(int level) {
        ReturningPlayer(level);
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        golden_join::Close(engine_, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu;
    }

    // Taps a tab of the menu's bar and waits for its page.
    bool OpenPage(MainScreenUI* menu, const char* tab, int page) {
        engine::Transform* button = menu->gameObject()->transform()->Find(std::string("TabBar/Tab_") + tab);
        if (!button || !engine::ui::Click(button->gameObject(), kDt)) return false;
        const bool turned = engine_.RunUntil([menu, page] { return menu->swipePanel->CurrentIndex() == page; }, 60, kDt);
        engine_.RunFrames(40, kDt);
        return turned;
    }

    // The toast line's text while it shows; "" when it is hidden.
    static std::string Toast() {
        NotifyPanel* panel = UIManager::Instance()->notifyPanel.get();
        if (!panel || !panel->text || !panel->rect || !panel->rect->gameObject()->activeInHierarchy()) return "";
        return panel->text->text();
    }

    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::ui::Click(button->gameObject(), kDt)) << button->gameObject()->name();
        engine_.RunFrames(10, kDt);
    }

    platform::store::SimulatedStore store;
    platform::services::SimulatedUrlOpener opener;
};

TEST_F(DeadControlsRoadTest, TheRemoveAdsButtonOpensItsOfferOnTheFirstMenuVisit) {
    MainScreenUI* menu = OnMenu(7);
    ASSERT_NE(menu, nullptr);
    BtnRemoveAdsFull* noAds = engine::FindObjectOfType<BtnRemoveAdsFull>();
    ASSERT_NE(noAds, nullptr);
    ASSERT_TRUE(noAds->gameObject()->activeInHierarchy()) << "on offer from level 6";
    Tap(noAds->btn.get());
    BasePack* offer = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&offer] {
            for (BasePack* pack : pack_offers::Open())
                if (pack->TypePackage() == PackType::RemoveAdsFull) offer = pack;
            return offer != nullptr;
        },
        120, kDt))
        << "the remove-ads offer opens";
    EXPECT_EQ(offer->packs[0].txtPrice->text(), "$4.99");
}

TEST_F(DeadControlsRoadTest, RestoreAndPolicySayWhatTheyDidOnTheMenuAndInALevel) {
    MainScreenUI* menu = OnMenu(5);
    ASSERT_NE(menu, nullptr);
    // The menu's settings, behind the cog of its top bar.
    engine::Transform* cog = engine::ui::FindChild<engine::Transform>(menu->gameObject(), "BtnSetting");
    ASSERT_NE(cog, nullptr);
    ASSERT_TRUE(engine::ui::Click(cog->gameObject(), kDt));
    PopUpSetting* popup = WaitForPopup<PopUpSetting>(120, 40);
    ASSERT_NE(popup, nullptr);

    Tap(popup->btnRestore.get());
    EXPECT_EQ(store.restoreRequests(), 1);
    EXPECT_EQ(Toast(), setting_store::kRestoreDone);
    engine_.RunFrames(300, kDt);
    store.restoreSuccess = false;
    store.restoreError = "no network";
    Tap(popup->btnRestore.get());
    EXPECT_EQ(Toast(), setting_store::kRestoreFail);
    engine_.RunFrames(300, kDt);
    Tap(popup->btnPolicy.get());
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().back(), zentrik::sdk::InappHelper::kPolicyUrl);
    EXPECT_EQ(Toast(), std::string("Opening our privacy policy: ") + zentrik::sdk::InappHelper::kPolicyUrl);
    engine_.RunFrames(300, kDt);
    Tap(popup->btnClose.get());
    engine_.RunFrames(60, kDt);

    // The same buttons of the settings popup in a level.
    store.restoreSuccess = true;
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_TRUE(screen && screen->pauseButton);
    Tap(screen->pauseButton.get());
    popup = WaitForPopup<PopUpSetting>(120, 40);
    ASSERT_NE(popup, nullptr);
    Tap(popup->btnRestore.get());
    EXPECT_EQ(store.restoreRequests(), 3);
    EXPECT_EQ(Toast(), setting_store::kRestoreDone);
    engine_.RunFrames(300, kDt);
    Tap(popup->btnPolicy.get());
    EXPECT_EQ(opener.opened().size(), 2u);
    EXPECT_EQ(Toast(), std::string("Opening our privacy policy: ") + zentrik::sdk::InappHelper::kPolicyUrl);
}

TEST_F(DeadControlsRoadTest, TheFirstFreeGoldAdAfterAStartSaysWhenNoAdIsReady) {
    platform::ads::SimulatedAdNetwork::Default().SetFormatScript("gift", ads_world::Plays(2.0f));
    MainScreenUI* menu = OnMenu(5);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(OpenPage(menu, "Shop", 0));
    FreeTicketOnDay* free = engine::FindObjectOfType<FreeTicketOnDay>();
    ASSERT_NE(free, nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);

    // The first tap of this run: either an ad plays, or the player is told
    // that none is ready.
    Tap(free->btnAds.get());
    ads.Run(0.5f);
    if (!ads.PanelShown()) {
        EXPECT_EQ(Toast(), kNoAdsToast) << "the first free-gold ad does not fail silently";
        ads.Run(5.0f);
        Tap(free->btnAds.get());
        ads.Run(0.5f);
    }
    ASSERT_TRUE(ads.PanelShown()) << "the next tap plays the ad";
    ASSERT_TRUE(ads.WatchAndClose());
    ads.Run(1.0f);
    EXPECT_EQ(free->txtCountAds->text(), "1/2");
}

} // namespace
