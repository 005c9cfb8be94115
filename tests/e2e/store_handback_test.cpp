// The store in the running game: the store service of the start scene
// connects and shows the store's prices; an order the store completes while
// the game is stopped reaches its owner once at the next start and is
// confirmed, and a third start hands nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/IPurchaseOwner.h"
#include "shop/InappHelper.h"
#include "tests/support/app_world.h"
#include "tests/support/payment_sheet.h"

namespace {

using zentrik::sdk::InappHelper;

struct HandBackCounter final : IPurchaseOwner {
    void OnPurchaseHandedBack(const std::string& catalogueId, const std::string&, const PurchaseCallback&) override {
        ids.push_back(catalogueId);
    }
    std::vector<std::string> ids;
};

class StoreHandBackTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        store.SetProduct("com.zentrik.ropes.premium_item", {"US$ 3.49", "USD", 3.49, true});
        store.SetProduct("com.zentrik.ropes.gold_pack_2", {"US$ 5.49", "USD", 5.49, true});
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }
    InappHelper* StartWithStore() {
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        InappHelper* service = InappHelper::Instance();
        EXPECT_NE(service, nullptr);
        if (service) engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 600, kDt);
        return service;
    }

    platform::store::SimulatedStore store;
};

TEST_F(StoreHandBackTest, AnOrderCompletedWhileTheGameWasStoppedReachesItsOwnerOnce) {
    FreshDevice();
    InappHelper* service = StartWithStore();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->getPrice("premium_item"), "US$ 3.49") << "the premium skin's price is the store's";
    ASSERT_TRUE(service->BuyPackage("gold_pack_2", "shop", [](const PurchaseCallback&) { FAIL(); }, "counter"));
    // The player pays; the game stops before the store reports the order.
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    engine_.RunFrames(10, kDt);
    StopApp();
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u);

    HandBackCounter second;
    service = StartWithStore();
    ASSERT_NE(service, nullptr);
    service->RegisterOwner("counter", &second);
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(second.ids, std::vector<std::string>{"gold_pack_2"});
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    service->UnregisterOwner("counter");
    StopApp();

    HandBackCounter third;
    service = StartWithStore();
    ASSERT_NE(service, nullptr);
    service->RegisterOwner("counter", &third);
    engine_.RunFrames(120, kDt);
    EXPECT_TRUE(third.ids.empty());
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    service->UnregisterOwner("counter");
}

} // namespace
