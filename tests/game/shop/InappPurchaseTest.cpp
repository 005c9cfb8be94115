// The store service over the simulated store: prices, one purchase at a
// time, revenue events, the remove-ads grant, and orders handed back after
// the game stopped between payment and confirmation.

#include "shop/InappHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Attribution.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"

namespace {

using platform::store::SimulatedStore;
using zentrik::sdk::InappHelper;

// These are the store's package ids. Calls on the service take the short catalogue id instead,
// such as gold_pack_1, while the store and the skuid of a result use the long form.
constexpr const char* kGold = "com.zentrik.ropes.gold_pack_1";
constexpr const char* kSuper = "com.zentrik.ropes.super_pack";
constexpr const char* kRemoveAds = "com.zentrik.ropes.remove_ads";
constexpr const char* kOwner = "test_owner";

// Stands in for a part of the game that receives purchases finished in a later run. It keeps what
// it was handed so that a test can check both the contents and the number of deliveries.
struct CountingOwner final : IPurchaseOwner {
    void OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                              const PurchaseCallback& result) override {
        ids.push_back(catalogueId);
        places.push_back(where);
        EXPECT_EQ(result.status, 1);
    }
    void OnItemPurchaseHandedBack(const std::string& catalogueId, const std::string& where, const std::string& item,
                                  const PurchaseCallback& result) override {
        // The item is noted here and the rest is passed on, so ids and places fill up whichever
        // overload the service calls, while items grows with this one only.
        items.push_back(item);
        OnPurchaseHandedBack(catalogueId, where, result);
    }
    std::vector<std::string> ids;
    std::vector<std::string> places;
    // What each purchase was for, as its buyer named it.
    std::vector<std::string> items;
};

// The simulated services are members of the fixture, so they outlive the objects a test creates
// through StartService and keep their state across a relaunch. An order left unconfirmed in one
// run is therefore still in the store for the next.
class InappPurchaseTest : public SandboxTest {
protected:
    InappPurchaseTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        store.SetProduct(kGold, {"US$ 0.99", "USD", 0.99, true});
        store.SetProduct(kSuper, {"US$ 10.00", "USD", 10.0, true});
        // The last value is false for this product alone, which makes it unavailable: buying
        // remove_ads is refused later on, although an order for it can still be handed back.
        store.SetProduct(kRemoveAds, {"US$ 4.99", "USD", 4.99, false});
        store.SetProduct("com.zentrik.ropes.premium_item", {"US$ 3.49", "USD", 3.49, true});
        platform::store::IStore::Install(&store);
        // No payment sheet is drawn here: a scripted player buys on it at once.
        store.sheetAnswer = platform::store::SimulatedStore::SheetAnswer::Buy;
        platform::services::CustomAnalytics::Install(&analytics);
        platform::services::Attribution::Install(&attribution);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the global pointers are
        // cleared while the objects they point to still exist.
        platform::store::IStore::Install(nullptr);
        platform::services::CustomAnalytics::Install(nullptr);
        platform::services::Attribution::Install(nullptr);
    }

    // The SDK objects of a launch: a non-test device unless asked, and the
    // store service once the store has listed its products.
    InappHelper* StartService() {
        engine::GameObject* sdk = engine::GameObject::Create("SDKManager");
        sdk->AddComponent<zentrik::sdk::SDKManager>();
        engine::GameObject::Create("AppsFlyerHelperScript", sdk->transform())
            ->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
        auto* service = engine::GameObject::Create("InappHelper", sdk->transform())->AddComponent<InappHelper>();
        // Waiting for the product information matters because a test buys right after this call,
        // and prices are the store's own only from this point on.
        engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 300);
        return service;
    }
    // Turns seconds into frames at 60 a second. The cast drops a fraction, and the extra frame
    // carries the run past the moment asked for: 0.5 seconds gives 30 + 1 = 31 frames.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
    // Looks at names only and at everything sent since the last Clear, so a test that relaunches
    // has to clear the analytics first or it finds events of the earlier run.
    bool Sent(const std::string& name) const {
        const std::vector<std::string> names = analytics.EventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A stored advertising id is what makes the device count as a real one. The tests that need it
    // store it before they start the service.
    void RealDevice() { engine::PlayerPrefs::SetString(zentrik::sdk::GameHelper::kKeyAdsIdentify, "ad-id-1"); }

    SimulatedStore store;
    platform::services::SimulatedCustomAnalytics analytics;
    platform::services::SimulatedAttribution attribution;
};

