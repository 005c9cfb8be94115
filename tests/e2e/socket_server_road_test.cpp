// The real-time game server through the assembled app: given
// `--socket-server wss://host:port`, the game scene's server hub connects at
// start-up and logs in, and the hearts ask for their resource; without the
// setting (or with an address that is not wss://) nothing connects and
// nothing fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "online/OnlineSettings.h"
#include "online/SendRequestUser.h"
#include "online/SocketHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "engine/core/Find.h"
#include "engine/device/Application.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/app_world.h"

namespace {

class SocketServerRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        previous_ = engine::HttpClient::DefaultSettings();
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
    }
    void TearDown() override {
        StopApp();
        engine::HttpClient::SetDefaultSettings(previous_);
        AppWorld::TearDown();
    }

    // Starts the app as `ropegame --socket-server ADDRESS` does and waits for the menu.
    MainScreenUI* StartWithServer(const std::string& address) {
        ReturningPlayer(6);
        StartApp();
        OnlineSettings::socketServer = address;
        if (!RunThroughSplash()) {
            ADD_FAILURE() << "the splash did not hand over";
            return nullptr;
        }
        return WaitForMenu();
    }

    bool Received(const std::string& frame) {
        for (const std::string& f : server.Received())
            if (f == frame) return true;
        return false;
    }

    testnet::LoopbackWssServer server;

private:
    engine::HttpClientSettings previous_;
};

TEST_F(SocketServerRoadTest, TheGameLogsInAtStartUpAndTheHeartsAskForTheirResource) {
    ASSERT_NE(StartWithServer(server.Url("/")), nullptr);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return Received(SendRequestUser::GetResourceFrame(2)); }));
    const std::vector<std::string> frames = server.Received();
    // The login first: a new player has no uuid from the server yet, so by name.
    const std::shared_ptr<UserData> profile = engine::FindObjectOfType<UserDataManager>()->GetDataUser();
    EXPECT_EQ(frames[0], SocketHub::LoginFrame(profile->playerUUID, profile->name, engine::Application::version()));
    EXPECT_NE(frames[0].find(R"("name":")" + profile->name), std::string::npos);
    EXPECT_EQ(server.Path(), "/guild");
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(SocketHub::IsLoggedGame.Value());
}

// The profile goes to the server after the login, and a level won by drags
// on the board tells the server the player's new level.
TEST_F(SocketServerRoadTest, TheProfileGoesOutAtStartUpAndAWonLevelSendsTheNewLevel) {
    ReturningPlayer(1);
    StartApp();
    OnlineSettings::socketServer = server.Url("/");
    ASSERT_TRUE(RunThroughSplash());
    const std::shared_ptr<UserData> profile = engine::FindObjectOfType<UserDataManager>()->GetDataUser();
    const auto startUp = [&] {
        SendRequestUser::UserInfoUpdate update;
        update.avatarId = profile->avatarId;
        update.frameId = profile->frameId;
        update.level = 1;
        update.name = profile->name;
        update.firstTryWins = profile->firstTryWins;
        update.avatarUrl = profile->avatarUrl;
        update.nameId = profile->nameId;
        return SendRequestUser::UpdateUserInfoFrame(update);
    }();
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return Received(startUp); })) << startUp;
    EXPECT_NE(startUp.find(R"("name":")" + profile->name + "\""), std::string::npos);

    Vornic::LevelController* board = PlayFromHome();
    ASSERT_NE(board, nullptr);
    const std::size_t before = server.Received().size();
    WinAndContinue(board);
    SendRequestUser::UserInfoUpdate update;
    update.level = 2;
    update.firstTryWins = profile->firstTryWins;
    const std::string won = SendRequestUser::UpdateUserInfoFrame(update);
    EXPECT_EQ(won.find(R"({"user":{"action":"user_update_info","parameters":{"level":2,"createdDate":-1,)"
                       R"("areasCompleted":-1,"avatarId":-2,"frameId":-1,"nameId":-1,)"),
              0u);
    const bool sent = testnet::StepUntil(engine_, [&] { return Received(won); });
    std::string all;
    for (const std::string& f : server.Received()) all += f + "\n";
    ASSERT_TRUE(sent) << won << "\nreceived:\n" << all;
    EXPECT_GT(server.Received().size(), before);
}

TEST_F(SocketServerRoadTest, WithoutAServerOrWithAPlainAddressNothingConnects) {
    for (const std::string& address : {std::string(), "ws://127.0.0.1:" + std::to_string(server.port()),
                                       "https://127.0.0.1:" + std::to_string(server.port())}) {
        engine::LogCapture log;
        ASSERT_NE(StartWithServer(address), nullptr) << address;
        engine_.RunFrames(120, kDt);
        EXPECT_FALSE(SocketHub::IsLoggedGame.Value()) << address;
        EXPECT_EQ(engine::FindObjectOfType<SocketHub>(), nullptr) << address;
        EXPECT_EQ(log.Contains("no connection is made"), !address.empty()) << address;
        StopApp();
    }
    EXPECT_EQ(server.Connections(), 0);
}

} // namespace
