// The player's profile data: the repair at the first start and of older
// records, the timed frames and name styles with their two look files, the
// clamped look tables, generated names, one name kept in both records, the
// win and login reports to the real-time server, and pictures by address.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/ItemObjectContainerSO.h"
#include "core/PlayerData.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/DataUser.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/PngFile.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

namespace {

// Prepares saved records, look files and preferences, wakes a UserDataManager on them and checks
// both the live record and what was written back. Time comes from a clock the tests set, starting
// at this value, so expiry can be placed exactly. Make keeps the object inactive until its look
// tables are in place, and Store must therefore come before Make. Store and Stored clear the
// cached streams so that each load goes to the saved data. The last two tests add local servers
// for the real-time reports and for pictures, and put the default HTTP settings back at the end.
constexpr std::int64_t kProfileNow = 1'780'000'000'000;

// A missing file gives an empty string, so a comparison with the expected text fails cleanly where
// reading an empty optional would not.
std::string LookFileText(std::string_view file) {
    const auto bytes = master::SaveLoadUtil::LoadDataFS(file, false);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class UserDataManagerTest : public SandboxTest {
protected:
    UserDataManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The clock is set before the time component exists, so that the component starts from the
        // fixed moment.
        clock.Set(kProfileNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        avatars = Vornic::ItemObjectContainerSO::Load("Items/AvatarContainer");
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // table without checking it.
        ASSERT_NE(avatars, nullptr);
    }
    // The profile as the game scene makes it: tables set, then woken.
    UserDataManager* Make() {
        engine::GameObject* holder = engine::GameObject::Create("UserDataManager");
        // An inactive object does not wake its components. Without this the profile would wake
        // inside AddComponent, before the tables below were set.
        holder->SetActive(false);
        auto* profile = holder->AddComponent<UserDataManager>();
        // Passes a plain pointer; the fixture's avatars member keeps the table alive for the whole
        // test.
        profile->UseBuiltInTables(avatars.get());
        holder->SetActive(true);
        return profile;
    }
    void Store(const UserData& record) {
        master::SaveLoadUtil::SaveData(record, master::SaveFiles::kUserProfile, true, master::TypeSave::Encryption);
        master::SaveLoadUtil::ClearCachedStreams();
    }
    std::shared_ptr<UserData> Stored() {
        master::SaveLoadUtil::ClearCachedStreams();
        return master::SaveLoadUtil::LoadData<UserData>(master::SaveFiles::kUserProfile, true, master::TypeSave::Encryption);
    }

    std::shared_ptr<Vornic::ItemObjectContainerSO> avatars;
};

TEST_F(UserDataManagerTest, AFirstStartCompletesTheRecordAndWritesEmptyLookFiles) {
    // Set before Make, because the first start copies the current level into the record.
    DataManager::Level(4);
    UserDataManager* profile = Make();
    const UserData& record = *profile->GetDataUser();
    EXPECT_FALSE(record.name.empty());
    EXPECT_EQ(record.createdDate, kProfileNow);
    EXPECT_GE(record.avatarId, 0);
    // A new record draws from the first three avatars and frames only; the record without player
    // data further down draws from ten.
    EXPECT_LE(record.avatarId, 2);
    EXPECT_GE(record.frameId, 0);
    EXPECT_LE(record.frameId, 2);
    // The drawn frame is one without a time limit, so it is also noted as the one to return to
    // when a timed frame runs out.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_normal_frame_id", -1), record.frameId);
    EXPECT_EQ(record.nameId, 0);
    EXPECT_EQ(record.level, 4);
    const auto stored = Stored();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, record.name);
    EXPECT_EQ(LookFileText("user_frame_data.ddd"), R"({"data":[]})");
    // Both files are written at once, as an empty list, even though no timed look has been granted
    // yet.
    EXPECT_EQ(LookFileText("user_name_data.ddd"), R"({"data":[]})");
}

TEST_F(UserDataManagerTest, PlayerDataInTheRecordGivesTheAvatarAndLoginTimes) {
    UserData record;
    record.name = "Kept";
    record.level = 3;
    PlayerData player;
    player.avatarID = 7;
    player.lastTimeLogin = 111;
    player.firstTimeJoinGame = 99;
    // Stored in the record's map under this key; the repair at wake-up looks for it there.
    record.Set("playerData", player);
    Store(record);
    UserDataManager* profile = Make();
    EXPECT_EQ(profile->GetDataUser()->avatarId, 7);
    // The times are kept as decimal text, which holds 64-bit values that an integer preference
    // might not.
    EXPECT_EQ(engine::PlayerPrefs::GetString("first_time_join_game"), "99");
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_time_login"), "111");
    EXPECT_EQ(UserDataManager::LastTimeLogin(), 111);
    EXPECT_TRUE(Stored()->game_info.is_null()) << "the map is emptied before each save";
}

TEST_F(UserDataManagerTest, WithoutPlayerDataTheAvatarIsAnyOfTen) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        UserData record;
        record.name = "Kept";
        record.level = 3;
        // Fills the map with something other than playerData, so the repair runs but finds no
        // avatar to take over.
        record.Set("other", 1);
        // Saved afresh each round, since the previous round's repair has already written its
        // chosen avatar to the file.
        Store(record);
        UserDataManager* profile = Make();
        const int avatar = profile->GetDataUser()->avatarId;
        engine::Object::DestroyImmediate(profile->gameObject());
        EXPECT_GE(avatar, 0);
        EXPECT_LE(avatar, 9);
        seen.insert(avatar);
    }
    // Ten values are possible, so seeing four different ones in 40 draws is a loose demand that a
    // fixed or nearly fixed choice would still fail.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(UserDataManagerTest, AnExpiredTimedFrameFallsBackToTheLastUnlimitedOne) {
    // With 1 remembered, the expired frame 3 gives way to frame 1. With -1 there is nothing to go
    // back to, so the record keeps frame 3 despite the expiry.
    for (const int lastUnlimited : {1, -1}) {
        SCOPED_TRACE(lastUnlimited);
        UserData record;
        record.name = "Timed";
        record.level = 5;
        record.frameId = 3;
        Store(record);
        engine::PlayerPrefs::SetInt("last_normal_frame_id", lastUnlimited);
        // Item1 is the frame's id and Item2 the moment it expires, here one unit before the
        // clock's present value.
        const std::string looks = R"({"data":[{"Item1":3,"Item2":)" + std::to_string(kProfileNow - 1) + "}]}";
        master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(looks.data()), looks.size()),
                                         "user_frame_data.ddd", false);
        UserDataManager* profile = Make();
        EXPECT_EQ(profile->GetDataUser()->frameId, lastUnlimited >= 0 ? lastUnlimited : 3);
        engine::Object::DestroyImmediate(profile->gameObject());
    }
}