TEST_F(InappPurchaseTest, PricesAreTheCataloguesUntilTheStoreAnswersThenTheRememberedOnes) {
    auto* service = engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    EXPECT_EQ(service->getPrice("premium_item"), "") << "no catalogue before the store is connected";
    engine_.RunUntil([service] { return !service->listCurr().entries.empty(); }, 300);
    EXPECT_EQ(service->getPrice("premium_item"), "$2.99") << "the catalogue text";
    engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 300);
    EXPECT_EQ(service->getPrice("premium_item"), "US$ 3.49");
    EXPECT_DOUBLE_EQ(service->getDecimalPrice("premium_item"), 3.49);
    EXPECT_EQ(service->getPrice("unknown"), "");
    EXPECT_EQ(service->CurrencyCode(), "USD");
    EXPECT_TRUE(service->getRemoveAllAds("super_pack")) << "removeads 4";
    EXPECT_TRUE(service->getRemoveAdsFull("super_pack"));
    EXPECT_FALSE(service->getRemoveAllAds("remove_ads")) << "removeads 1";
    EXPECT_TRUE(service->getRemoveAdsFull("remove_ads"));
    EXPECT_EQ(service->getPointVip("super_pack"), 10);

    // The next launch shows the remembered store text before the store answers.
    sandbox.Relaunch();
    store.connectSeconds = 100.0f;
    service = engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    // This store connects at once but is given no products, while the fixture's store would take
    // 100 seconds. The catalogue can load, yet US$ 3.49 can come only from what the earlier run
    // remembered.
    platform::store::SimulatedStore other;
    other.connectSeconds = 0.0f;
    platform::store::IStore::Install(&other);
    engine_.RunUntil([service] { return !service->listCurr().entries.empty(); }, 300);
    // The local store is destroyed at the end of this test, before TearDown runs, so the fixture's
    // store has to be back in place by then.
    platform::store::IStore::Install(&store);
    EXPECT_EQ(service->getPrice("premium_item"), "US$ 3.49");
}

// The four texts fail in different ways: too little text, no JSON, an empty product list, and a
// well-formed list of a single product that is still not accepted. In each case the built-in list
// must be used whole.
TEST_F(InappPurchaseTest, AnUnusableDownloadedCatalogueFallsBackToTheBuiltInOne) {
    const char* downloads[] = {"tiny", "not json, but longer", R"({"us": {"consum": []}})",
                               R"({"default": {"consum": [{"id": "a", "pkg": "p.a"}]}})"};
    for (const char* text : downloads) {
        sandbox.Relaunch();
        const std::string path = sandbox.persistentPath().string() + InappHelper::kCatalogueFile;
        const std::string content = text;
        // The file has to be in place before StartService, because the service picks its catalogue
        // while starting.
        ASSERT_TRUE(engine::WriteFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}));
        InappHelper* service = StartService();
        EXPECT_EQ(service->getPrice("gold_pack_1"), "US$ 0.99") << text;
        // The number of products requested tells the catalogues apart: the last text lists one
        // product, so a request for 41 shows that nothing of it was used.
        EXPECT_EQ(store.fetchRequest().size(), 41u) << text; // every product of the built-in catalogue
    }
}

