// Social login's outside calls: the picture-address lookup at the social
// network's graph host (its exact request, the reply's address taken only
// when it is https:// and no placeholder), the picture update reaching the
// real-time server through the registered sender, and the games-service
// plugin calls, whose object is released also when the plugin throws.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "online/OnlineSettings.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocialManager.h"
#include "online/SocketHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClassRegistry.h"
#include "sdk/SocialHelper.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

namespace {

class SocialLoginTest : public SandboxTest {
protected:
    SocialLoginTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    void SetUp() override {
        // Registered under the decoded path: the id 10&5 holds a character that has to be escaped
        // in the address, so the test can check the escaped form in the recorded target.
        graph.Answer("GET", "/10&5/picture", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(reply, "application/json");
        });
        graph.Answer("GET", "/me.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(picture, "image/png");
        });
        graph.Start();
        // The manager's requests trust the graph server (its client is made as it wakes).
        previous_ = testnet::TrustByDefault(graph);
        // The host must be set before a lookup starts; the test that clears it later relies on it
        // being read anew for each lookup.
        OnlineSettings::graphServer = graph.Url("");
        root_ = engine::GameObject::Create("SocialManager");
        // The profile is placed beneath the root before the manager is added, because the manager
        // collects what lies below it as it is made.
        profile = engine::GameObject::Create("UserDataManager", root_->transform())->AddComponent<UserDataManager>();
        manager = root_->AddComponent<master::SocialManager>();
    }
    void TearDown() override {
        graph.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    // The address the lookup reports; nullopt as "none", "" when it never reported.
    std::optional<std::string> Lookup(const std::string& id, const std::string& token, bool* reported = nullptr) {
        bool done = false;
        std::optional<std::string> url;
        manager->StartCoroutine(manager->GetFacebookAvatarURL(id, token, [&](std::optional<std::string> u) {
            url = std::move(u);
            done = true;
        }));
        // The wait ends on the flag, not on the address, because nullopt is a proper answer too.
        // The caller tells "answered none" from "did not answer" through reported.
        testnet::StepUntil(engine_, [&] { return done; });
        if (reported) *reported = done;
        return url;
    }

    testnet::RecordingHttpsServer graph;
    testnet::LoopbackWssServer wss;
    int status = 200;
    std::string reply;
    std::string picture = testnet::PngFile(32, 32);
    master::SocialManager* manager = nullptr;
    UserDataManager* profile = nullptr;

private:
    engine::GameObject* root_ = nullptr;
    engine::HttpClientSettings previous_;
};

TEST_F(SocialLoginTest, ThePictureAddressIsAskedExactlyAndTakenOnlyWhenItIsARealHttpsPicture) {
    const std::string https = "https://pics.example/p/1.jpg";
    struct Case {
        const char* what;
        int status;
        std::string reply;
        std::optional<std::string> expected;
        bool failureLine;
    };
    // The placeholder and the plain http address are well-formed replies that are turned down
    // quietly. The last three cannot be read as a picture reply, or carry status 500, and each
    // must log the failure line as well as answer nullopt.
    const std::vector<Case> cases = {
        {"a picture", 200, R"({"data":{"url":")" + https + R"(","is_silhouette":false}})", https, false},
        {"the placeholder", 200, R"({"data":{"url":")" + https + R"(","is_silhouette":true}})", std::nullopt, false},
        {"a plain address", 200, R"({"data":{"url":"http://pics.example/1.jpg","is_silhouette":false}})", std::nullopt, false},
        {"no JSON", 200, "<html>", std::nullopt, true},
        {"data not a record", 200, R"({"data":"x"})", std::nullopt, true},
        {"a failure", 500, "{}", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        status = c.status;
        reply = c.reply;
        engine::LogCapture log;
        bool reported = false;
        EXPECT_EQ(Lookup("10&5", "tok en&x=1", &reported), c.expected);
        EXPECT_TRUE(reported);
        EXPECT_EQ(log.Contains("Failed to get Facebook avatar URL: "), c.failureLine);
        // The access token must not reach the log. Searching for its first three letters also
        // catches the escaped form, since tok%20en begins with the same letters.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("tok"), std::string::npos) << line.text;
    }
    const auto requests = graph.RequestsTo("/10&5/picture");
    // One request per case, six in all, so the failing replies are not retried.
    ASSERT_EQ(requests.size(), cases.size());
    EXPECT_EQ(requests[0].method, "GET");
    // In the id, & becomes %26. In the token "tok en&x=1" the space becomes %20, & becomes %26 and
    // = becomes %3D; a bare & would end the token and start a parameter named x.
    EXPECT_EQ(requests[0].target, "/10%265/picture?type=large&redirect=false&access_token=tok%20en%26x%3D1");

    // Without a token the query ends after redirect; without a host nothing is asked.
    EXPECT_EQ(master::SocialManager::AvatarUrlTarget("7", ""), "/7/picture?type=large&redirect=false");
    OnlineSettings::graphServer.clear();
    bool reported = false;
    EXPECT_EQ(Lookup("10&5", "t", &reported), std::nullopt);
    EXPECT_TRUE(reported);
    // Still six requests: the lookup without a host answered by itself.
    EXPECT_EQ(graph.RequestsTo("/10&5/picture").size(), cases.size());
}

// The downloaded picture's address goes to the real-time server through the
// registered sender, on the hub's client.
TEST_F(SocialLoginTest, ThePictureUpdateGoesOutThroughTheRegisteredSender) {
    profile->GetDataUser()->playerUUID = "uuid-3";
    auto* hub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    auto* client = hub->gameObject()->AddComponent<SocketHub>();
    client->address = wss.Url(SocketHub::kPath);
    hub->SetSocket(client);
    // The client trusts the websocket server.
    engine::HttpClientSettings trusted;
    // Replacing the defaults here does not disturb the manager, whose own client was made in SetUp
    // with trust in the graph server. The picture download below depends on that.
    trusted.caBundlePath = wss.caBundlePath();
    engine::HttpClient::SetDefaultSettings(trusted);
    hub->ConnectServer();
    // The login has to be complete before the picture is requested, so that the update finds a
    // connection ready to carry it.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return SocketHub::IsLoggedGame.Value(); }));

    const std::string url = graph.Url("/me.png");
    bool ok = false;
    manager->StartCoroutine(manager->requestAvatar(url, [&](bool result) { ok = result; }));
    SendRequestUser::UserInfoUpdate update;
    update.avatarUrl = url;
    const std::string frame = SendRequestUser::UpdateUserInfoFrame(update);
    // The whole list is searched because other frames, such as the login's, arrive on the same
    // connection. Comparing complete frames also fails on an extra or changed member.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] {
        for (const std::string& f : wss.Received())
            if (f == frame) return true;
        return false;
    })) << frame;
    // The test waited for the frame, not for this callback, so the download must have reported
    // success by the time the server has the update.
    EXPECT_TRUE(ok);
    EXPECT_NE(frame.find(R"("avatarUrl":")" + url + "\""), std::string::npos);
    EXPECT_EQ(profile->GetDataUser()->avatarUrl, url);
}

