#pragma once
// The server-facing player record (uuid, device id, name, country, level,
// avatar, tokens and the free-form game_info map), for the local player and
// for every other player the game shows. Game events hand it around by shared
// pointer. Its JSON form, in the save files and in the server requests, has
// the members in declaration order under these names.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "core/JsonMap.h"
#include "sdk/AppConfig.h"

struct DataUserWrapper;

class DataUser {
public:
    // The version number the servers expect from this build.
    static constexpr std::int32_t kVerApp = zentrik::sdk::AppConfig::verapp;
    // An advertising id must be longer than this to stand for the device.
    static constexpr std::size_t kMinAdsIdLength = 2;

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
    std::int32_t section_login = 0;
    std::int32_t rank = 0;
    // Game-specific values by key; null until the first Set.
    nlohmann::ordered_json game_info;
    std::string playerUUID;
    std::string socialId;
    std::string appleId;
    std::string googleId;
    std::string facebookId;
    std::int32_t level = 0;
    std::int64_t createdDate = 0;
    std::string guildId;
    std::int32_t guildLogoId = 0;
    std::string guildName;
    std::int32_t positionGuild = -1;
    std::int32_t firstTryWins = 0;
    std::int32_t helpMadeGuilds = 0;
    std::int32_t helpMades = 0;
    std::int32_t helpReceives = 0;
    std::int32_t areasCompleted = 0;
    std::int32_t heartReceived = 0;
    std::int32_t avatarId = -1;
    std::int32_t avatarBG = -1;

    // A new identity: a new player uuid, a generated name when the name is
    // empty, the platform "ANDROID".
    void GenerateBaseInfor();
    // Completes the fields the servers expect from this device: the country
    // (when unset), the app version, the push token and the device id.
    void CheckBaseInfor();

    // Stores the value under the key in game_info (created when missing),
    // replacing any earlier value.
    template <typename T>
    void Set(const std::string& key, const T& value) {
        JsonMap::Set(game_info, key, value);
    }
    // The game_info value under the key as a T; T's zero value when there is
    // no game_info, no such key, a null value or one of another kind.
    template <typename T>
    T Get(const std::string& key) const {
        return JsonMap::Get<T>(game_info, key);
    }
    // The avatar: "avatar_id" of game_info when there is a game_info, else avatarId.
    std::int32_t AvatarID() const;

    // An empty or "default" country becomes the device's country ("default"
    // when the device reports none); any other country stays.
    void checkCountry();
    // Takes a race entrant's uuid, name, country, level, kind of player and
    // avatar; a missing wrapper changes nothing.
    void SetDataUser(const DataUserWrapper* wrapper);
    // A new record with only the identity, device and login fields of this one.
    std::shared_ptr<DataUser> GetInforSave() const;

    // The country to keep: country itself, or when it is empty or "default"
    // the device's country ("default" when the device reports none).
    static std::string CheckedCountry(const std::string& country);

    // The advertising id when it is longer than 2 characters, else the device id.
    static std::string DeviceIdentity();

    // "android_" followed by a new random GUID.
    static std::string getNewUserId();
    // "User#" followed by a random number from 0 to 9,999,999, at least four digits.
    static std::string getNewUserName();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataUser& u) {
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
    JsonFields::Write(j, "section_login", u.section_login);
    JsonFields::Write(j, "rank", u.rank);
    j["game_info"] = BasicJsonType(u.game_info);
    JsonFields::Write(j, "playerUUID", u.playerUUID);
    JsonFields::Write(j, "socialId", u.socialId);
    JsonFields::Write(j, "appleId", u.appleId);
    JsonFields::Write(j, "googleId", u.googleId);
    JsonFields::Write(j, "facebookId", u.facebookId);
    JsonFields::Write(j, "level", u.level);
    JsonFields::Write(j, "createdDate", u.createdDate);
    JsonFields::Write(j, "guildId", u.guildId);
    JsonFields::Write(j, "guildLogoId", u.guildLogoId);
    JsonFields::Write(j, "guildName", u.guildName);
    JsonFields::Write(j, "positionGuild", u.positionGuild);
    JsonFields::Write(j, "firstTryWins", u.firstTryWins);
    JsonFields::Write(j, "helpMadeGuilds", u.helpMadeGuilds);
    JsonFields::Write(j, "helpMades", u.helpMades);
    JsonFields::Write(j, "helpReceives", u.helpReceives);
    JsonFields::Write(j, "areasCompleted", u.areasCompleted);
    JsonFields::Write(j, "heartReceived", u.heartReceived);
    JsonFields::Write(j, "avatarId", u.avatarId);
    JsonFields::Write(j, "avatarBG", u.avatarBG);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataUser& u) {
    JsonFields::ExpectObject(j, "DataUser");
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
    JsonFields::Read(j, "section_login", u.section_login);
    JsonFields::Read(j, "rank", u.rank);
    if (auto it = j.find("game_info"); it != j.end()) u.game_info = nlohmann::ordered_json(*it);
    JsonFields::Read(j, "playerUUID", u.playerUUID);
    JsonFields::Read(j, "socialId", u.socialId);
    JsonFields::Read(j, "appleId", u.appleId);
    JsonFields::Read(j, "googleId", u.googleId);
    JsonFields::Read(j, "facebookId", u.facebookId);
    JsonFields::Read(j, "level", u.level);
    JsonFields::Read(j, "createdDate", u.createdDate);
    JsonFields::Read(j, "guildId", u.guildId);
    JsonFields::Read(j, "guildLogoId", u.guildLogoId);
    JsonFields::Read(j, "guildName", u.guildName);
    JsonFields::Read(j, "positionGuild", u.positionGuild);
    JsonFields::Read(j, "firstTryWins", u.firstTryWins);
    JsonFields::Read(j, "helpMadeGuilds", u.helpMadeGuilds);
    JsonFields::Read(j, "helpMades", u.helpMades);
    JsonFields::Read(j, "helpReceives", u.helpReceives);
    JsonFields::Read(j, "areasCompleted", u.areasCompleted);
    JsonFields::Read(j, "heartReceived", u.heartReceived);
    JsonFields::Read(j, "avatarId", u.avatarId);
    JsonFields::Read(j, "avatarBG", u.avatarBG);
}

// The global ranking list: the top 100 in rank order and the player's own
// entry (may be absent).
class DataRankingGlobal {
public:
    std::vector<std::shared_ptr<DataUser>> top_100;
    std::shared_ptr<DataUser> player_rank;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataRankingGlobal& r) {
    j = BasicJsonType::object();
    BasicJsonType list = BasicJsonType::array();
    for (const auto& user : r.top_100) list.push_back(user ? BasicJsonType(*user) : BasicJsonType());
    j["top_100"] = std::move(list);
    j["player_rank"] = r.player_rank ? BasicJsonType(*r.player_rank) : BasicJsonType();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataRankingGlobal& r) {
    JsonFields::ExpectObject(j, "DataRankingGlobal");
    if (auto it = j.find("top_100"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("DataRankingGlobal expects top_100 as a list");
        for (const auto& entry : *it)
            r.top_100.push_back(entry.is_null() ? nullptr : std::make_shared<DataUser>(entry.template get<DataUser>()));
    }
    if (auto it = j.find("player_rank"); it != j.end() && !it->is_null())
        r.player_rank = std::make_shared<DataUser>(it->template get<DataUser>());
}