TEST_F(InappPurchaseTest, ASecondTapIsRefusedAndTheFirstIsAnsweredOnce) {
    RealDevice();
    InappHelper* service = StartService();
    std::vector<PurchaseCallback> first, second;
    EXPECT_TRUE(service->BuyPackage("gold_pack_1", "shop", [&](const PurchaseCallback& r) { first.push_back(r); }));
    // Opened after the first purchase was started, so that the last line captured belongs to the
    // refused tap.
    engine::LogCapture log;
    EXPECT_FALSE(service->BuyPackage("gold_pack_1", "shop", [&](const PurchaseCallback& r) { second.push_back(r); }));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "travok: IAP err in pre processing");
    // Long enough for the payment, the report to the callback and the confirmation to the store,
    // all of which are checked below.
    Run(3.0f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].status, 1);
    EXPECT_EQ(first[0].skuid, kGold);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    EXPECT_EQ(InappHelper::isPurchase(), 1);
}

TEST_F(InappPurchaseTest, APurchaseWithoutOutcomeBlocksNewOnesForTwentyMinutes) {
    InappHelper* service = StartService();
    // The store takes the request and never answers, so only the passing of time can free the
    // service for another purchase.
    store.purchaseOutcome = SimulatedStore::PurchaseOutcome::Silent;
    EXPECT_TRUE(service->BuyPackage("gold_pack_1", "shop", nullptr));
    // Twenty minutes are 1,200,000 ms. At 1,199,000 the purchase is still refused, and one more
    // second reaches the limit exactly, which is already enough.
    clock.Advance(1199 * 1000);
    EXPECT_FALSE(service->BuyPackage("gold_pack_1", "shop", nullptr));
    clock.Advance(1000);
    EXPECT_TRUE(service->BuyPackage("gold_pack_1", "shop", nullptr));
    // Two requests for three attempts: the refused one never reached the store.
    EXPECT_EQ(store.purchaseRequests().size(), 2u);
}

// Each row runs a whole launch and purchase. The rows with 49 and 50 fix the percentage from which
// attribution is told as well, and the last two show that a test device or a test purchase
// silences both reports.
TEST_F(InappPurchaseTest, RevenueIsReportedForThisRunsPurchaseOnARealDeviceOnly) {
    struct Case {
        bool realDevice;
        bool testPurchase;
        int pct;
        bool revenue;
        bool attribution;
    };
    const Case cases[] = {
        {true, false, 49, true, false},
        {true, false, 50, true, true},
        // A device without an advertising id is a test device: it reports nothing.
        {false, false, 50, false, false},
        {true, true, 70, false, false},
    };
    for (const Case& c : cases) {
        sandbox.Relaunch();
        analytics.Clear();
        // The attribution events are not cleared between the rows, so the number before the
        // purchase is kept and the difference is compared.
        const std::size_t attributed = attribution.events().size();
        if (c.realDevice) RealDevice();
        else engine::PlayerPrefs::DeleteKey(zentrik::sdk::GameHelper::kKeyAdsIdentify);
        engine::PlayerPrefs::SetInt(InappHelper::kKeyPerPostIap, c.pct);
        store.testPurchases = c.testPurchase;
        InappHelper* service = StartService();
        PurchaseCallback result;
        ASSERT_TRUE(service->BuyPackage("super_pack", "shop", [&](const PurchaseCallback& r) { result = r; }));
        Run(2.0f);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.isSandbox, c.testPurchase);
        // The click is sent in every row, even on a test device. The double underscore comes from
        // the tag: the last 25 characters of the package id begin at the dot after "com", which
        // becomes an underscore.
        EXPECT_TRUE(Sent("IAP_click__zentrik_ropes_super_pack"));
        EXPECT_EQ(Sent("IAP_suc_purchase"), c.revenue) << c.pct;
        EXPECT_EQ(attribution.events().size() - attributed, c.attribution ? 1u : 0u) << c.pct;
        if (c.attribution) {
            // The reported revenue is the price scaled by the percentage and written with four
            // decimals: 10.00 at 50 percent gives 5.0000.
            EXPECT_EQ(attribution.events().back().values.at("af_revenue"), "5.0000");
        }
        // The grant does not depend on the reports: a test purchase and a test device receive it
        // too.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("key_mem_rm_ads", 0), 4) << "the catalogue's remove-ads grant";
    }
    store.testPurchases = false;

    // An order handed back without a purchase of this run reports nothing.
    sandbox.Relaunch();
    analytics.Clear();
    // With a real device and no test purchases, the missing event can be due only to the order not
    // having been bought in this run. The order is still confirmed.
    RealDevice();
    platform::store::Order order;
    order.cart.push_back({platform::store::Product{{kSuper, platform::store::ProductType::Consumable}, true, "", {}}});
    store.AddUnconfirmedOrder(order);
    StartService();
    Run(1.0f);
    EXPECT_FALSE(Sent("IAP_suc_purchase"));
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
}

