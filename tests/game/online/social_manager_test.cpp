// The social side of the player's profile: the server's profile record
// reaching the synchronising components in hierarchy order, the name a
// login reports, the player's picture fetched again after start-up (and
// only from the stored address), and the games-service sign-in report.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/ISyncData.h"
#include "online/SendRequestUser.h"
#include "online/SocialManager.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "sdk/FBHelper.h"
#include "sdk/SocialHelper.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

namespace {

// Builds the manager's object tree in a sandbox, serves pictures from a recording HTTPS server and
// advances the engine in fixed steps of this length, so that waits can be written as frame counts.
// A stored profile has to be saved before the tree is made, since the components read it as they
// wake. Restarts are played by destroying the tree, relaunching the sandbox and building again,
// while the server and its request list live on. The sign-in tests at the end reuse the same
// fixture with helper components added.
constexpr float kSocialDt = 1.0f / 60.0f;

// A synchronising component that notes the records it is handed.
class NotingSync : public engine::Component, public ISyncData {
    COMPONENT(, NotingSync)
public:
    // Appends to a list shared by several components, so the list shows the order across them. The
    // order pointer must be set before a record arrives, as it is followed unchecked.
    void OnSyncData(const std::shared_ptr<UserData>& newData) override {
        (*order).push_back(gameObject()->name());
        received = newData;
    }
    void SendSyncData(const std::shared_ptr<UserData>&) override {}

    // Borrowed from the test, which keeps the list alive while components may still be called.
    std::vector<std::string>* order = nullptr;
    // Keeps the shared pointer itself, so a test can check that the very same record was handed
    // over and not a copy.
    std::shared_ptr<UserData> received;
};

// The lines the game logs while the test runs.
class SocialLogLines {
public:
    // The sink captures this object's address, so the object must stay where it was made until the
    // destructor removes the sink.
    SocialLogLines()
        : id_(engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
              // The text is copied because the view handed to the sink is not ours to keep beyond
              // the call.
              lines.emplace_back(level, std::string(line));
          })) {}
    ~SocialLogLines() { engine::Log::RemoveSink(id_); }
    // Counts lines of exactly this level that begin with the text: rfind with position 0 can match
    // only at the very start, so a line merely containing the text is not counted.
    int Count(engine::LogLevel level, const std::string& start) const {
        int n = 0;
        for (const auto& [l, text] : lines)
            if (l == level && text.rfind(start, 0) == 0) ++n;
        return n;
    }
    // Declared before id_ so that the vector already exists when the initialiser of id_ registers
    // the sink that writes to it.
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int id_;
};

class SocialManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        server.Answer("GET", "/me.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(picture, "image/png");
        });
        server.Start();
        // Done before any test builds a manager, because the manager's client takes the default
        // settings as it wakes.
        previousHttp_ = testnet::TrustByDefault(server);
    }
    void TearDown() override {
        // The tree goes first, while the server its requests use is still running. Tests that
        // destroy the tree themselves set root_ to null so that it is not destroyed twice.
        if (root_) engine::Object::DestroyImmediate(root_);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previousHttp_);
    }

    // The manager's tree as the game scene holds it: the profile under the
    // manager; `profile` prepares the stored record before the manager wakes.
    void Build(const std::function<void(UserData&)>& profile = {}) {
        // With no function given nothing is stored, and the profile starts as on a first launch
        // unless an earlier run in the same sandbox has saved one.
        if (profile) {
            UserData record;
            profile(record);
            master::SaveLoadUtil::SaveData(record, master::SaveFiles::kUserProfile, true,
                                           master::TypeSave::Encryption);
        }
        root_ = engine::GameObject::Create("SocialManager");
        profile_ = engine::GameObject::Create("UserDataManager", root_->transform())->AddComponent<UserDataManager>();
        manager = root_->AddComponent<master::SocialManager>();
    }

    void Frames(int n) { engine_.RunFrames(n, kSocialDt); }
    // Returns the record of the current tree; ask again after a rebuild, since profile_ then
    // points to another component.
    std::shared_ptr<UserData> Record() const { return profile_->GetDataUser(); }

    testnet::RecordingHttpsServer server;
    std::string picture = testnet::PngFile(64, 48);
    master::SocialManager* manager = nullptr;
    UserDataManager* profile_ = nullptr;
    engine::GameObject* root_ = nullptr;

private:
    engine::HttpClientSettings previousHttp_;
};

