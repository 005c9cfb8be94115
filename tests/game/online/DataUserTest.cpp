/*
 * Checks the player record DataUser: the JSON it turns into, how a new identity is made, how typed
 * values go in and out of its game_info object, and how it passes through encrypted save files.
 * The save tests write with SaveLoadUtil::SaveData, read back with LoadData under the same flag
 * and type, and compare whole records as ordered JSON, where member order counts as well as
 * values. Later tests cover the fallbacks for missing device facts, the values taken from a race
 * entrant, the reduced copy kept for saving, and the ranking list, whose users are held through
 * pointers that may be null.
 */
#include "online/DataUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Random.h"
#include "events/DataUserWrapper.h"
#include "online/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/FIRhelper.h"
#include "tests/support/Sandbox.h"
#include "tests/support/json_keys.h"

using master::SaveFiles;
using master::SaveLoadUtil;
using master::TypeSave;

namespace {

// "User#" and 4 to 7 digits.
bool IsGeneratedName(const std::string& name) {
    // substr throws when its start lies past the end, so the start is capped at the length. A name
    // shorter than five characters gives an empty digits string and is rejected instead.
    const std::string digits = name.substr(std::min<std::size_t>(5, name.size()));
    // find_first_not_of gives npos when there is nothing but digits. "User#0042" passes with four
    // of them; "User#12a4" has the right length but fails on the letter.
    return name.starts_with("User#") && digits.size() >= 4 && digits.size() <= 7 &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

// "android_" and a lower-case version-4 GUID.
bool IsGeneratedId(const std::string& id) {
    // The prefix is tested first because substr(8) throws on a string of fewer than eight
    // characters; "android_" is exactly eight long.
    if (!id.starts_with("android_")) return false;
    const std::string guid = id.substr(8);
    if (guid.size() != 36) return false;
    // Offsets count from after the prefix. Dashes at 8, 13, 18 and 23 cut the 36 characters into
    // groups of 8, 4, 4, 4 and 12. The other places must hold a lower-case hex digit, so an
    // upper-case "A" fails.
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? guid[i] != '-' : std::string_view("0123456789abcdef").find(guid[i]) == std::string_view::npos) {
            return false;
        }
    }
    // Offset 14 opens the third group and holds the version digit. Offset 19 opens the fourth,
    // where the standard variant fixes the two top bits at 10, which leaves 8, 9, a or b.
    return guid[14] == '4' && std::string_view("89ab").find(guid[19]) != std::string_view::npos;
}

class DataUserTest : public SandboxTest {};

TEST_F(DataUserTest, ANewRecordWritesEveryMemberInDeclarationOrder) {
    // The ordered JSON type keeps members as they were inserted; the default type would sort them
    // by name and hide a change of order.
    const nlohmann::ordered_json j = DataUser{};
    EXPECT_EQ(JsonKeys(j), (std::vector<std::string>{
                           "player_uuid", "device_id", "social_id", "platform", "name", "country", "password",
                           "access_token", "gcm_id", "media_name", "media_type", "ver_app", "day_install",
                           "day_login", "section_login", "rank", "game_info", "playerUUID", "socialId", "appleId",
                           "googleId", "facebookId", "level", "createdDate", "guildId", "guildLogoId", "guildName",
                           "positionGuild", "firstTryWins", "helpMadeGuilds", "helpMades", "helpReceives",
                           "areasCompleted", "heartReceived", "avatarId", "avatarBG"}));
    // These four start at -1, not 0, so a setting that drops zeros still writes them. That is why
    // they are the whole of the request text below.
    EXPECT_EQ(j["media_type"], -1);
    EXPECT_EQ(j["positionGuild"], -1);
    EXPECT_EQ(j["avatarId"], -1);
    EXPECT_EQ(j["avatarBG"], -1);
    EXPECT_EQ(j["level"], 0);
    EXPECT_TRUE(j["game_info"].is_null());
    EXPECT_EQ(j["name"], "");
    // The request setting leaves out every empty, zero and null member.
    EXPECT_EQ(SaveLoadUtil::JsonSetting.SerializeObject(DataUser{}),
              R"({"media_type":-1,"positionGuild":-1,"avatarId":-1,"avatarBG":-1})");
}