TEST_F(InappPurchaseTest, TheProductTagKeepsTheLastTwentyFiveCharacters) {
    // The id has 30 characters, so the first five, "com.z", are cut off and the dots in the rest
    // become underscores.
    EXPECT_EQ(InappHelper::ProductTag("com.zentrik.ropes.premium_item"), "entrik_ropes_premium_item");
    EXPECT_EQ(InappHelper::ProductTag("a.b.c"), "a_b_c");
    // At 26 characters this is one over the limit: only the x is lost, and the dot that is now
    // first is replaced like the others.
    EXPECT_EQ(InappHelper::ProductTag("x.234567890123456789012345"), "_234567890123456789012345");
}

// With no product in the failed order, the service cannot match it by id and must answer the
// purchase that is waiting. The skuid is then empty, the event name ends after its prefix, and the
// purchase state returns to 0 so that buying is possible again.
TEST_F(InappPurchaseTest, AFailedOrderWithoutProductAnswersTheWaitingPurchase) {
    InappHelper* service = StartService();
    store.purchaseOutcome = SimulatedStore::PurchaseOutcome::Failed;
    store.failWithoutProduct = true;
    std::vector<PurchaseCallback> results;
    ASSERT_TRUE(service->BuyPackage("gold_pack_1", "shop", [&](const PurchaseCallback& r) { results.push_back(r); }));
    Run(2.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, 0);
    EXPECT_EQ(results[0].skuid, "");
    EXPECT_TRUE(Sent("IAP_fail_"));
    EXPECT_EQ(service->CurrStatePurchase, 0);
}

TEST_F(InappPurchaseTest, ARefusedRequestKeepsNoCallbackForALaterOrder) {
    // The store hands back an order for an unavailable product, one for a
    // product the catalogue does not list, and one with an empty cart.
    platform::store::Order order;
    // This order is for the same product as the first refused request below, so a callback wrongly
    // kept from that request could be answered by it.
    order.cart.push_back({platform::store::Product{{kRemoveAds, platform::store::ProductType::NonConsumable}, true, "", {}}});
    store.AddUnconfirmedOrder(order);
    platform::store::Order unlisted;
    unlisted.cart.push_back({platform::store::Product{{"p.unlisted", platform::store::ProductType::Consumable}, true, "", {}}});
    store.AddUnconfirmedOrder(unlisted);
    store.AddUnconfirmedOrder(platform::store::Order{});
    engine::LogCapture log;
    InappHelper* service = StartService();
    int called = 0;
    EXPECT_FALSE(service->BuyPackage("remove_ads", "shop", [&](const PurchaseCallback&) { ++called; }));
    EXPECT_FALSE(service->BuyPackage("nothing", "shop", [&](const PurchaseCallback&) { ++called; }));
    Run(1.0f);
    EXPECT_EQ(called, 0);
    // The order for remove_ads still brings its catalogue grant of 1, even though the product
    // cannot be bought at the moment.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_mem_rm_ads", 0), 1);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    // All three orders are confirmed, including the unlisted one and the empty one. Otherwise the
    // store would go on holding them as unconfirmed.
    EXPECT_EQ(store.confirmedTransactions().size(), 3u);
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.text == "travok: IAP buy success but list not contain sku = p.unlisted";
    }));
}

