// The whole app with a loopback log service that is down: the event-log
// records of the first run (the login, and a level started from the menu's
// play button and won by drags) land in "log.dat"; the next start of the app
// on the same device, with the service up, sends its own login record and
// then the kept records in the order they were made, each once, to the
// addresses of their first attempts. A purchase in the shop reaches the
// service from a device with an advertising id; a device without one is a
// test device and reports none.
//
// The frames run on the manual clock while the uploads travel over real
// sockets, so no other record may race with them: the attribution client
// has no conversion data to give (with it the game would log a record of
// its own at a fixed game time, to an address this server does not answer,
// that lands in the queue before or after the kept ones by the machine's
// speed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "economy/UIReceiveGift.h"
#include "engine/device/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "online/ApiManager.h"
#include "online/LogEventApi.h"
#include "online/OnlineSettings.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/SDKManager.h"
#include "shop/GoldPack.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/payment_sheet.h"

using Myapi::LogEventApi;

namespace {

// The returning player's level: a plain one of the easy kind.
constexpr int kPlayerLevel = 5;

class OnlineEventLogRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        attribution.ScriptConversionFailure("no conversion data for this device");
        platform::services::Attribution::Install(&attribution);
        for (const char* path : {"/login", "/logLevel", "/logInApp"})
            server.AnswerText("POST", path, R"({"status":1,"message":"ok"})");
        server.Start();
        previous_ = engine::HttpClient::DefaultSettings();
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        platform::services::Attribution::Install(nullptr);
        platform::store::IStore::Install(nullptr);
    }

    // Starts the app with the log service set, as the --log-server option does.
    void StartWithLogServer() {
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
        OnlineSettings::logServer = server.Base();
        StartApp();
    }

    static std::vector<std::string> FileLines() {
        std::ifstream in(LogEventApi::FilePath(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // What is still queued, for a wait that ends too soon.
    static std::string QueuedUrls() {
        std::string text;
        for (const Myapi::ObjectLog& log : LogEventApi::Instance().listQueueLog) text += "\n  queued: " + log.url;
        return text;
    }

    // A returning player on the menu buys the first gold card on the shop
    // page; true once the gold has been granted.
    bool BuyGoldInTheShop() {
        StartWithLogServer();
        if (!RunThroughSplash()) return false;
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return false;
        pack_offers::CloseAll(engine_, kDt);
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
        if (!engine::ui::Click(tab, kDt)) return false;
        if (!engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt)) return false;
        engine_.RunFrames(40, kDt);
        GoldPack* card = nullptr;
        for (GoldPack* pack : engine::FindObjectsOfType<GoldPack>())
            if (pack->TypePackage() == master::PackType::GoldPack1 && pack->gameObject()->activeInHierarchy()) card = pack;
        if (!card) return false;
        const int gold = DataManager::Gold();
        if (!engine::ui::Click(card->packs[0].buyButton->gameObject(), kDt)) return false;
        if (!payment_sheet::TapBuy(engine_, kDt)) return false;
        return engine_.RunUntil([gold] { return DataManager::Gold() > gold; }, 600, kDt);
    }

    testnet::RecordingHttpsServer server;
    platform::services::SimulatedAttribution attribution;
    platform::store::SimulatedStore store;
    engine::HttpClientSettings previous_;
};

TEST_F(OnlineEventLogRoadTest, ALevelPlayedWhileTheServiceIsDownIsSentInOrderAtTheNextStart) {
    ReturningPlayer(kPlayerLevel);
    server.Fail("/login");
    server.Fail("/logLevel");
    StartWithLogServer();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);

    // The SDK manager logs the login two seconds after it starts.
    LogEventApi& log = LogEventApi::Instance();
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 1; })) << QueuedUrls();
    // Five seconds later it tries the kept login once more, in vain.
    ASSERT_TRUE(testnet::StepUntil(
        engine_, [&] { return log.listQueueLog.front().tryCount == 1 && server.RequestCount() == 2; }));

    // The play button starts the level: its start goes to the event log.
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 2; })) << QueuedUrls();

    // Won by drags on the board: its end follows with the seconds it was open.
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 3; })) << QueuedUrls();
    const int seconds = zentrik::sdk::SDKManager::Instance->totalTimePlayGame;
    EXPECT_GT(seconds, 0);
    std::vector<std::string> bodies = {
        "",
        R"({"level":5,"mode":"Classic","levelDifficulty":"Easy","duration":"0","passLevelStatus":"Play",)"
        R"("where":"play"})",
        R"({"level":5,"mode":"Classic","levelDifficulty":"Easy","duration":")" + std::to_string(seconds) +
            R"(","passLevelStatus":"Win","where":"win"})"};

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Myapi::ObjectLog> record = LogEventApi::ParseLine(lines[i]);
        ASSERT_TRUE(record.has_value()) << lines[i];
        EXPECT_EQ(record->tryCount, i == 0 ? 1 : 0);
        if (i == 0) {
            EXPECT_TRUE(record->jsonData.starts_with(R"({"country":")")) << record->jsonData;
            bodies[0] = record->jsonData;
        }
        EXPECT_EQ(record->jsonData, bodies[i]);
        EXPECT_EQ(lines[i], LogEventApi::FormatLine(*record));
        EXPECT_TRUE(record->url.starts_with(server.Base() + (i == 0 ? "/login?" : "/logLevel?"))) << record->url;
        EXPECT_TRUE(record->url.ends_with("&createTime=" + std::to_string(record->logId / 1000))) << record->url;
        urls.push_back(record->url);
    }
    const std::size_t firstRunRequests = server.RequestCount();
    EXPECT_EQ(firstRunRequests, 4u);

    // An hour later the app starts again on the same device with the service up.
    StopApp();
    server.Heal("/login");
    server.Heal("/logLevel");
    server.Clear();
    clock.Advance(3'600'000);
    StartWithLogServer();
    ASSERT_TRUE(RunThroughSplash());
    LogEventApi& next = LogEventApi::Instance();
    ASSERT_EQ(next.listQueueLog.size(), 3u);
    // This start's login goes out first; once it is taken the kept records follow.
    // Four requests one after another over TLS: a busy machine may need longer than one wait.
    ASSERT_TRUE(testnet::StepUntil(
        engine_, [&] { return next.listQueueLog.empty() && server.RequestCount() == 4; }, 4 * testnet::kMaxWaitFrames))
        << server.RequestCount() << " requests" << QueuedUrls();
    testnet::StepUntil(engine_, [] { return false; }, 40);
    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 4u) << "each record went out once";
    EXPECT_TRUE(sent[0].target.starts_with("/login?")) << sent[0].target;
    EXPECT_NE(server.Base() + sent[0].target, urls[0]) << "a record of its own";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(server.Base() + sent[i + 1].target, urls[i]);
        EXPECT_EQ(sent[i + 1].body, Myapi::ApiManager::EncodeFormText(bodies[i]));
        EXPECT_EQ(sent[i + 1].Header("Content-Type"), "application/json");
    }
    // Every record was taken, so the retry file keeps none.
    EXPECT_TRUE(FileLines().empty());
}

