// The menu's resource bar and feature buttons in the running game, by taps:
// the menu shows both balances; gold turns to the shop page with its gold
// cards in view; back home, a feature button opens its offer; in a level
// the booster popup's gold opens the gold mini shop, whose close rereads
// the balances.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "economy/CollectionPanel.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/menu_widgets/BtnRemoveAds24h.h"
#include "flow/menu_widgets/BtnRemoveAdsFull.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/GoldMiniShop.h"
#include "shop/PackNoAds24h.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

// Drives the running app with simulated clicks and checks the texts and popups that result. Both
// tests enter through MenuOf, which fixes the save and the balances before the app starts and
// hands back the menu, or null on failure. After that, each step is a click followed by a run of
// frames or a bounded wait, since pages and popups need frames to appear. The fixture owns the
// simulated store and lends its address to the app for the length of a test.
class MenuBarRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // SDL reads this variable when its video part starts, so it has to be set before then; the
        // dummy driver opens no window, and the test runs without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(540, 960, false);
        // Installed before MenuOf starts the app, so that the shop code finds this store from its
        // first frame.
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        // The app stops first, while the store it was given is still installed; the pointer is
        // then cleared before the fixture, and the store inside it, is destroyed.
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    MainScreenUI* MenuOf(int level) {
        ReturningPlayer(level);
        // AddRes takes an amount to add, so the difference from the present balance is passed: a
        // save with 1000 gold gets 1500 and ends on 2500. Both balances are set before the start,
        // so the bar has them to show when the menu opens.
        zentrik::sdk::GameRes::AddRes(zentrik::sdk::RES_type::GOLD, 2500 - DataManager::Gold(), "test", 0);
        zentrik::sdk::GameRes::AddRes(zentrik::sdk::RES_type::Ticket, 40 - DataManager::Ticket(), "test", DataManager::kDefaultTicket);
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        engine_.RunFrames(120, kDt);
        // The 120 frames before this give the start offers time to open; left open, they would lie
        // over the buttons the tests click.
        pack_offers::CloseAll(engine_, kDt);
        return WaitForMenu();
    }

    template <typename Popup>
    Popup* WaitShown() {
        return WaitForPopup<Popup>(300, 30);
    }

    platform::store::SimulatedStore store;
};