TEST_F(SocialManagerTest, TheServersRecordReachesTheSynchronisingComponentsInHierarchyOrder) {
    std::vector<std::string> order;
    // Made by hand and not with Build, because the three components must be in place before the
    // manager is added.
    root_ = engine::GameObject::Create("SocialManager");
    profile_ = engine::GameObject::Create("UserDataManager", root_->transform())->AddComponent<UserDataManager>();
    engine::GameObject* first = engine::GameObject::Create("First", root_->transform());
    auto* a = first->AddComponent<NotingSync>();
    auto* b = engine::GameObject::Create("Inner", first->transform())->AddComponent<NotingSync>();
    auto* c = engine::GameObject::Create("Second", root_->transform())->AddComponent<NotingSync>();
    for (NotingSync* sync : {a, b, c}) sync->order = &order;
    manager = root_->AddComponent<master::SocialManager>();
    // Collected when the manager was made: a later one takes no part.
    auto* late = engine::GameObject::Create("Late", root_->transform())->AddComponent<NotingSync>();
    late->order = &order;

    // Four entries: the profile, First, Inner and Second. Inner comes before Second because a
    // child is visited before its parent's next sibling.
    ASSERT_EQ(manager->listSyncData().size(), 4u) << "the profile and the three below the manager";
    EXPECT_EQ(manager->listSyncData()[0], static_cast<ISyncData*>(profile_));
    const std::string before = Record()->name;
    auto record = std::make_shared<UserData>();
    record->name = "FromServer";
    manager->ReceiveUserDataSync(record);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Inner", "Second"}));
    // Compares the pointers: the components share one record, so a change made by one would be
    // seen by the others.
    EXPECT_EQ(c->received, record);
    EXPECT_EQ(late->received, nullptr);
    EXPECT_EQ(Record()->name, before) << "the profile takes no part in the synchronisation";

    // A destroyed component drops out of the list.
    engine::Object::DestroyImmediate(first);
    // Destroying First also destroys its child Inner, so 4 - 2 leaves the profile and Second.
    EXPECT_EQ(manager->listSyncData().size(), 2u);

    const std::shared_ptr<UserData> outgoing = manager->SendUserDataSync();
    ASSERT_NE(outgoing, nullptr);
    // The outgoing record carries an empty map, not null, and is otherwise unset: it does not pick
    // up the player's name.
    EXPECT_TRUE(outgoing->game_info.is_object());
    EXPECT_TRUE(outgoing->game_info.empty());
    EXPECT_EQ(outgoing->name, "");
    EXPECT_EQ(outgoing->avatarId, -1);
}

TEST_F(SocialManagerTest, ALoginsReportedNameBecomesThePlayersNameWhenItSucceededWithOne) {
    Build([](UserData& r) { r.name = "User#0042"; });
    struct Case {
        int status;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Bob", "User#0042"},  // a failed login changes nothing
        {1, "Alice", "Alice"},    // a success with a name adopts it
        {1, "", "Alice"},         // an empty name leaves the adopted one
        {1, "Carol", "Carol"},    // a later login with another name replaces it
    };
    // The cases work on one record and must run in this order. "User#0042" survives the failure,
    // Alice replaces it, the empty name leaves Alice, and Carol replaces her.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master::SocialManager::AdoptSocialName(c.status, c.name);
        EXPECT_EQ(Record()->name, c.expected);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(master::SocialManager::kKeyHasChangeName), 1);

    // The name was saved with the profile: the next start reads it back.
    engine::Object::DestroyImmediate(root_);
    // Cleared because the object is gone; Build then stores the new tree here.
    root_ = nullptr;
    sandbox.Relaunch();
    Build();
    EXPECT_EQ(Record()->name, "Carol");
}

TEST_F(SocialManagerTest, AFailedLoginNeverMarksTheNameAsChanged) {
    Build();
    // The first start's repair gave the profile a name and saved it.
    const std::string generated = Record()->name;
    ASSERT_FALSE(generated.empty());
    master::SocialManager::AdoptSocialName(1, "");
    master::SocialManager::AdoptSocialName(0, "Bob");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(master::SocialManager::kKeyHasChangeName));
    EXPECT_EQ(Record()->name, generated);
    // Drops the cached streams so that the load below reads what was really written.
    master::SaveLoadUtil::ClearCachedStreams();
    const auto stored = master::SaveLoadUtil::LoadData<UserData>(master::SaveFiles::kUserProfile, true,
                                                                 master::TypeSave::Encryption);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, generated) << "the failed logins saved no other name";
}

