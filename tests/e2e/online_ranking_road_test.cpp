// The whole app with a loopback ranking server: a fresh device sends its
// summary and asks the top 100 at start-up; the automatic player wins level 1
// through the input layer and the server gets the update with level 2. A
// returning player's stored picture is fetched again shortly after start-up.

#include <gtest/gtest.h>

#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataUserManager.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Find.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Camera.h"
#include "online/DataUser.h"
#include "online/ISyncData.h"
#include "online/RankingAPI.h"
#include "online/SocialManager.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "tests/support/PngFile.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

// The fixture registers both ranking answers before the server starts, so the first request of a
// starting app already finds one. Each test prepares its device first and calls StartApp last,
// because the requests of interest leave during start-up. The server records what it receives, and
// the tests read those records back by path.
class OnlineRankingRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.AnswerText("POST", "/api/ranking/update", R"({"success":true})");
        server.AnswerText("GET", "/api/ranking/top100", R"({"success":true,"data":{"top_100":[]}})");
        server.Start();
        // The settings handed back here go into SetDefaultSettings in TearDown; without that,
        // later tests in the same process would keep this server's trust settings.
        previous_ = testnet::TrustByDefault(server);
    }
    void TearDown() override {
        // The app stops first and the server last, so no frame of the game still runs when the
        // server goes away.
        StopApp();
        RankingAPI::ResetClient();
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    testnet::RecordingHttpsServer server;
    engine::HttpClientSettings previous_;
};

TEST_F(OnlineRankingRoadTest, AFreshDeviceReportsItselfAndItsFirstWin) {
    FreshDevice();
    // The address is set before StartApp, since the summary and the top 100 are asked for during
    // start-up.
    RankingAPI::baseUrl = server.Base();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    // The two requests travel over sockets and may arrive in either order, so the wait ends only
    // when both are recorded.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] {
        return !server.RequestsTo("/api/ranking/update").empty() && !server.RequestsTo("/api/ranking/top100").empty();
    }));
    master::DataUserManager* users = master::DataUserManager::Instance();
    ASSERT_NE(users, nullptr);
    const std::shared_ptr<DataUser> me = users->GetDataUser();
    ASSERT_FALSE(me->player_uuid.empty());
    const auto first = server.RequestsTo("/api/ranking/update");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].target, "/api/ranking/update?player_uuid=" + me->player_uuid);
    EXPECT_EQ(first[0].Header("X-Package-Name"), engine::Application::identifier());
    // The whole body is compared as text, so the order of the fields and the unquoted numbers
    // count too.
    EXPECT_EQ(first[0].body, R"({"player_uuid":")" + me->player_uuid + R"(","name":")" + me->name +
                                 R"(","level":1,"avatar_id":1})");
    EXPECT_EQ(server.RequestsTo("/api/ranking/top100")[0].target, "/api/ranking/top100?player_uuid=" + me->player_uuid);

    // Level 1 is played by drags on the board until it is won.
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    // The first update stays in the record, so the win's update is the second one, at index 1:
    // level goes from 1 to 2 while avatar_id stays 1.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return server.RequestsTo("/api/ranking/update").size() == 2; }));
    EXPECT_EQ(server.RequestsTo("/api/ranking/update")[1].body,
              R"({"player_uuid":")" + me->player_uuid + R"(","name":")" + me->name + R"(","level":2,"avatar_id":1})");
}

TEST_F(OnlineRankingRoadTest, AReturningPlayersPictureIsFetchedFromItsStoredAddressAfterStartUp) {
    server.AnswerText("GET", "/avatar/me.png", testnet::PngFile(80, 80));
    FreshDevice();
    UserData stored;
    stored.name = "Returning";
    stored.avatarUrl = server.Url("/avatar/me.png");
    // The profile is written between FreshDevice and StartApp, so it is already on the device when
    // the app loads it.
    master::SaveLoadUtil::SaveData(stored, master::SaveFiles::kUserProfile, true, master::TypeSave::Encryption);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());

    // The game scene holds the social manager with the profile under it.
    auto* social = master::SocialManager::Instance();
    ASSERT_NE(social, nullptr);
    UserDataManager* profile = UserDataManager::Instance();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(social->listSyncData().size(), 1u);
    // The cast gives the profile's address as an ISyncData, so both sides compare the same kind of
    // pointer.
    EXPECT_EQ(social->listSyncData()[0], static_cast<ISyncData*>(profile));
    EXPECT_EQ(profile->GetDataUser()->name, "Returning");

    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return profile->avatarSocialSprite().has_value(); }));
    // Counted after the sprite is there: one download has to be enough to show the picture.
    EXPECT_EQ(server.RequestsTo("/avatar/me.png").size(), 1u);
    EXPECT_TRUE(master::SaveLoadUtil::Exists(UserDataManager::kAvatarFacebookFile));
}

} // namespace