TEST_F(MenuBarRoadTest, TheMenuShowsBothBalancesGoldLeadsToTheShopAndAFeatureButtonOpensItsOffer) {
    MainScreenUI* menu = MenuOf(6);
    ASSERT_NE(menu, nullptr);
    auto* bar = engine::ui::FindChild<UIResourcesDisplay>(menu->gameObject(), "UIResourcesDisplay");
    ASSERT_NE(bar, nullptr);
    // Gold is compared with the record as it stands now, while tickets are compared with the fixed
    // 40 that MenuOf set.
    EXPECT_EQ(bar->goldText->text(), std::to_string(DataManager::Gold()));
    EXPECT_EQ(bar->ticketText->text(), "40");
    auto* noAds24h = engine::ui::FindChild<BtnRemoveAds24h>(menu->gameObject(), "BtnRemoveAds24h");
    ASSERT_NE(noAds24h, nullptr);
    EXPECT_TRUE(noAds24h->gameObject()->activeInHierarchy()) << "ads are not removed";
    auto* noAds = engine::ui::FindChild<BtnRemoveAdsFull>(menu->gameObject(), "BtnRemoveAdsFull");
    ASSERT_NE(noAds, nullptr);
    EXPECT_TRUE(noAds->checkIpad);
    const auto picture = Shot("home_tab_with_bar");
    // The size check catches an almost empty picture; a missing file fails too, because file_size
    // throws.
    EXPECT_GT(std::filesystem::file_size(picture), 2000u);

    // Gold: the shop page, its list scrolled to the gold cards.
    auto* shop = menu->GetMenuTabPanel<CollectionPanel>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(engine::ui::Click(bar->goldBtn->gameObject(), kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(menu->currentIndex, 0);
    // Scrolling down a list lifts its content, so a positive y shows that it has left its top
    // position.
    EXPECT_GT(shop->contentIAP->anchoredPosition().y, 0.0f) << "the list moved down to its gold cards";
    // The gold cards' top edge (their pivot) is in view.
    const glm::vec2 goldTop = engine::RectTransformUtility::WorldToScreenPoint(shop->goldRectTF->position());
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(shop->viewportIAP.get(), goldTop));
    Shot("shop_gold_cards");

    // Home again, and the 24-hour remove-ads offer from its button.
    engine::GameObject* homeTab = engine::ui::FindChild(menu->gameObject(), "Tab_Home");
    ASSERT_NE(homeTab, nullptr);
    ASSERT_TRUE(engine::ui::Click(homeTab, kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(menu->currentIndex, MainScreenUI::kHomePanel);
    ASSERT_TRUE(engine::ui::Click(noAds24h->gameObject(), kDt));
    PackNoAds24h* offer = nullptr;
    // The wait's own result is dropped because the assertion on offer judges it. The open packs
    // are listed afresh at each check and searched by type, since another offer may be open as
    // well.
    engine_.RunUntil(
        [&offer] {
            for (BasePack* pack : pack_offers::Open())
                if (auto* found = dynamic_cast<PackNoAds24h*>(pack)) offer = found;
            return offer != nullptr;
        },
        300, kDt);
    ASSERT_NE(offer, nullptr) << "the button opens its offer";
    EXPECT_EQ(offer->TypePackage(), master::PackType::RemoveAdsFull24h);
    // Its figure is the struck-out ad screen and its no-ads badge a ribbon,
    // both drawn.
    engine_.RunFrames(40, kDt);
    Shot("no_ads_offer");
    ASSERT_TRUE(offer->_skeletonNoAds);
    // The drawing is looked up by the skeleton's data name; null means that no drawing is found
    // under that name and the figure would be missing from the picture.
    EXPECT_NE(engine::FindSpriteDrawing(offer->_skeletonNoAds->skeletonDataName), nullptr);
    const auto* ribbon = offer->packs[0].objRemoveAds->GetComponent<engine::Image>();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_NE(engine::FindSpriteDrawing(ribbon->sprite().name), nullptr) << ribbon->sprite().name;
}

TEST_F(MenuBarRoadTest, InALevelTheBoosterPopupsGoldOpensTheGoldMiniShopAndItsCloseRereadsTheBalances) {
    MainScreenUI* menu = MenuOf(4);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    ItemData scissors(ItemType::Booster, static_cast<int>(EBoosterType::Scissor));
    // With none in stock, the tap on the booster leads to the buy popup that this test needs.
    scissors.quantity = 0;
    DataManager::Instance()->ModifyItemData(scissors);
    UIBoosterButton* booster = UIIngameScreen::Current()->boosterPanel->GetBoosterButton(EBoosterType::Scissor);
    ASSERT_NE(booster, nullptr);
    ASSERT_TRUE(engine::ui::Click(booster->gameObject(), kDt));
    // Held through a Ref because the popup is examined again at the end, after another popup has
    // opened and closed over it.
    engine::Ref<UIBuyBoosterPopup> buy(WaitShown<UIBuyBoosterPopup>());
    ASSERT_TRUE(buy);
    // This is the popup's own bar, a different object from the one on the menu.
    auto* bar = buy->gameObject()->GetComponentInChildren<UIResourcesDisplay>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->goldText->text(), std::to_string(DataManager::Gold()));
    EXPECT_EQ(bar->ticketText->text(), std::to_string(DataManager::Ticket()));

    ASSERT_TRUE(engine::ui::Click(bar->goldBtn->gameObject(), kDt));
    engine::Ref<GoldMiniShop> shop(WaitShown<GoldMiniShop>());
    ASSERT_TRUE(shop) << "off the menu, gold opens the gold mini shop";
    Shot("booster_popup_gold_mini_shop");
    // The gold goes straight into the record while the mini shop is open. The bar matched the old
    // balance before, so a match after the close proves that the text was refreshed since.
    DataManager::Instance()->AddGold(300, "test");
    ASSERT_TRUE(engine::ui::Click(shop->btnClose->gameObject(), kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(bar->goldText->text(), std::to_string(DataManager::Gold())) << "read again as the mini shop closed";
    EXPECT_TRUE(buy && buy->isShowing()) << "the booster popup stays";
}

} // namespace
