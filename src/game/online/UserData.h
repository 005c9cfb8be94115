#pragma once
// The player's profile record of the online services: identity, device and
// login facts, guild, helps and avatar, with a free-form map game_info. Its
// JSON form has the members in declaration order under these names. It is
// kept enciphered in its own file, "user_profile.ssv"; builds that kept it in
// "data_user.ssv" next to the identity record (DataUser) hand it over once
// (SaveFileMigration). A new record has no avatar, no frame, no media type
// and no guild position (-1).

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "core/JsonMap.h"

class UserData {
public:
    std::string player_uuid;
    std::string device_id;
    std::string social_id;
    std::string platform;
    std::string name;
    std::string country;
    std::string password;
    std::string access_token;
    std::string gcm_id;
    std::string media_name;
    std::int32_t media_type = -1;
    std::int32_t ver_app = 0;
    std::int32_t day_install = 0;
    std::int32_t day_login = 0;
    std::int32_t lastWeekLogin = 0;
    std::int32_t lastMonthLogin = 0;
    std::int32_t lastMonthLoginCount = 0;
    std::int32_t lastDayLogin = 0;
    std::int32_t section_login = 0;
    std::int32_t verapp = 0;
    std::string playerUUID;
    std::string userID;
    std::string appleId;
    std::string googleId;
    std::string facebookId;
    std::int32_t level = 0;
    // Unix ms.
    std::int64_t createdDate = 0;
    std::string guildId;
    std::int32_t guildLogoId = 0;
    std::string guildName;
    std::string countryName;
    std::string countryCode;
    std::int32_t positionGuild = -1;
    std::int32_t firstTryWins = 0;
    std::int32_t helpMadeGuilds = 0;
    std::int32_t helpMades = 0;
    std::int32_t helpReceives = 0;
    std::int32_t areasCompleted = 0;
    std::int32_t helpsReceived = 0;
    std::int32_t avatarId = -1;
    std::int32_t frameId = -1;
    std::int32_t nameId = 0;
    // The picture of avatar id 9999.
    std::string avatarUrl;
    bool addFriendAble = false;
    // Values by key; null until the first Set.
    nlohmann::ordered_json game_info;

    // Stores the value under the key in game_info (made when missing).
    template <typename T>
    void Set(const std::string& key, const T& value) {
        JsonMap::Set(game_info, key, value);
    }
    // The value under the key as a T (a stored text is read as the JSON it
    // spells); T's default when the key is absent or null.
    template <typename T>
    T Get(const std::string& key) const {
        return JsonMap::Get<T>(game_info, key);
    }