TEST_F(UserDataManagerTest, TimedLooksLastUntilTheirExpiryAndOutsideIdsAreIgnored) {
    UserDataManager* profile = Make();
    // An unlimited frame is chosen first, so that there is a remembered one to return to after the
    // timed frame.
    profile->ChangeFrame(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_normal_frame_id"), 1);
    profile->ActiveFrame(3, kProfileNow + 1000);
    EXPECT_EQ(profile->GetDataUser()->frameId, 3);
    EXPECT_EQ(LookFileText("user_frame_data.ddd"), R"({"data":[{"Item1":3,"Item2":)" + std::to_string(kProfileNow + 1000) + "}]}");
    EXPECT_TRUE(profile->CheckActiveFrame(UserDataManager::kCurrentLook));
    // The clock stands exactly on the expiry. The frame no longer counts as active, so it lasts up
    // to this moment but not through it.
    clock.Set(kProfileNow + 1000);
    EXPECT_FALSE(profile->CheckActiveFrame(UserDataManager::kCurrentLook));
    // The check is not a plain query: finding the current frame expired, it also puts frame 1 back
    // into the record.
    EXPECT_EQ(profile->GetDataUser()->frameId, 1);
    // Ids outside the table, or of the unlimited kind, change nothing.
    profile->ChangeFrame(40);
    // Frame 1 has no time limit, so granting it for a time is ignored; -2 lies below the table, as
    // 40 lies above it.
    profile->ActiveFrame(1, kProfileNow + 5000);
    profile->ActiveFrame(-2, kProfileNow + 5000);
    EXPECT_EQ(profile->GetDataUser()->frameId, 1);
    EXPECT_FALSE(profile->CheckActiveFrame(40));
    // Only frame 3 is of type 1, while -1 stands for no filter and gives all four.
    EXPECT_EQ(profile->GetFrameIdOfType(1), std::vector<int>{3});
    EXPECT_EQ(profile->GetFrameIdOfType(-1).size(), 4u);
    // Name styles alike.
    profile->ChangeNameType(2);
    profile->ActiveName(3, kProfileNow + 9000);
    EXPECT_EQ(profile->GetDataUser()->nameId, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_normal_name_id"), 2);
    clock.Set(kProfileNow + 9000);
    EXPECT_FALSE(profile->CheckActiveName(UserDataManager::kCurrentLook));
    EXPECT_EQ(profile->GetDataUser()->nameId, 2);
}

TEST_F(UserDataManagerTest, UnreadableLookFilesStartEmpty) {
    const std::string junk = "not json";
    // Both files get the same junk, since each is read by itself and must recover by itself.
    for (const char* file : {"user_frame_data.ddd", "user_name_data.ddd"})
        master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()),
                                         file, false);
    UserDataManager* profile = Make();
    EXPECT_TRUE(profile->userFrameData().data.empty());
    EXPECT_TRUE(profile->userNameData().data.empty());
}

