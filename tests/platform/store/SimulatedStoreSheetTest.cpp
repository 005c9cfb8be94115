// The simulated store's payment sheet: a purchase waits on the sheet and
// pays nothing until Buy; Cancel, a sheet taken away with the app and a
// second purchase while one waits are each reported with the store's own
// failure reason, and none of them writes an order.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/store/SimulatedStore.h"
#include "tests/support/Sandbox.h"

namespace {

using platform::store::FailedOrder;
using platform::store::Order;
using platform::store::PurchaseFailureReason;
using platform::store::SimulatedStore;

// SetUp puts both products in the store and fetches both. They differ in the last field of their
// entry: true for kGold, which can be bought, and false for kOff, whose purchase fails without a
// sheet.
constexpr const char* kGold = "com.zentrik.ropes.gold_pack_1";
constexpr const char* kOff = "com.zentrik.ropes.off_sale";

// Each test starts with a connected store and fetched products. The two handlers only collect what
// they are given, so a test runs time forward and then compares the lists.
class StoreSheetTest : public SandboxTest {
protected:
    void SetUp() override {
        store.SetProduct(kGold, {"US$ 0.99", "USD", 0.99, true});
        store.SetProduct(kOff, {"US$ 1.99", "USD", 1.99, false});
        platform::store::StoreHandlers handlers;
        handlers.purchasePending = [this](const Order& order) { pending.push_back(order); };
        handlers.purchaseFailed = [this](const FailedOrder& order) { failed.push_back(order.reason); };
        store.SetHandlers(handlers);
        store.Connect(nullptr);
        // Connecting takes time, and so does fetching, so each is given a second before the next
        // step relies on it. If the checks at the end fail, the test body is not run.
        Run(1.0f);
        store.FetchProducts({{kGold, platform::store::ProductType::Consumable},
                             {kOff, platform::store::ProductType::Consumable}});
        Run(1.0f);
        ASSERT_TRUE(store.connected());
        ASSERT_NE(store.FetchedProducts(), nullptr);
    }
    // The cast drops any part of a frame, so one more is added to keep the run from falling short:
    // Run(1.0f) is 61 frames.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

    SimulatedStore store;
    std::vector<Order> pending;
    std::vector<PurchaseFailureReason> failed;
};

TEST_F(StoreSheetTest, APurchaseWaitsOnTheSheetAndPaysOnlyOnBuy) {
    store.Purchase(kGold);
    const std::optional<SimulatedStore::PaymentSheet> sheet = store.OpenSheet();
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->productId, kGold);
    EXPECT_EQ(sheet->priceText, "US$ 0.99");
    Run(60.0f);
    EXPECT_TRUE(store.OpenSheet().has_value()) << "the sheet waits for the player, however long";
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(store.UnconfirmedOrders().empty()) << "nothing paid";

    // AnswerSheet returns whether a sheet was there to answer: true now, false for the second call
    // at the end of the test.
    EXPECT_TRUE(store.AnswerSheet(true));
    EXPECT_FALSE(store.OpenSheet().has_value());
    EXPECT_EQ(store.UnconfirmedOrders().size(), 1u) << "paid on Buy, kept until confirmed";
    // The order is listed as unconfirmed as soon as Buy is given, but the pending handler is
    // called later, so the test runs past kPurchaseSeconds before looking for it.
    Run(SimulatedStore::kPurchaseSeconds + 0.1f);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].cart.at(0).product->definition.id, kGold);
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(store.AnswerSheet(true)) << "no sheet is open any more";
}

TEST_F(StoreSheetTest, EveryWayASheetEndsUnpaidIsReportedWithTheStoresReason) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the store is
        // passed to them.
        void (*end)(SimulatedStore&);
        PurchaseFailureReason reason;
    };
    const Case cases[] = {
        {"cancel", [](SimulatedStore& s) { s.AnswerSheet(false); }, PurchaseFailureReason::UserCancelled},
        {"the app goes", [](SimulatedStore& s) { s.DismissSheet(); }, PurchaseFailureReason::UserCancelled},
        {"buy after the connection dropped",
         [](SimulatedStore& s) {
             // The order of these two calls matters. The sheet is answered with Buy after the
             // connection is gone; the other way round, the purchase would be paid as in the test
             // above.
             s.Disconnect("gone");
             s.AnswerSheet(true);
         },
         PurchaseFailureReason::PurchasingUnavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failed.clear();
        // Each round connects and fetches for itself, so a case that drops the connection can
        // stand anywhere in the table.
        store.Connect(nullptr);
        Run(1.0f);
        store.FetchProducts({{kGold, platform::store::ProductType::Consumable}});
        Run(1.0f);
        store.Purchase(kGold);
        ASSERT_TRUE(store.OpenSheet().has_value());
        c.end(store);
        EXPECT_FALSE(store.OpenSheet().has_value());
        Run(SimulatedStore::kPurchaseSeconds + 0.1f);
        // Comparing the whole list also proves that the end of the sheet was reported once and not
        // twice.
        EXPECT_EQ(failed, std::vector<PurchaseFailureReason>{c.reason});
        EXPECT_TRUE(pending.empty());
        EXPECT_TRUE(store.UnconfirmedOrders().empty()) << "nothing paid";
    }
}

TEST_F(StoreSheetTest, TheStoreTakesOnePurchaseAtATimeAndShowsNoSheetForAProductOffSale) {
    store.Purchase(kGold);
    // The second purchase is refused for the sheet already open, even though it asks for the same
    // product, and does not replace that sheet.
    store.Purchase(kGold);
    Run(SimulatedStore::kPurchaseSeconds + 0.1f);
    EXPECT_EQ(failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending});
    EXPECT_TRUE(store.OpenSheet().has_value()) << "the first sheet still waits";
    store.AnswerSheet(false);
    // The cancelled first sheet sends a report of its own. It has to come in before the list is
    // cleared, or it would be counted with the off-sale purchase below.
    Run(1.0f);

    failed.clear();
    store.Purchase(kOff);
    EXPECT_FALSE(store.OpenSheet().has_value());
    Run(SimulatedStore::kPurchaseSeconds + 0.1f);
    EXPECT_EQ(failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable});
}

TEST_F(StoreSheetTest, AScriptedPlayerAnswersTheSheetAtOnce) {
    // With an answer set beforehand, the sheet is already gone when Purchase returns.
    store.sheetAnswer = SimulatedStore::SheetAnswer::Buy;
    store.Purchase(kGold);
    EXPECT_FALSE(store.OpenSheet().has_value());
    Run(SimulatedStore::kPurchaseSeconds + 0.1f);
    EXPECT_EQ(pending.size(), 1u);

    store.sheetAnswer = SimulatedStore::SheetAnswer::Cancel;
    // The order bought above was never confirmed, yet this purchase is taken and ends as
    // cancelled, not as ExistingPurchasePending: only a waiting sheet blocks the next one.
    store.Purchase(kGold);
    Run(SimulatedStore::kCancelSeconds + 0.1f);
    EXPECT_EQ(failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::UserCancelled});
    EXPECT_EQ(pending.size(), 1u);
}

} // namespace