TEST_F(SocialLoginTest, TheGamesServicePluginIsCalledAndReleasedAlsoWhenItThrows) {
    auto& plugin = sandbox.device().ggHelper().java();
    // Taken before the first plugin call; the same count after the calls, and again after the
    // throwing ones, shows that each call gave its object back.
    const int live = platform::android::JavaClassRegistry::LiveReferences();
    zentrik::sdk::SocialHelper::javaAuthen();
    zentrik::sdk::SocialHelper::javaSubmitscore(420, "board-1");
    zentrik::sdk::SocialHelper::javaShowLeaderboard();
    EXPECT_EQ(plugin.CallCount("login"), 1);
    EXPECT_EQ(plugin.CallCount("showLeaderBoard"), 1);
    ASSERT_EQ(plugin.CallsOf("submitScore").size(), 1u);
    const std::vector<platform::android::JValue> args = plugin.CallsOf("submitScore")[0].args;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].AsInt(), 420);
    EXPECT_EQ(args[1].AsString().value_or(""), "board-1");
    EXPECT_EQ(platform::android::JavaClassRegistry::LiveReferences(), live);

    plugin.SetThrow("submitScore", "not signed in");
    plugin.SetThrow("login", "no account");
    // The exception passes through the helper to its caller, so a caller that must go on has to
    // catch it.
    EXPECT_THROW(zentrik::sdk::SocialHelper::javaSubmitscore(1, "board-1"), platform::android::AndroidJavaException);
    EXPECT_THROW(zentrik::sdk::SocialHelper::javaAuthen(), platform::android::AndroidJavaException);
    EXPECT_EQ(platform::android::JavaClassRegistry::LiveReferences(), live) << "released after the failure";

    // The helper's own operations: no picture address, no leaderboard, nothing sent.
    auto* helper = engine::GameObject::Create("SocialHelper")->AddComponent<zentrik::sdk::SocialHelper>();
    EXPECT_EQ(helper->getImgUrl(), "");
    EXPECT_EQ(helper->getLeaderBoardId(1), "");
    // Unset until the callback runs. An unset optional does not equal false, so the check fails if
    // the callback is skipped or merely postponed.
    std::optional<bool> shown;
    helper->showAvatar(nullptr, [&](bool result) { shown = result; });
    EXPECT_EQ(shown, false) << "without an address at once";
    helper->submitScore(1, 99);
    // The two are the score of 420 and the call that threw, which is counted as well. The helper's
    // own submitScore adds none.
    EXPECT_EQ(plugin.CallCount("submitScore"), 2);
}

} // namespace
