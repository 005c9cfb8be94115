// The heart purchase popup in the running game, by taps: with hearts on, a
// tap on the menu's heart counter opens it with the lives pack's card; the
// card is bought through the store, the hearts arrive, the card stays for
// another purchase, and the popup closes by its close button.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataManager.h"
#include "economy/HeartManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/PackMiniHeart.h"
#include "shop/PopupRefillHeart.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/store_taps.h"
#include "ui/HeartDisplay.h"

namespace {

// Each test starts the app against its own simulated store. The fixture owns that store and the
// platform layer gets only its address, so the address must be withdrawn before the fixture is
// destroyed.
class HeartRefillRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        // Installed before any test starts the app, so every purchase goes to this store.
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        // The app stops while the store is still installed; only then is the pointer cleared, so
        // the running app never loses its store.
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // The menu of a returning player with hearts on, its offers closed.
    MainScreenUI* MenuWithHearts() {
        ReturningPlayer(5);
        // Set before the app starts, so the menu comes up with hearts already on; the hearts-off
        // test leaves this call out.
        HeartManager::CF_EnableHeart(1);
        StartApp();
        // A failed splash gives null, which the caller must assert on before going further.
        if (!RunThroughSplash()) return nullptr;
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return WaitForMenu();
    }

    platform::store::SimulatedStore store;
};

TEST_F(HeartRefillRoadTest, TheHeartCounterOpensTheLivesPackWhichSellsHeartsThroughTheStore) {
    ASSERT_NE(MenuWithHearts(), nullptr);
    // The count starts at 5, so taking 3 leaves 2, and the pack's 5 hearts later make exactly 7.
    DataManager::Instance()->AddHeart(-3, "start_level");
    engine_.RunFrames(2, kDt);
    ASSERT_EQ(DataManager::Heart(), 2);

    auto* counter = engine::FindObjectOfType<HeartDisplay>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->heartBtn->gameObject()->activeInHierarchy()) << "hearts on: the counter shows";
    EXPECT_EQ(engine::FindObjectOfType<PopupRefillHeart>(), nullptr) << "nothing opens it before the tap";
    ASSERT_TRUE(engine::ui::Click(counter->heartBtn->gameObject(), kDt));
    // Held by Ref because the popup is tested again after the purchase and after closing, when it
    // may be gone.
    engine::Ref<PopupRefillHeart> popup(WaitForPopup<PopupRefillHeart>(300, 30));
    ASSERT_TRUE(popup) << "the tap opens the heart purchase popup";
    PackMiniHeart* card = popup->packMiniHeart.get();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->gameObject()->activeInHierarchy());
    EXPECT_EQ(card->TypePackage(), master::PackType::LivesPack1);
    EXPECT_EQ(card->where, PackMiniHeart::kPlacement);
    EXPECT_EQ(card->txtTitle->text(), "LIVES");
    EXPECT_EQ(card->packs[0].txtPrice->text(), "$0.99");
    EXPECT_GT(std::filesystem::file_size(Shot("heart_refill_popup")), 2000u);

    ASSERT_TRUE(store_taps::BuyByTap(engine_, store, *card, kDt));
    EXPECT_EQ(store.purchaseRequests().back(), "com.zentrik.ropes.lives_pack_1");
    // The hearts are awaited before the gift is claimed, so the count of 7 does not depend on the
    // claim.
    ASSERT_TRUE(engine_.RunUntil([] { return DataManager::Heart() == 7; }, 600, kDt)) << "the pack's 5 hearts";
    ASSERT_TRUE(store_taps::ClaimGift(engine_, kDt));
    // Checked again before the popup and its card are dereferenced below.
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isShowing()) << "a mini pack leaves its popup open";
    EXPECT_TRUE(card->gameObject()->activeInHierarchy()) << "the lives pack has no purchase limit";

    ASSERT_TRUE(engine::ui::Click(popup->ButtonClose->gameObject(), kDt));
    engine_.RunFrames(60, kDt);
    // Closing may either destroy the popup or just hide it; both pass.
    EXPECT_TRUE(!popup || !popup->isShowing());
    EXPECT_EQ(DataManager::Heart(), 7);
}

TEST_F(HeartRefillRoadTest, WithHeartsOffTheCounterAndItsPopupStayAway) {
    ReturningPlayer(5);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_NE(WaitForMenu(), nullptr);
    // The true argument includes inactive objects, so a hidden counter can still be found and
    // examined.
    auto* counter = engine::FindObjectOfType<HeartDisplay>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->heartBtn->gameObject()->activeInHierarchy());
    // The tap must be refused, and the frames after it give a popup time to appear if one was
    // opened anyway.
    EXPECT_FALSE(engine::ui::Click(counter->heartBtn->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(engine::FindObjectOfType<PopupRefillHeart>(), nullptr);
}

} // namespace