TEST_F(SocialManagerTest, OneSecondAfterStartUpTheStoredPictureIsFetchedAndKept) {
    const std::string url = server.Url("/me.png");
    Build([&](UserData& r) {
        r.name = "Pia";
        r.avatarUrl = url;
    });
    // 55 frames of 1/60 s are about 0.92 s, just short of the second the fetch waits.
    Frames(55);
    EXPECT_EQ(server.RequestCount(), 0u) << "not before a second has passed";
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return profile_->avatarSocialSprite().has_value(); }));
    ASSERT_EQ(server.RequestsTo("/me.png").size(), 1u);

    const engine::Sprite& sprite = *profile_->avatarSocialSprite();
    // The sprite covers the whole 64 by 48 picture, with its pivot in the middle.
    EXPECT_FLOAT_EQ(sprite.rect.width, 64.0f);
    EXPECT_FLOAT_EQ(sprite.rect.height, 48.0f);
    EXPECT_FLOAT_EQ(sprite.pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite.pivot.y, 0.5f);
    // The picture file holds the downloaded image; the profile keeps the address.
    const auto file = master::SaveLoadUtil::LoadDataFS(UserDataManager::kAvatarFacebookFile, false);
    ASSERT_TRUE(file.has_value());
    // The file holds the downloaded bytes unchanged, not a picture encoded again.
    EXPECT_EQ(std::string(file->begin(), file->end()), picture);
    EXPECT_EQ(Record()->avatarUrl, url);

    // The next start reads the picture back from its file, and fetches it again.
    engine::Object::DestroyImmediate(root_);
    root_ = nullptr;
    sandbox.Relaunch();
    Build();
    // Checked before a single frame has run, so this sprite can only come from the file and not
    // from a new download.
    ASSERT_TRUE(profile_->avatarSocialSprite().has_value());
    EXPECT_FLOAT_EQ(profile_->avatarSocialSprite()->rect.width, 64.0f);
    EXPECT_EQ(Record()->name, "Pia");
    // The server was not restarted and still remembers the first request, so the second fetch
    // brings the count to two.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return server.RequestsTo("/me.png").size() == 2u; }));
}

TEST_F(SocialManagerTest, NoPictureIsFetchedWithoutAStoredAddressOrWithASocialNetworkId) {
    const std::string url = server.Url("/me.png");
    // The first round has an address but also a network id; the second has neither. Each alone
    // must stop the fetch.
    for (bool withId : {true, false}) {
        SCOPED_TRACE(withId);
        Build([&](UserData& r) {
            r.avatarUrl = withId ? url : "";
            r.facebookId = withId ? "1234" : "";
        });
        // 150 frames are 2.5 s, well past the one-second wait, so a fetch that was going to happen
        // would have been seen.
        Frames(150);
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_FALSE(profile_->avatarSocialSprite().has_value());
        engine::Object::DestroyImmediate(root_);
        root_ = nullptr;
    }
}

TEST_F(SocialManagerTest, AFailedOrNonImageDownloadLogsOneLineAndKeepsNothing) {
    struct Case {
        const char* path;
        const char* body;
        bool failing;
    };
    // One address fails at the server; the other is answered properly, but with a body that is no
    // picture. Both must end the same way.
    const Case cases[] = {{"/down.png", "", true}, {"/page.png", "<html>not a picture</html>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.AnswerText("GET", c.path, c.body);
        if (c.failing) server.Fail(c.path);
    }
    // No address is stored, so the start-up fetch stays out of the way of the requests made below.
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SocialLogLines log;
        // -1 means no answer yet, 0 a refusal and 1 a success, which lets the wait tell a failure
        // from silence.
        int result = -1;
        manager->StartCoroutine(manager->requestAvatar(server.Url(c.path), [&](bool ok) { result = ok ? 1 : 0; }));
        ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return result >= 0; }));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error loading image: "), 1);
        EXPECT_EQ(Record()->avatarUrl, "");
        EXPECT_FALSE(profile_->avatarSocialSprite().has_value());
        EXPECT_FALSE(master::SaveLoadUtil::Exists(UserDataManager::kAvatarFacebookFile));
    }
    // A plain-text address is never fetched.
    int result = -1;
    // The same port and a path that does have an answer, so only the http scheme can be the reason
    // that no request is recorded.
    manager->StartCoroutine(manager->requestAvatar("http://127.0.0.1:" + std::to_string(server.port()) + "/me.png",
                                                   [&](bool ok) { result = ok ? 1 : 0; }));
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return result >= 0; }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(server.RequestsTo("/me.png").size(), 0u);
}