TEST_F(UserDataManagerTest, LookTablesAreClampedAndAvatar9999IsTheDefaultPicture) {
    UserDataManager* profile = Make();
    ASSERT_GE(profile->numAvatar(), 3);
    EXPECT_EQ(profile->GetAvatar(-5).name, profile->GetAvatar(0).name);
    // Ids past the end give the last entry and negative ids the first, so an id from another
    // player's record cannot reach outside the table.
    EXPECT_EQ(profile->GetAvatar(100000).name, profile->GetAvatar(profile->numAvatar() - 1).name);
    // This id is beyond the table too, yet it is not clamped to the last avatar: it is tested for
    // before the clamp applies.
    EXPECT_EQ(profile->GetAvatar(UserDataManager::kAvatarUrlId).name, profile->avatarSO.defaultAvatar.name);
    ASSERT_GE(profile->numFrame(), 3);
    // Compares addresses: the result points at the table's own entry, so it is valid only as long
    // as the table is.
    EXPECT_EQ(profile->GetFrame(99), &profile->frameSO.Data.back().frame);
    EXPECT_EQ(profile->GetFrame(-1), &profile->frameSO.Data.front().frame);
    ASSERT_GE(profile->nameSO.Data.size(), 3u);
    EXPECT_EQ(profile->GetNameText(7), &profile->nameSO.Data.back().text);
    EXPECT_FALSE(profile->GetCacheAvatar("").has_value());
}

TEST_F(UserDataManagerTest, GeneratedNamesAreUserAndANumberOrABotName) {
    EXPECT_EQ(engine::Format("User#{0:0000}", 42), "User#0042");
    // Four digits at least, because smaller numbers are padded with zeros, and five for numbers
    // from 10000 on.
    const std::regex numbered(R"(User#([0-9]{4,5}))");
    int numberedNames = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string name = UserDataManager::GetNewUserName();
        ASSERT_FALSE(name.empty());
        std::smatch match;
        if (std::regex_match(name, match, numbered)) {
            ++numberedNames;
            EXPECT_LT(std::stoi(match[1].str()), 100000);
        }
    }
    // Names are drawn at random, so only the share is checked: of 400 names, more than 25% and
    // fewer than 65% must be numbered, which leaves room for chance but fails if either kind is
    // missing.
    EXPECT_GT(numberedNames, 100);
    EXPECT_LT(numberedNames, 260);
}

TEST_F(UserDataManagerTest, ARenameThroughEitherRecordRenamesBoth) {
    auto* users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
    // The other record is supplied before the profile wakes, so both sides exist when the first
    // rename comes.
    users->dataUser = std::make_shared<DataUser>();
    UserDataManager* profile = Make();
    profile->ChangeUserName("Social Name");
    EXPECT_EQ(users->GetDataUser()->name, "Social Name");
    // The rename runs the other way now. It must also end: each side tells the other, and neither
    // may send it back for ever.
    users->ChangeUserName("Popup Name");
    EXPECT_EQ(profile->GetDataUser()->name, "Popup Name");
    EXPECT_EQ(Stored()->name, "Popup Name");
    master::SaveLoadUtil::ClearCachedStreams();
    // Both saved files must agree, not just the records in memory, or the old name would return at
    // the next start.
    const auto server = master::SaveLoadUtil::LoadData<DataUser>(master::SaveFiles::kDataUser, true, master::TypeSave::Encryption);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->name, "Popup Name");
}

