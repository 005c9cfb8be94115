// The profile record and the game record: every member under its JSON name
// in declaration order, a round trip through the enciphered file, a file of
// an earlier build without the newer members, and the free-form maps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataGame.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/UserFrameData.h"
#include "core/UserNameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/UserData.h"
#include "tests/support/Sandbox.h"
#include "tests/support/json_keys.h"

using master::SaveFiles;
using master::SaveLoadUtil;
using master::TypeSave;

namespace {

// Adds no state to SandboxTest: each case builds its own records. The two cases that use a file
// save kUserProfile themselves before loading it, with the same flag and the same Encryption mode,
// so neither depends on what another case left behind.
class UserProfileRecordTest : public SandboxTest {};

TEST_F(UserProfileRecordTest, ANewProfileWritesEveryMemberInDeclarationOrder) {
    // The record converts implicitly to ordered_json, which keeps keys in the order they were
    // written. The plain json type of the library sorts its keys, and the order check below would
    // then prove nothing.
    const nlohmann::ordered_json j = UserData{};
    // The comparison is exact in names, order and number, so a member that is added, moved or
    // renamed in UserData has to be changed here too. Near twins such as ver_app and verapp, or
    // helpReceives and helpsReceived, are separate keys.
    EXPECT_EQ(JsonKeys(j), (std::vector<std::string>{
                           "player_uuid", "device_id", "social_id", "platform", "name", "country", "password",
                           "access_token", "gcm_id", "media_name", "media_type", "ver_app", "day_install",
                           "day_login", "lastWeekLogin", "lastMonthLogin", "lastMonthLoginCount", "lastDayLogin",
                           "section_login", "verapp", "playerUUID", "userID", "appleId", "googleId", "facebookId",
                           "level", "createdDate", "guildId", "guildLogoId", "guildName", "countryName",
                           "countryCode", "positionGuild", "firstTryWins", "helpMadeGuilds", "helpMades",
                           "helpReceives", "areasCompleted", "helpsReceived", "avatarId", "frameId", "nameId",
                           "avatarUrl", "addFriendAble", "game_info"}));
    // These members start at -1 while the counters below start at 0. Since j is const, operator[]
    // cannot add a key and needs it to be present.
    for (const char* minusOne : {"media_type", "positionGuild", "avatarId", "frameId"}) EXPECT_EQ(j[minusOne], -1);
    EXPECT_EQ(j["lastMonthLoginCount"], 0);
    EXPECT_EQ(j["createdDate"], 0);
    EXPECT_EQ(j["addFriendAble"], false);
    EXPECT_EQ(j["guildId"], "");
    // The key is written even when there is no map. Null here means not yet created, which is a
    // different state from an empty object.
    EXPECT_TRUE(j["game_info"].is_null());
}

TEST_F(UserProfileRecordTest, AProfileComesBackFromItsFileAsItWasWritten) {
    UserData profile;
    profile.player_uuid = "android_1";
    profile.device_id = "device-7";
    profile.social_id = "social-3";
    profile.platform = "ANDROID";
    profile.media_type = 2;
    profile.lastWeekLogin = 3;
    profile.lastMonthLogin = 9;
    profile.lastMonthLoginCount = 14;
    profile.lastDayLogin = 20260601;
    profile.verapp = 5;
    // Needs 64 bits, as a signed 32-bit value ends at 2147483647. The odd last digits 123 would
    // show any rounding on the way through the file.
    profile.createdDate = 1'780'308'000'123;
    profile.guildId = "guild-42";
    profile.guildLogoId = 4;
    profile.guildName = "Knotters";
    profile.countryName = "France";
    profile.countryCode = "FR";
    profile.positionGuild = 1;
    profile.helpMadeGuilds = 6;
    profile.helpsReceived = 8;
    profile.areasCompleted = 2;
    profile.addFriendAble = true;
    // This is the first Set on a record whose game_info is still null, so it also covers the
    // creation of the map.
    profile.Set("booster_use_pvp", std::vector<int>{0, 2});
    ASSERT_TRUE(SaveLoadUtil::SaveData(profile, SaveFiles::kUserProfile, false, TypeSave::Encryption));

    const auto loaded = SaveLoadUtil::LoadData<UserData>(SaveFiles::kUserProfile, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    // Comparing the JSON forms covers the members left at their defaults as well as those set
    // above, and needs no equality operator on UserData.
    EXPECT_EQ(nlohmann::ordered_json(*loaded), nlohmann::ordered_json(profile));
    EXPECT_EQ(loaded->Get<std::vector<int>>("booster_use_pvp"), (std::vector<int>{0, 2}));
}

TEST_F(UserProfileRecordTest, AProfileOfAnEarlierBuildLoadsWithTheNewerMembersAtTheirDefaults) {
    // The profile as earlier builds wrote it: fewer members, another order.
    const nlohmann::ordered_json old = nlohmann::ordered_json::parse(R"({
        "player_uuid": "android_old", "userID": "u-1", "name": "Old Timer", "country": "vn", "countryCode": "VN",
        "access_token": "t", "playerUUID": "p", "googleId": "g", "appleId": null, "facebookId": "f",
        "avatarId": 4, "avatarUrl": "", "frameId": 2, "nameId": 1, "level": 33, "createdDate": 1700000000000,
        "day_install": 12, "day_login": 30, "section_login": 41, "firstTryWins": 7,
        "game_info": {"playerData": {"avatarID": 1}}})");
    // Raw JSON is saved instead of a UserData, because a UserData would write its full member list
    // and the file would no longer lack the newer keys.
    ASSERT_TRUE(SaveLoadUtil::SaveData(old, SaveFiles::kUserProfile, false, TypeSave::Encryption));

    const auto loaded = SaveLoadUtil::LoadData<UserData>(SaveFiles::kUserProfile, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Old Timer");
    EXPECT_EQ(loaded->level, 33);
    EXPECT_EQ(loaded->avatarId, 4);
    EXPECT_EQ(loaded->frameId, 2);
    EXPECT_EQ(loaded->firstTryWins, 7);
    // The file holds null for this member, and a null text reads as an empty one instead of
    // failing the load.
    EXPECT_EQ(loaded->appleId, "");
    EXPECT_EQ(loaded->game_info["playerData"]["avatarID"], 1);
    // Members the old file lacks keep the values of a new record.
    EXPECT_EQ(loaded->media_type, -1);
    // A key missing from the file leaves the member as a new record has it, so this reads -1 and
    // not 0.
    EXPECT_EQ(loaded->positionGuild, -1);
    EXPECT_EQ(loaded->lastMonthLoginCount, 0);
    EXPECT_EQ(loaded->guildName, "");
    EXPECT_FALSE(loaded->addFriendAble);
}

TEST_F(UserProfileRecordTest, GameInfoValuesAreReadBackAsTheKindAskedFor) {
    UserData profile;
    // Has to come before the first Set: it covers a read while game_info is still null, which
    // gives the default of the type asked for.
    EXPECT_EQ(profile.Get<int>("absent"), 0) << "no map yet";
    profile.Set("count", 5);
    profile.Set("spelled", std::string("7"));
    profile.Set("name", std::string("Knot"));
    // Put straight into the map, to have a key that is present with a null value. It reads as 0,
    // just like a key that is absent.
    profile.game_info["nothing"] = nullptr;
    EXPECT_EQ(profile.Get<int>("count"), 5);
    EXPECT_EQ(profile.Get<int>("spelled"), 7) << "a stored text is read as the JSON it spells";
    EXPECT_EQ(profile.Get<std::string>("name"), "Knot");
    EXPECT_EQ(profile.Get<int>("absent"), 0);
    EXPECT_EQ(profile.Get<int>("nothing"), 0);

    // Opened only after the reads above, so the single error counted belongs to the next read.
    // "Knot" spells no number, unlike the stored text "7".
    engine::LogCapture log;
    EXPECT_EQ(profile.Get<int>("name"), 0) << "a value of another kind reads as the default";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"name\""));
}