TEST_F(DataUserTest, GenerateBaseInforGivesANewIdentity) {
    // A fixed seed makes whatever is drawn from the engine's random numbers repeat from run to
    // run.
    engine::Random::InitState(7);
    DataUser user;
    user.GenerateBaseInfor();
    EXPECT_TRUE(IsGeneratedId(user.player_uuid)) << user.player_uuid;
    EXPECT_TRUE(IsGeneratedName(user.name)) << user.name;
    EXPECT_EQ(user.platform, "ANDROID");

    // The second call must replace the id but spare the name, so the first id is kept for
    // comparison and the name becomes text that the generator's pattern excludes.
    const std::string firstId = user.player_uuid;
    user.name = "Rope Master";
    user.GenerateBaseInfor();
    EXPECT_NE(user.player_uuid, firstId);
    EXPECT_EQ(user.name, "Rope Master"); // a name is only made when there is none

    // A generated name may have four to seven digits, so a single draw says little about the
    // range. ASSERT stops at the first bad name and prints it.
    for (int i = 0; i < 200; ++i) {
        const std::string name = DataUser::getNewUserName();
        ASSERT_TRUE(IsGeneratedName(name)) << name;
    }
}

TEST_F(DataUserTest, SetCreatesGameInfoAndReplacesValues) {
    DataUser user;
    // The first Set turns the null game_info into an object. The second "level" changes the value
    // in place: the dump shows 13 still ahead of "booster_use_pvp", which was added before that
    // call.
    user.Set("level", 12);
    user.Set("booster_use_pvp", std::vector<int>{1, 3});
    user.Set("level", 13);
    user.Set("has_golden_name", true);
    EXPECT_EQ(user.game_info.dump(), R"({"level":13,"booster_use_pvp":[1,3],"has_golden_name":true})");
}

TEST_F(DataUserTest, ListsOfUsersKeepTheirOrder) {
    std::vector<DataUser> users(3);
    // The entries differ in a name, a plain field and a game_info value, so a swapped or lost
    // entry shows in the comparison.
    users[0].name = "first";
    users[1].name = "second";
    users[2].rank = 3;
    users[2].Set("type_player", 2);
    const std::string file = SaveFiles::EventUserFile("race-12");
    ASSERT_TRUE(SaveLoadUtil::SaveData(users, file, false, TypeSave::Encryption));
    // The flag and the save type repeat those of the SaveData call, so the file is read the way it
    // was written.
    const auto loaded = SaveLoadUtil::LoadData<std::vector<DataUser>>(file, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(nlohmann::ordered_json(*loaded), nlohmann::ordered_json(users));
    EXPECT_EQ(loaded->at(2).game_info["type_player"], 2);
}

TEST_F(DataUserTest, TheSharedUserFileCarriesCommonMembersToTheProfileRecord) {
    DataUser user;
    user.GenerateBaseInfor();
    user.country = "vn";
    user.level = 48;
    // The avatar has two homes, the avatarId field and "avatar_id" in game_info. Both are filled
    // because both are checked after the file is read as a UserData.
    user.avatarId = 5;
    user.Set("avatar_id", 5);
    ASSERT_TRUE(SaveLoadUtil::SaveData(user, SaveFiles::kDataUser, true, TypeSave::Encryption));

    const auto again = SaveLoadUtil::LoadData<DataUser>(SaveFiles::kDataUser, true, TypeSave::Encryption);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(nlohmann::ordered_json(*again), nlohmann::ordered_json(user));

    // The profile manager reads the same file: members of the same name carry over.
    const auto profile = SaveLoadUtil::LoadData<UserData>(SaveFiles::kDataUser, true, TypeSave::Encryption);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->player_uuid, user.player_uuid);
    EXPECT_EQ(profile->name, user.name);
    EXPECT_EQ(profile->country, "vn");
    EXPECT_EQ(profile->level, 48);
    EXPECT_EQ(profile->avatarId, 5);
    EXPECT_EQ(profile->frameId, -1); // not in the file: the constructor's value
    EXPECT_EQ(profile->game_info["avatar_id"], 5);

    // And the other way round.
    UserData written;
    // DataUser has no avatarUrl member, so this record holds something the type loaded next has no
    // place for. The load must still succeed and deliver the name.
    written.name = "Profile";
    written.avatarUrl = "https://example.invalid/a.png";
    ASSERT_TRUE(SaveLoadUtil::SaveData(written, SaveFiles::kDataUser, true, TypeSave::Encryption));
    const auto server = SaveLoadUtil::LoadData<DataUser>(SaveFiles::kDataUser, true, TypeSave::Encryption);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->name, "Profile");
    EXPECT_EQ(server->positionGuild, -1);
    EXPECT_EQ(server->avatarId, -1);
    EXPECT_TRUE(server->game_info.is_null());
}

} // namespace