TEST_F(UserDataManagerTest, AWinReportsTheLevelAndFirstTryWinsALossNothingALoginTheLook) {
    testnet::LoopbackWssServer server;
    const engine::HttpClientSettings previous = engine::HttpClient::DefaultSettings();
    engine::HttpClientSettings trusted;
    trusted.caBundlePath = server.caBundlePath();
    // The trust has to be in place before the client connects to the local server.
    engine::HttpClient::SetDefaultSettings(trusted);
    auto* hub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    auto* client = hub->gameObject()->AddComponent<SocketHub>();
    client->address = server.Url(SocketHub::kPath);
    hub->SetSocket(client);
    ASSERT_NE(ServerHub::GetSendRequestServer<SendRequestUser>(), nullptr);
    DataManager::Level(9);
    UserDataManager* profile = Make();
    profile->GetDataUser()->playerUUID = "uuid-9";
    // Added before the login, so the same 3 is expected in the login's frame and in the win's.
    profile->AddFirstTryWins(3);

    // The login: the profile's look goes out after the login frame.
    hub->ConnectServer();
    // Two frames are expected: the login itself at index 0 and the player's look at index 1.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return server.Received().size() >= 2; }));
    const UserData& record = *profile->GetDataUser();
    SendRequestUser::UserInfoUpdate login;
    login.avatarId = record.avatarId;
    login.frameId = record.frameId;
    login.level = 9;
    login.name = record.name;
    login.firstTryWins = 3;
    login.avatarUrl = record.avatarUrl;
    login.nameId = record.nameId;
    EXPECT_EQ(server.Received()[1], SendRequestUser::UpdateUserInfoFrame(login));

    // The loss is raised before the win, so a frame sent for it would arrive as the third and
    // spoil both the count and the comparison below.
    GameEvent::OnFinishLevel.Raise(8, false, 0, EGameMode::Classic);
    GameEvent::OnFinishLevel.Raise(8, true, 0, EGameMode::Classic);
    SendRequestUser::UserInfoUpdate win;
    // The events name level 8 but the report says 9: it takes the player's current level from
    // DataManager, not the level just finished.
    win.level = 9;
    win.firstTryWins = 3;
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return server.Received().size() >= 3; }));
    // Ten more steps give an unwanted extra frame time to arrive before the count is checked.
    for (int i = 0; i < 10; ++i) engine_.Step();
    ASSERT_EQ(server.Received().size(), 3u) << "a loss sends nothing";
    EXPECT_EQ(server.Received()[2], SendRequestUser::UpdateUserInfoFrame(win));
    engine::HttpClient::SetDefaultSettings(previous);
}

TEST_F(UserDataManagerTest, PicturesByAddressComeOverHttpsAndAreCachedByPlayer) {
    testnet::RecordingHttpsServer server;
    server.AnswerText("GET", "/p.png", testnet::PngFile(8, 8));
    server.AnswerText("GET", "/text", "hello");
    server.Start();
    const engine::HttpClientSettings previous = testnet::TrustByDefault(server);
    UserDataManager* profile = Make();

    struct Case {
        std::string url;
        std::string uuid;
        bool picture;
    };
    // Dropping the first five characters removes "https" and leaves "://" with the rest, so this
    // is the same address with http in front.
    const std::string plain = "http" + server.Url("/p.png").substr(5);
    // A real picture, a reply that is no picture, a missing page and a plain http address; each
    // has its own player id, so that one cached picture cannot answer for another.
    for (const Case& c : {Case{server.Url("/p.png"), "u1", true}, Case{server.Url("/text"), "u2", false},
                          Case{server.Url("/missing"), "u3", false}, Case{plain, "u4", false}}) {
        SCOPED_TRACE(c.url);
        bool answered = false;
        std::optional<engine::Sprite> answer;
        profile->GetAvatarUrl(c.url, c.uuid, [&](std::optional<engine::Sprite> s) {
            answered = true;
            answer = std::move(s);
        });
        ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return answered; }));
        EXPECT_EQ(answer.has_value(), c.picture) << "own avatar is not 9999: a failure answers none";
        // Only a picture that could be read is cached, so a failed address is free to be tried
        // again later.
        EXPECT_EQ(profile->GetCacheAvatar(c.uuid).has_value(), c.picture);
    }
    EXPECT_TRUE(server.RequestsTo("/p.png").size() == 1u) << "the plain address is never asked";
    // The cached picture answers without a request; an empty address gives the default.
    bool again = false;
    // Same player and same address as the first case; the request count after it must stay at one.
    profile->GetAvatarUrl(server.Url("/p.png"), "u1", [&](std::optional<engine::Sprite> s) { again = s.has_value(); });
    engine_.RunFrames(2);
    EXPECT_TRUE(again);
    EXPECT_EQ(server.RequestsTo("/p.png").size(), 1u);
    std::optional<engine::Sprite> fallback;
    profile->GetAvatarUrl("", "", [&](std::optional<engine::Sprite> s) { fallback = std::move(s); });
    engine_.RunFrames(2);
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->name, profile->avatarSO.defaultAvatar.name);
    // A failure for a player whose own avatar is 9999 answers the default picture.
    profile->GetDataUser()->avatarId = UserDataManager::kAvatarUrlId;
    // Emptied first, or the default picture left from the previous check would pass for this
    // answer.
    fallback.reset();
    bool done = false;
    profile->GetAvatarUrl(server.Url("/missing"), "u9", [&](std::optional<engine::Sprite> s) {
        fallback = std::move(s);
        done = true;
    });
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return done; }));
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->name, profile->avatarSO.defaultAvatar.name);

    server.Stop();
    engine::HttpClient::SetDefaultSettings(previous);
}

} // namespace
