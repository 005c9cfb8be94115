#pragma once
// The player's profile record, kept enciphered in "data_user.ssv" (the same
// file as the server-facing DataUser; the records share most member names, so
// whichever was written last is what the other reads). A new record has no
// avatar and no frame (-1).

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"

class UserData {
public:
    std::string player_uuid;
    std::string userID;
    std::string name;
    std::string country;
    std::string countryCode;
    std::string access_token;
    std::string playerUUID;
    std::string googleId;
    std::string appleId;
    std::string facebookId;
    std::int32_t avatarId = -1;
    std::string avatarUrl; // the picture of avatar id 9999
    std::int32_t frameId = -1;
    std::int32_t nameId = 0;
    std::int32_t level = 0;
    std::int64_t createdDate = 0;
    std::int32_t day_install = 0;
    std::int32_t day_login = 0;
    std::int32_t section_login = 0;
    std::int32_t firstTryWins = 0;
    // Values another owner of the file left (the player's game record under
    // "playerData"); null when there are none.
    nlohmann::ordered_json game_info;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserData& u) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "player_uuid", u.player_uuid);
    JsonFields::Write(j, "userID", u.userID);
    JsonFields::Write(j, "name", u.name);
    JsonFields::Write(j, "country", u.country);
    JsonFields::Write(j, "countryCode", u.countryCode);
    JsonFields::Write(j, "access_token", u.access_token);
    JsonFields::Write(j, "playerUUID", u.playerUUID);
    JsonFields::Write(j, "googleId", u.googleId);
    JsonFields::Write(j, "appleId", u.appleId);
    JsonFields::Write(j, "facebookId", u.facebookId);
    JsonFields::Write(j, "avatarId", u.avatarId);
    JsonFields::Write(j, "avatarUrl", u.avatarUrl);
    JsonFields::Write(j, "frameId", u.frameId);
    JsonFields::Write(j, "nameId", u.nameId);
    JsonFields::Write(j, "level", u.level);
    JsonFields::Write(j, "createdDate", u.createdDate);
    JsonFields::Write(j, "day_install", u.day_install);
    JsonFields::Write(j, "day_login", u.day_login);
    JsonFields::Write(j, "section_login", u.section_login);
    JsonFields::Write(j, "firstTryWins", u.firstTryWins);
    j["game_info"] = BasicJsonType(u.game_info);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, UserData& u) {
    JsonFields::ExpectObject(j, "UserData");
    JsonFields::Read(j, "player_uuid", u.player_uuid);
    JsonFields::Read(j, "userID", u.userID);
    JsonFields::Read(j, "name", u.name);
    JsonFields::Read(j, "country", u.country);
    JsonFields::Read(j, "countryCode", u.countryCode);
    JsonFields::Read(j, "access_token", u.access_token);
    JsonFields::Read(j, "playerUUID", u.playerUUID);
    JsonFields::Read(j, "googleId", u.googleId);
    JsonFields::Read(j, "appleId", u.appleId);
    JsonFields::Read(j, "facebookId", u.facebookId);
    JsonFields::Read(j, "avatarId", u.avatarId);
    JsonFields::Read(j, "avatarUrl", u.avatarUrl);
    JsonFields::Read(j, "frameId", u.frameId);
    JsonFields::Read(j, "nameId", u.nameId);
    JsonFields::Read(j, "level", u.level);
    JsonFields::Read(j, "createdDate", u.createdDate);
    JsonFields::Read(j, "day_install", u.day_install);
    JsonFields::Read(j, "day_login", u.day_login);
    JsonFields::Read(j, "section_login", u.section_login);
    JsonFields::Read(j, "firstTryWins", u.firstTryWins);
    if (auto it = j.find("game_info"); it != j.end()) u.game_info = nlohmann::ordered_json(*it);
}