TEST_F(InappPurchaseTest, AnOrderPaidBeforeTheGameStoppedGoesToItsOwnerOnce) {
    InappHelper* service = StartService();
    // No callback is given, only an owner's name and the item. A callback could not survive the
    // restart, while the name lets the next run find the object that is to receive the purchase.
    ASSERT_TRUE(service->BuyPackage("gold_pack_1", "main", nullptr, kOwner, "Rope:6"));
    // The game has to stop in the gap between payment and report. The assertion on the next line
    // makes sure that half a second really lands there.
    Run(0.5f);
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u) << "paid, not yet reported";
    sandbox.Relaunch();

    CountingOwner owner;
    service = StartService();
    service->RegisterOwner(kOwner, &owner);
    Run(1.0f);
    EXPECT_EQ(owner.ids, std::vector<std::string>{"gold_pack_1"});
    EXPECT_EQ(owner.places, std::vector<std::string>{"main"});
    EXPECT_EQ(owner.items, std::vector<std::string>{"Rope:6"}) << "the pending record keeps what was bought";
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    service->UnregisterOwner(kOwner);
    sandbox.Relaunch();

    // A further launch with a new owner shows that the delivery happened once: the order is
    // confirmed and its record no longer leads to a second one.
    CountingOwner third;
    service = StartService();
    service->RegisterOwner(kOwner, &third);
    Run(1.0f);
    EXPECT_TRUE(third.ids.empty());
    service->UnregisterOwner(kOwner);
}

TEST_F(InappPurchaseTest, AnOrderGrantedBeforeItsConfirmationIsOnlyConfirmedAfterARestart) {
    InappHelper* service = StartService();
    // Holds the confirmation back for far longer than the two seconds run below, so the game stops
    // when the goods are granted but the store does not know it yet.
    store.confirmSeconds = 100.0f;
    int granted = 0;
    ASSERT_TRUE(service->BuyPackage("gold_pack_1", "main", [&](const PurchaseCallback&) { ++granted; }, kOwner));
    Run(2.0f);
    ASSERT_EQ(granted, 1);
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u) << "the confirmation is still on its way";
    sandbox.Relaunch();

    store.confirmSeconds = SimulatedStore::kConfirmSeconds;
    CountingOwner owner;
    service = StartService();
    service->RegisterOwner(kOwner, &owner);
    Run(1.0f);
    // The grant of the earlier run must be remembered across the restart. Handing the order to the
    // owner again would give the goods twice, so the service only confirms it.
    EXPECT_TRUE(owner.ids.empty());
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    service->UnregisterOwner(kOwner);
}

TEST_F(InappPurchaseTest, AnOwnerThatArrivesLateStillGetsItsOrder) {
    InappHelper* service = StartService();
    ASSERT_TRUE(service->BuyPackage("gold_pack_1", "main", nullptr, kOwner));
    Run(0.2f);
    sandbox.Relaunch();
    service = StartService();
    // A full second passes with the order known and nobody registered to take it. It stays
    // unconfirmed, because a confirmed order would no longer be handed back and the purchase would
    // be lost.
    Run(1.0f);
    EXPECT_EQ(store.UnconfirmedOrders().size(), 1u) << "no owner yet: not confirmed";
    CountingOwner owner;
    // Registering is enough to release the waiting order; no further launch is needed.
    service->RegisterOwner(kOwner, &owner);
    Run(1.0f);
    EXPECT_EQ(owner.ids.size(), 1u);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    service->UnregisterOwner(kOwner);
}

} // namespace