    // An empty or "default" country becomes the device's country (or
    // "default" when the device reports none).
    void checkCountry();
    // "User#" and a random number from 0 to 9,999,999, at least four digits.
    static std::string getNewUserName();
    // "android_" and a new random GUID.
    static std::string getNewUserId();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserData& u) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "player_uuid", u.player_uuid);
    JsonFields::Write(j, "device_id", u.device_id);
    JsonFields::Write(j, "social_id", u.social_id);
    JsonFields::Write(j, "platform", u.platform);
    JsonFields::Write(j, "name", u.name);
    JsonFields::Write(j, "country", u.country);
    JsonFields::Write(j, "password", u.password);
    JsonFields::Write(j, "access_token", u.access_token);
    JsonFields::Write(j, "gcm_id", u.gcm_id);
    JsonFields::Write(j, "media_name", u.media_name);
    JsonFields::Write(j, "media_type", u.media_type);
    JsonFields::Write(j, "ver_app", u.ver_app);
    JsonFields::Write(j, "day_install", u.day_install);
    JsonFields::Write(j, "day_login", u.day_login);
    JsonFields::Write(j, "lastWeekLogin", u.lastWeekLogin);
    JsonFields::Write(j, "lastMonthLogin", u.lastMonthLogin);
    JsonFields::Write(j, "lastMonthLoginCount", u.lastMonthLoginCount);
    JsonFields::Write(j, "lastDayLogin", u.lastDayLogin);
    JsonFields::Write(j, "section_login", u.section_login);
    JsonFields::Write(j, "verapp", u.verapp);
    JsonFields::Write(j, "playerUUID", u.playerUUID);
    JsonFields::Write(j, "userID", u.userID);
    JsonFields::Write(j, "appleId", u.appleId);
    JsonFields::Write(j, "googleId", u.googleId);
    JsonFields::Write(j, "facebookId", u.facebookId);
    JsonFields::Write(j, "level", u.level);
    JsonFields::Write(j, "createdDate", u.createdDate);
    JsonFields::Write(j, "guildId", u.guildId);
    JsonFields::Write(j, "guildLogoId", u.guildLogoId);
    JsonFields::Write(j, "guildName", u.guildName);
    JsonFields::Write(j, "countryName", u.countryName);
    JsonFields::Write(j, "countryCode", u.countryCode);
    JsonFields::Write(j, "positionGuild", u.positionGuild);
    JsonFields::Write(j, "firstTryWins", u.firstTryWins);
    JsonFields::Write(j, "helpMadeGuilds", u.helpMadeGuilds);
    JsonFields::Write(j, "helpMades", u.helpMades);
    JsonFields::Write(j, "helpReceives", u.helpReceives);
    JsonFields::Write(j, "areasCompleted", u.areasCompleted);
    JsonFields::Write(j, "helpsReceived", u.helpsReceived);
    JsonFields::Write(j, "avatarId", u.avatarId);
    JsonFields::Write(j, "frameId", u.frameId);
    JsonFields::Write(j, "nameId", u.nameId);
    JsonFields::Write(j, "avatarUrl", u.avatarUrl);
    JsonFields::Write(j, "addFriendAble", u.addFriendAble);
    j["game_info"] = BasicJsonType(u.game_info);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, UserData& u) {
    JsonFields::ExpectObject(j, "UserData");
    JsonFields::Read(j, "player_uuid", u.player_uuid);
    JsonFields::Read(j, "device_id", u.device_id);
    JsonFields::Read(j, "social_id", u.social_id);
    JsonFields::Read(j, "platform", u.platform);
    JsonFields::Read(j, "name", u.name);
    JsonFields::Read(j, "country", u.country);
    JsonFields::Read(j, "password", u.password);
    JsonFields::Read(j, "access_token", u.access_token);
    JsonFields::Read(j, "gcm_id", u.gcm_id);
    JsonFields::Read(j, "media_name", u.media_name);
    JsonFields::Read(j, "media_type", u.media_type);
    JsonFields::Read(j, "ver_app", u.ver_app);
    JsonFields::Read(j, "day_install", u.day_install);
    JsonFields::Read(j, "day_login", u.day_login);
    JsonFields::Read(j, "lastWeekLogin", u.lastWeekLogin);
    JsonFields::Read(j, "lastMonthLogin", u.lastMonthLogin);
    JsonFields::Read(j, "lastMonthLoginCount", u.lastMonthLoginCount);
    JsonFields::Read(j, "lastDayLogin", u.lastDayLogin);
    JsonFields::Read(j, "section_login", u.section_login);
    JsonFields::Read(j, "verapp", u.verapp);
    JsonFields::Read(j, "playerUUID", u.playerUUID);
    JsonFields::Read(j, "userID", u.userID);
    JsonFields::Read(j, "appleId", u.appleId);
    JsonFields::Read(j, "googleId", u.googleId);
    JsonFields::Read(j, "facebookId", u.facebookId);
    JsonFields::Read(j, "level", u.level);
    JsonFields::Read(j, "createdDate", u.createdDate);
    JsonFields::Read(j, "guildId", u.guildId);
    JsonFields::Read(j, "guildLogoId", u.guildLogoId);
    JsonFields::Read(j, "guildName", u.guildName);
    JsonFields::Read(j, "countryName", u.countryName);
    JsonFields::Read(j, "countryCode", u.countryCode);
    JsonFields::Read(j, "positionGuild", u.positionGuild);
    JsonFields::Read(j, "firstTryWins", u.firstTryWins);
    JsonFields::Read(j, "helpMadeGuilds", u.helpMadeGuilds);
    JsonFields::Read(j, "helpMades", u.helpMades);
    JsonFields::Read(j, "helpReceives", u.helpReceives);
    JsonFields::Read(j, "areasCompleted", u.areasCompleted);
    JsonFields::Read(j, "helpsReceived", u.helpsReceived);
    JsonFields::Read(j, "avatarId", u.avatarId);
    JsonFields::Read(j, "frameId", u.frameId);
    JsonFields::Read(j, "nameId", u.nameId);
    JsonFields::Read(j, "avatarUrl", u.avatarUrl);
    JsonFields::Read(j, "addFriendAble", u.addFriendAble);
    if (auto it = j.find("game_info"); it != j.end()) u.game_info = nlohmann::ordered_json(*it);
}
