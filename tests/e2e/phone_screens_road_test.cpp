// The phone's own screens over the running game, by taps: a full-screen ad
// takes every tap while it is up, so taps on the shop's price beneath it buy
// nothing, and it closes only by its close button once its time is over; a
// store purchase opens the payment sheet over the game (product, price, Buy,
// Cancel), Cancel is the player's cancel and pays nothing, Buy pays.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/SwipePanel.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/SDKManager.h"
#include "shop/FreeTicketOnDay.h"
#include "shop/GoldPack.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/payment_sheet.h"

namespace {

using master::PackType;
using platform::ads::SimulatedAdNetwork;

constexpr const char* kGoldPackOne = "com.zentrik.ropes.gold_pack_1";
// Seconds the free-gold ad plays before its close button shows.
constexpr float kFreeGoldAdSeconds = 4.0f;

class PhoneScreensRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(540, 960, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // A returning player on the menu's shop page, its start offers closed.
    MainScreenUI* OnShopPage() {
        ReturningPlayer(5);
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
        if (!engine::ui::Click(tab, kDt)) return nullptr;
        engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt);
        engine_.RunFrames(40, kDt);
        return menu;
    }

    static GoldPack* GoldCard() {
        for (GoldPack* card : engine::FindObjectsOfType<GoldPack>())
            if (card->TypePackage() == PackType::GoldPack1 && card->gameObject()->activeInHierarchy()) return card;
        return nullptr;
    }

    // Frames of play with the device clock moving along (the ad network's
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

    static bool GiftShown() {
        const UIReceiveGift* gift = engine::FindObjectOfType<UIReceiveGift>();
        return gift && gift->isShowing();
    }

    platform::store::SimulatedStore store;
};

TEST_F(PhoneScreensRoadTest, AFullScreenAdTakesEveryTapAndClosesOnlyByItsCloseButtonOnceItsTimeIsOver) {
    SimulatedAdNetwork::Default().SetFormatScript("gift", ads_world::Plays(kFreeGoldAdSeconds));
    ASSERT_NE(OnShopPage(), nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Ready(5);
    FreeTicketOnDay* free = engine::FindObjectOfType<FreeTicketOnDay>();
    GoldPack* card = GoldCard();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(card, nullptr);
    const glm::vec2 price = engine::ui::ScreenCenterOf(card->packs[0].buyButton->gameObject());
    const int gold = DataManager::Gold();

    ASSERT_TRUE(engine::ui::Click(free->btnAds->gameObject(), kDt));
    ASSERT_TRUE(PlayUntil([&ads] { return ads.PanelShown(); }, 2.0f));
    // The player taps where the gold card's price lies, under the ad, while
    // it plays and after its time is over, and on its middle.
    for (int tap = 0; tap < 8; ++tap) {
        SCOPED_TRACE(tap);
        engine::ui::ClickAt(price, kDt);
        PlayFor(0.8f);
        EXPECT_TRUE(ads.PanelShown()) << "the ad is still up";
        EXPECT_TRUE(store.purchaseRequests().empty()) << "nothing beneath the ad heard the tap";
        EXPECT_FALSE(payment_sheet::Shown());
    }
    ASSERT_TRUE(ads.CloseShown()) << "its time is over";
    ads.TapPanel();
    PlayFor(1.0f);
    EXPECT_TRUE(ads.PanelShown()) << "only the close button closes it";
    EXPECT_EQ(free->txtCountAds->text(), "0/2") << "no reward before the close";

    ads.TapClose();
    ASSERT_TRUE(PlayUntil([&] { return free->txtCountAds->text() == "1/2"; }, 2.0f));
    EXPECT_FALSE(ads.PanelShown());
    EXPECT_TRUE(store.purchaseRequests().empty());
    EXPECT_EQ(DataManager::Gold(), gold);
}

TEST_F(PhoneScreensRoadTest, AStorePurchaseOpensThePaymentSheetCancelPaysNothingAndBuyPays) {
    ASSERT_NE(OnShopPage(), nullptr);
    GoldPack* card = GoldCard();
    ASSERT_NE(card, nullptr);
    const std::string price = card->packs[0].txtPrice->text();
    const int gold = DataManager::Gold();
    engine::LogCapture log;

    ASSERT_TRUE(engine::ui::Click(card->packs[0].buyButton->gameObject(), kDt));
    ASSERT_NE(payment_sheet::WaitForSheet(engine_, kDt), nullptr) << "the store's sheet comes up";
    EXPECT_EQ(store.purchaseRequests(), std::vector<std::string>{kGoldPackOne});
    EXPECT_EQ(payment_sheet::ShownProduct(), kGoldPackOne);
    EXPECT_EQ(payment_sheet::ShownPrice(), price);

    // The sheet as the player sees it, over the shop.
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "payment_sheet.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    zentrik::sdk::SimulatedPaymentSheet* sheet = payment_sheet::Sheet();
    const glm::vec2 buy = engine::ui::ScreenCenterOf(sheet->btnBuy->gameObject());
    const glm::vec2 cancel = engine::ui::ScreenCenterOf(sheet->btnCancel->gameObject());
    EXPECT_GT(buy.x, cancel.x) << "Buy on the right";
    // Screen points count up from the bottom edge, pixels down from the top.
    EXPECT_LT(buy.y, 960.0f * 0.4f) << "in the sheet at the bottom";
    const SDL_Color body = renderer.PixelAt(20, 950);
    EXPECT_GT(body.r, 235) << "the sheet's pale body";
    const SDL_Color button = renderer.PixelAt(static_cast<int>(buy.x), 960 - static_cast<int>(buy.y) + 25);
    EXPECT_GT(button.g, button.r + 60) << "the green Buy button";

    // It waits for the player; a tap beside it does nothing.
    engine_.RunFrames(600, kDt);
    engine::ui::ClickAt({270.0f, 200.0f}, kDt);
    engine_.RunFrames(10, kDt);
    EXPECT_TRUE(payment_sheet::Shown());
    EXPECT_EQ(store.purchaseRequests().size(), 1u);
    EXPECT_TRUE(store.UnconfirmedOrders().empty()) << "nothing paid yet";
    EXPECT_EQ(DataManager::Gold(), gold);

    // Cancel: the store reports the player's cancel; nothing is granted and
    // the wait overlay goes.
    ASSERT_TRUE(payment_sheet::TapCancel(engine_, kDt));
    engine_.RunFrames(120, kDt);
    EXPECT_TRUE(log.Contains("PurchaseFailureReason:=UserCancelled"));
    EXPECT_EQ(DataManager::Gold(), gold);
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    EXPECT_FALSE(zentrik::sdk::SDKManager::Instance->PopupShowFirstAds->activeSelf());

    // Bought again, and paid with Buy.
    ASSERT_TRUE(engine::ui::Click(card->packs[0].buyButton->gameObject(), kDt));
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    ASSERT_TRUE(engine_.RunUntil([] { return GiftShown(); }, 600, kDt));
    EXPECT_EQ(DataManager::Gold(), gold + 500);
    EXPECT_EQ(store.purchaseRequests().size(), 2u);
}

} // namespace