TEST(SocialProfileUpdateTest, ThePictureUpdateFrameCarriesOnlyTheAddressBesideTheUnsetValues) {
    SendRequestUser::UserInfoUpdate update;
    update.avatarUrl = "https://pics.example/me.png";
    // The text is compared whole, so the order of the members counts too. Unset numbers are
    // written with their markers, -2 for avatarId and -100 for resourceId, while the unset name is
    // left out.
    EXPECT_EQ(SendRequestUser::UpdateUserInfoFrame(update),
              R"({"user":{"action":"user_update_info","parameters":{"level":-1,"createdDate":-1,)"
              R"("areasCompleted":-1,"avatarId":-2,"frameId":-1,"nameId":-1,)"
              R"("avatarUrl":"https://pics.example/me.png","firstTryWins":-1,"resourceId":-100,"type":-1}}})");
    // The after-win update: the level and first-try wins, no text members.
    update = {};
    // The update was reset just before, so the address from the first frame cannot leak into this
    // one.
    update.level = 12;
    update.firstTryWins = 3;
    update.name = "Nia";
    // Zero differs from unset here: the unset -2 is written to the frame, while 0 drops the member
    // altogether.
    update.avatarId = 0;
    const std::string frame = SendRequestUser::UpdateUserInfoFrame(update);
    EXPECT_NE(frame.find(R"("parameters":{"level":12,"name":"Nia","createdDate":-1,)"), std::string::npos) << frame;
    EXPECT_EQ(frame.find("avatarId"), std::string::npos) << "a zero is left out";
    EXPECT_NE(frame.find(R"("firstTryWins":3)"), std::string::npos);
}

// Adds nothing of its own; the separate name groups the sign-in tests and gives them the same
// set-up and tear-down.
class SocialHelperTest : public SocialManagerTest {};

TEST_F(SocialHelperTest, TheSignInReportWaitsAndReachesTheLoginOnlyForAFailedState) {
    engine::GameObject* sdk = engine::GameObject::Create("SocialHelper");
    auto* helper = sdk->AddComponent<zentrik::sdk::SocialHelper>();
    auto* second = engine::GameObject::Create("Other", sdk->transform())->AddComponent<zentrik::sdk::SocialHelper>();
    // A second helper, even one on a child object, does not take over Instance.
    EXPECT_EQ(zentrik::sdk::SocialHelper::Instance.get(), helper) << "the first one made";
    EXPECT_NE(second, helper);
    Build([](UserData& r) { r.name = "Kept"; });

    struct Case {
        int state;
        bool reported;
    };
    // State 0 goes on to the third log line without answering, 1 and 2 stop silently after the
    // wait, and 7 reports a failure.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        helper->stateAuthent = c.state;
        SocialLogLines log;
        std::vector<std::string> results;
        manager->LoginSocial([&](int status, const std::string& id, const std::string& text) {
            results.push_back(std::to_string(status) + "|" + id + "|" + text);
        });
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "travok: social authentSocialDelay 1"), 1);
        // 50 frames are about 0.83 s, so the wait is still running; 20 more make about 1.17 s and
        // carry it past the second.
        Frames(50);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "travok: social authentSocialDelay 2"), 0) << "a second first";
        Frames(20);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "travok: social authentSocialDelay 2"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "travok: social authentSocialDelay 3"), c.state == 0 ? 1 : 0);
        // "0||" is status 0 with an empty id and an empty text. The list also shows that the
        // callback ran exactly once for state 7.
        EXPECT_EQ(results, c.reported ? std::vector<std::string>{"0||"} : std::vector<std::string>{});
    }
    EXPECT_EQ(Record()->name, "Kept") << "a failed sign-in adopts no name";

    SocialLogLines log;
    EXPECT_FALSE(helper->checkGamePlayInstalled());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "travok: checkGamePlayInstalled"), 1);
    // This object is not under root_, so TearDown would not remove it.
    engine::Object::DestroyImmediate(sdk);
}

TEST_F(SocialHelperTest, TheSocialNetworkLoginNeverAnswersAndAdoptsNoName) {
    Build([](UserData& r) { r.name = "Kept"; });
    int answers = 0;
    manager->LoginFacebook([&answers](int, const std::string&, const std::string&) { ++answers; });
    EXPECT_EQ(answers, 0) << "no helper in the scene: the login is not started";

    engine::GameObject* sdk = engine::GameObject::Create("FBHelper");
    auto* helper = sdk->AddComponent<zentrik::sdk::FBHelper>();
    EXPECT_EQ(zentrik::sdk::FBHelper::Instance.get(), helper);
    manager->LoginFacebook([&answers](int, const std::string&, const std::string&) { ++answers; });
    // Five seconds of frames, to show that no late answer follows.
    Frames(300);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Record()->name, "Kept");
    // The default of 0 lets a missing key pass as well as a stored zero.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(master::SocialManager::kKeyHasChangeName, 0), 0);
    engine::Object::DestroyImmediate(sdk);
}

} // namespace