TEST_F(OnlineEventLogRoadTest, APurchaseReachesTheServiceOnlyFromADeviceWithAnAdvertisingId) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Screen::SetResolution(270, 480, false);
    // The phone hands the game its advertising id at start-up.
    ReturningPlayer(kPlayerLevel);
    ASSERT_TRUE(BuyGoldInTheShop());
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] {
        return !server.RequestsTo("/logInApp").empty() && !store.confirmedTransactions().empty();
    }));
    ASSERT_EQ(store.confirmedTransactions().size(), 1u);
    const auto sent = server.RequestsTo("/logInApp");
    ASSERT_EQ(sent.size(), 1u);
    // The reported value is the built-in 70 % of the store's $0.99.
    EXPECT_EQ(sent[0].body, Myapi::ApiManager::EncodeFormText(
                                R"({"level":)" + std::to_string(zentrik::sdk::GameRes::LevelCommon()) +
                                R"(,"productId":"com.zentrik.ropes.gold_pack_1","transactionId":")" +
                                store.confirmedTransactions().at(0) +
                                R"(","purchaseToken":"purchaseToken","currencyCode":"USD","price":0.693,)"
                                R"("where":"shop"})"));

    // A phone without an advertising id is a test device: its purchase is
    // granted but not reported.
    StopApp();
    server.Clear();
    ReturningPlayer(kPlayerLevel);
    sandbox.device().gameUtil().SetAdsIdentify("");
    ASSERT_TRUE(BuyGoldInTheShop());
    EXPECT_TRUE(zentrik::sdk::SDKManager::isDeviceTest());
    testnet::StepUntil(engine_, [] { return false; }, 200);
    EXPECT_TRUE(server.RequestsTo("/logInApp").empty());
}

} // namespace