TEST_F(UserProfileRecordTest, NewNamesIdsAndTheCountryOfTheDevice) {
    engine::Random::InitState(3);
    EXPECT_TRUE(UserData::getNewUserName().starts_with("User#"));
    const std::string id = UserData::getNewUserId();
    EXPECT_TRUE(id.starts_with("android_"));
    // The prefix has 8 characters, so the id must have 44. What follows the prefix is checked for
    // length only, and a second call must give a different id.
    EXPECT_EQ(id.size(), std::string("android_").size() + 36);
    EXPECT_NE(UserData::getNewUserId(), id);

    UserData profile;
    profile.checkCountry();
    EXPECT_EQ(profile.country, "default") << "no device facts in this test";
    // A country that is already set is kept: the second call must not turn "fr" into "default".
    profile.country = "fr";
    profile.checkCountry();
    EXPECT_EQ(profile.country, "fr");
}

TEST_F(UserProfileRecordTest, AGameRecordWritesItsMembersInOrderWithTheNamesAndFramesAsPairs) {
    engine::Random::InitState(11);
    DataGame game;
    // A new game record already owns a player record and an empty map, whereas the game_info of a
    // new UserData is null.
    ASSERT_NE(game.playerData, nullptr);
    EXPECT_TRUE(game.data.is_object() && game.data.empty());
    EXPECT_EQ(JsonKeys(nlohmann::ordered_json(game)),
              (std::vector<std::string>{"playerData", "type_player", "isFirstShowChangeName", "LastTimeLogin",
                                        "FirstTimeJoinGame", "lastNormalFrameId", "lastNormalNameId",
                                        "userFrameData", "userNameData", "HasChangeName",
                                        "listSpecialEventPlayed", "data"}));

    game.type_player = 2;
    game.LastTimeLogin = 1'780'308'000'000;
    game.userNameData = std::make_shared<UserNameData>();
    game.userNameData->data = {{3, 1'780'000'000'000}, {5, 1'780'000'100'000}};
    game.userFrameData = std::make_shared<UserFrameData>();
    game.userFrameData->data = {{1, 42}};
    game.listSpecialEventPlayed = "Halloween";
    game.Set("stars", 9);
    const nlohmann::ordered_json j = game;
    // dump() without an indent gives compact text, so this pins the layout exactly: the pair {3,
    // 1780000000000} becomes Item1 and Item2, inside a "data" array.
    EXPECT_EQ(j["userNameData"].dump(),
              R"({"data":[{"Item1":3,"Item2":1780000000000},{"Item1":5,"Item2":1780000100000}]})");
    EXPECT_EQ(j["userFrameData"]["data"][0]["Item1"], 1);

    const DataGame back = j.get<DataGame>();
    EXPECT_EQ(nlohmann::ordered_json(back), j);
    EXPECT_EQ(back.Get<int>("stars"), 9);
    ASSERT_NE(back.userNameData, nullptr);
    EXPECT_EQ(back.userNameData->data[1], (ItemTimePair{5, 1'780'000'100'000}));

    // Records written as null stay absent.
    const DataGame empty = nlohmann::ordered_json::parse(R"({"playerData": null, "userNameData": null})").get<DataGame>();
    // An explicit null beats the default: a new DataGame has a player record, yet this one ends up
    // without it.
    EXPECT_EQ(empty.playerData, nullptr);
    EXPECT_EQ(empty.userNameData, nullptr);
}

TEST_F(UserProfileRecordTest, TheGameRecordsAvatarLivesInItsPlayerRecord) {
    DataGame game;
    game.set_avatar_id(7);
    EXPECT_EQ(game.playerData->avatarID, 7);
    EXPECT_EQ(game.avatar_id(), 7);

    // Without a player record there is no stored avatar, so avatar_id() gives a number from 0 up
    // to but not including kRandomAvatarCount. Fifty reads sample that range.
    game.playerData.reset();
    for (int i = 0; i < 50; ++i) {
        const int drawn = game.avatar_id();
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, DataGame::kRandomAvatarCount);
    }
    EXPECT_EQ(game.playerData, nullptr) << "reading makes no record";
    // Unlike the read, the write creates the missing player record, and later reads return the
    // stored 4.
    game.set_avatar_id(4);
    ASSERT_NE(game.playerData, nullptr);
    EXPECT_EQ(game.avatar_id(), 4);
}

} // namespace
