// What a purchase reports: the shop records of offers shown, tapped and
// bought (with the store's price and currency), and the purchase record
// the in-house event log receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_log.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/ApiManager.h"
#include "online/LogEventApi.h"
#include "online/OnlineSettings.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/GameHelper.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEvent.h"
#include "sdk/LogEventManager.h"
#include "sdk/SDKManager.h"
#include "shop/InappHelper.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

using testnet::StepUntil;
using zentrik::sdk::InappHelper;

namespace {

constexpr const char* kSuperPack = "com.zentrik.ropes.super_pack";


class InappEventsTest : public SandboxTest {
protected:
    InappEventsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        store.SetProduct(kSuperPack, {"US$ 10.00", "USD", 10.0, true});
        platform::store::IStore::Install(&store);
        // No payment sheet is drawn here: a scripted player buys on it at once.
        store.sheetAnswer = platform::store::SimulatedStore::SheetAnswer::Buy;
        auto* manager = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
        KeepRecordsOnly(*manager, records);
    }
    void TearDown() override { platform::store::IStore::Install(nullptr); }

    InappHelper* StartStore() {
        engine::GameObject* sdk = engine::GameObject::Create("SDKManager");
        sdk->AddComponent<zentrik::sdk::SDKManager>();
        auto* service = engine::GameObject::Create("InappHelper", sdk->transform())->AddComponent<InappHelper>();
        engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 300);
        return service;
    }
    std::string Data(std::size_t i) const { return records.at(i).log["eventData"].dump(); }

    platform::store::SimulatedStore store;
    std::vector<zentrik::sdk::ObjectLog> records;
};

TEST_F(InappEventsTest, ShopRecordsNameTheOfferAndAPurchaseCarriesTheStorePrice) {
    LogEvent::LogIAPShow("in_game", IAP_ShowType::pack, IAP_ShowAction::auto_show, "StarterPack");
    LogEvent::LogIAPClick("home", IAP_ShowType::shop, "HeartOffers", IAP_ShowAction::click_button);
    LogEvent::LogIAPPurchase("main", IAP_ShowType::pack, IAP_ShowAction::auto_show, "LevelPack", "super_pack");
    StartStore();
    LogEvent::LogIAPPurchase("main", IAP_ShowType::pack, IAP_ShowAction::auto_show, "LevelPack", "super_pack");
    LogEvent::LogIAPPurchase("main", IAP_ShowType::pack, IAP_ShowAction::auto_show, "LevelPack", "unknown");

    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].log["eventName"], "iap_show");
    EXPECT_EQ(Data(0), R"({"show_type":"pack","pack_name":"StarterPack","show_action":"auto_show","position":"in_game"})");
    EXPECT_EQ(records[1].log["eventName"], "iap_click");
    EXPECT_EQ(Data(1), R"({"show_type":"shop","pack_name":"HeartOffers","show_action":"click_button","position":"home"})");
    EXPECT_EQ(records[2].log["eventName"], "iap_purchase");
    EXPECT_EQ(Data(2), R"({"show_type":"pack","pack_name":"LevelPack","show_action":"auto_show","position":"main",)"
                       R"("price":0.0,"currency":""})")
        << "no store yet";
    EXPECT_EQ(Data(3), R"({"show_type":"pack","pack_name":"LevelPack","show_action":"auto_show","position":"main",)"
                       R"("price":10.0,"currency":"USD"})");
    EXPECT_EQ(Data(4), R"({"show_type":"pack","pack_name":"LevelPack","show_action":"auto_show","position":"main",)"
                       R"("price":0.0,"currency":"USD"})")
        << "a catalogue id the store has no price for";
}

class InappEventLogPeerTest : public InappEventsTest {
protected:
    void SetUp() override {
        InappEventsTest::SetUp();
        server.Answer("POST", "/logInApp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":1})", "application/json");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        OnlineSettings::logServer = server.Base();
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
        Myapi::LogEventApi::ResetInstance();
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        Myapi::LogEventApi::ResetInstance();
        InappEventsTest::TearDown();
    }

    testnet::RecordingHttpsServer server;
    engine::HttpClientSettings previous_;
};

TEST_F(InappEventLogPeerTest, APurchaseOfThisRunReachesTheEventLogWithItsPlaceAndReportedValue) {
    engine::PlayerPrefs::SetString(zentrik::sdk::GameHelper::kKeyAdsIdentify, "ad-id-1");
    engine::PlayerPrefs::SetInt(InappHelper::kKeyPerPostIap, 50);
    InappHelper* service = StartStore();
    ASSERT_TRUE(service->BuyPackage("super_pack", "shop_gold", [](const PurchaseCallback&) {}));
    ASSERT_TRUE(StepUntil(engine_, [&] {
        return server.Count("/logInApp") == 1 && !store.confirmedTransactions().empty();
    }));

    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/logInApp");
    EXPECT_EQ(sent[0].body, Myapi::ApiManager::EncodeFormText(
                                R"({"level":1,"productId":"com.zentrik.ropes.super_pack","transactionId":")" +
                                store.confirmedTransactions().at(0) +
                                R"(","purchaseToken":"purchaseToken","currencyCode":"USD","price":5,)"
                                R"("where":"shop_gold"})"));
}

} // namespace