namespace {

class DataUserBaseInforTest : public SandboxTest {};

TEST_F(DataUserBaseInforTest, WithoutDeviceFactsTheRecordFallsBackToDefaults) {
    DataUser user;
    // An empty country is what CheckBaseInfor replaces with "default"; the next test shows that a
    // country already set stays.
    user.country = "";
    user.CheckBaseInfor();
    EXPECT_EQ(user.country, "default");
    EXPECT_EQ(user.ver_app, 5);
    EXPECT_EQ(user.gcm_id, "");
    EXPECT_EQ(user.device_id, engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(DataUserBaseInforTest, KeepsAKnownCountryAndTakesThePushToken) {
    // CheckBaseInfor gets the push token through the static FIRhelper::Instance, so the component
    // is put there by hand before the call.
    auto* analytics = engine::GameObject::Create("FIRhelper")->AddComponent<zentrik::sdk::FIRhelper>();
    zentrik::sdk::FIRhelper::Instance = analytics;
    analytics->gcm_id = "token-123";
    DataUser user;
    user.country = "fr";
    user.CheckBaseInfor();
    EXPECT_EQ(user.country, "fr");
    EXPECT_EQ(user.gcm_id, "token-123");
    // Instance is static and would carry over to later tests in the same process, including one
    // that expects an empty gcm_id.
    zentrik::sdk::FIRhelper::Instance.reset();
}

} // namespace

namespace {

class DataUserValuesTest : public SandboxTest {};

TEST_F(DataUserValuesTest, GetGivesTheStoredTypeOrTheZeroValue) {
    DataUser user;
    EXPECT_EQ(user.Get<std::int32_t>("level"), 0) << "no game_info yet";
    EXPECT_TRUE(user.game_info.is_null()) << "a read creates nothing";
    // AvatarID chooses its source by whether game_info exists, not by whether the key is there.
    // The result is therefore -1 here from the field, 0 once a game_info without "avatar_id" is
    // parsed, and at the end 3 from game_info although the field says 8.
    EXPECT_EQ(user.AvatarID(), -1) << "without game_info the field answers";

    user.game_info = nlohmann::ordered_json::parse(
        R"({"level":42,"null_value":null,"text":"not a number","time_login_new_day":1780308000000,)"
        R"("booster_use_pvp":[2,5],"has_golden_name":true,"type_player":1,"as_text":"17"})");
    EXPECT_EQ(user.Get<std::int32_t>("level"), 42);
    // This value is far beyond the 32-bit maximum of 2147483647, so it comes back whole only
    // through a 64-bit type.
    EXPECT_EQ(user.Get<std::int64_t>("time_login_new_day"), 1780308000000);
    EXPECT_EQ(user.Get<std::vector<std::int32_t>>("booster_use_pvp"), (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(user.Get<bool>("has_golden_name"));
    EXPECT_EQ(user.Get<std::uint8_t>("type_player"), 1);
    EXPECT_EQ(user.Get<std::int32_t>("as_text"), 17) << "a text is read as the JSON it spells";
    // Missing, null and mistyped values give the zero value, never an exception.
    EXPECT_EQ(user.Get<std::int32_t>("missing"), 0);
    EXPECT_EQ(user.Get<std::int32_t>("null_value"), 0);
    EXPECT_EQ(user.Get<std::int32_t>("text"), 0);
    // Mistyped values are not bent to fit: the number 42 does not become a list of one, and a list
    // does not count as true because it has entries.
    EXPECT_EQ(user.Get<std::vector<std::int32_t>>("level"), std::vector<std::int32_t>{});
    EXPECT_FALSE(user.Get<bool>("booster_use_pvp"));
    EXPECT_EQ(user.AvatarID(), 0) << "with game_info, its avatar_id answers (none: 0)";
    user.avatarId = 8;
    user.Set("avatar_id", 3);
    EXPECT_EQ(user.AvatarID(), 3);
}

TEST_F(DataUserValuesTest, SetDataUserTakesTheRaceEntrant) {
    DataUser user;
    user.rank = 9;
    // A null entrant changes nothing. The lambda builds a new record with rank 9, so the
    // comparison covers the other members too, not just the rank.
    user.SetDataUser(nullptr);
    EXPECT_EQ(nlohmann::ordered_json(user), nlohmann::ordered_json([] {
                  DataUser u;
                  u.rank = 9;
                  return u;
              }()));
    // The checks below show where the values land: 77 is the level, 4 the avatar and 1 the player
    // type.
    const DataUserWrapper entrant{"xyz_1", "Mia", "fr", 77, 4, 1};
    user.SetDataUser(&entrant);
    EXPECT_EQ(user.player_uuid, "xyz_1");
    EXPECT_EQ(user.name, "Mia");
    EXPECT_EQ(user.country, "fr");
    EXPECT_EQ(user.level, 77);
    EXPECT_EQ(user.avatarId, 4);
    // The avatar is written to game_info as well as to the field, so AvatarID gives 4 from either
    // source. The player type has no field of its own and lives in game_info.
    EXPECT_EQ(user.game_info.dump(), R"({"type_player":1,"avatar_id":4})");
    EXPECT_EQ(user.rank, 9);
}

TEST_F(DataUserValuesTest, GetInforSaveKeepsOnlyTheIdentityAndLoginFields) {
    DataUser user;
    user.GenerateBaseInfor();
    // The values differ from the defaults, so a field the copy drops cannot match by accident.
    // Country, password, level, rank and game_info are filled too, to show that they stay behind.
    user.device_id = "dev";
    user.social_id = "soc";
    user.country = "vn";
    user.password = "secret";
    user.access_token = "tok";
    user.gcm_id = "gcm";
    user.media_name = "media";
    user.media_type = 2;
    user.ver_app = 5;
    user.day_install = 3;
    user.day_login = 4;
    user.section_login = 6;
    user.level = 30;
    user.rank = 7;
    user.Set("level", 30);
    const std::shared_ptr<DataUser> saved = user.GetInforSave();
    ASSERT_NE(saved, nullptr);
    // Starting from a new record leaves country, password, level, rank and game_info at their
    // defaults. If GetInforSave began to copy one of them, the comparison would fail.
    DataUser expected;
    expected.player_uuid = user.player_uuid;
    expected.device_id = "dev";
    expected.social_id = "soc";
    expected.platform = "ANDROID";
    expected.name = user.name;
    expected.access_token = "tok";
    expected.gcm_id = "gcm";
    expected.media_name = "media";
    expected.media_type = 2;
    expected.ver_app = 5;
    expected.day_install = 3;
    expected.day_login = 4;
    expected.section_login = 6;
    EXPECT_EQ(nlohmann::ordered_json(*saved), nlohmann::ordered_json(expected));
}

TEST_F(DataUserValuesTest, TheRankingListReadsBackWithItsAbsentEntries) {
    DataRankingGlobal ranking;
    ranking.top_100.push_back(std::make_shared<DataUser>());
    ranking.top_100.back()->name = "Top";
    const nlohmann::ordered_json j = ranking;
    // An absent player_rank is written as JSON null and reads back as a null pointer, not as an
    // empty user.
    EXPECT_TRUE(j["player_rank"].is_null());
    const DataRankingGlobal back = j.get<DataRankingGlobal>();
    ASSERT_EQ(back.top_100.size(), 1u);
    EXPECT_EQ(back.top_100[0]->name, "Top");
    EXPECT_EQ(back.player_rank, nullptr);
    // A list of the wrong type throws out of the conversion, unlike DataUser::Get, which answers a
    // mistyped value with zero. The cast to void marks the result as deliberately unused.
    EXPECT_ANY_THROW((void)nlohmann::ordered_json::parse(R"({"top_100":5})").get<DataRankingGlobal>());
}

} // namespace
