#pragma once
// The league records of the ranking manager: the player's league (tier,
// members, the finished season awaiting its gift, the gift claims) and the
// league gift table. Their JSON form has the members in declaration order,
// tiers as their numbers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataResource.h"
#include "core/JsonFields.h"
#include "events/DB_GroupDataResource.h"
#include "online/DataUser.h"

enum class ELeaguesRank : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Emerald = 5, Diamond = 6 };

class DataBeforeLeagues {
public:
    std::int32_t id = 0;
    std::int64_t timeStart = 0;
    std::int64_t timeEnd = 0;
    ELeaguesRank leagues_rank_id = ELeaguesRank::None;
    std::string leagues_rank_name;
    // The player's final position, counted from 1.
    std::int32_t rank = 0;
    std::int32_t scoreLeagues = 0;
};

class DataClaimGiftLeagues {
public:
    ELeaguesRank leagues_rank_id = ELeaguesRank::None;
    // 1 once the tier's league gift was claimed.
    std::int8_t is_claimed = 0;
};

class DataLeagues {
public:
    std::int32_t id = 0;
    // Unix ms; a record with both at least 1 counts as joined.
    std::int64_t timeStart = 0;
    std::int64_t timeEnd = 0;
    std::int16_t top_up_rank = 0;
    std::int16_t top_down_rank = 0;
    ELeaguesRank leagues_rank_id = ELeaguesRank::None;
    std::string leagues_rank_name;
    std::shared_ptr<DataBeforeLeagues> before_season;
    std::vector<DataClaimGiftLeagues> is_claimed_leagues_rank;
    // The members in descending order of their "score_leagues".
    std::vector<std::shared_ptr<DataUser>> players;
    std::int32_t scoreLeaguesInServer = 0;
};

// One row of the league gift table: entry k of giftRank holds the rewards of
// final position k + 1; giftLeagues the reward of the tier itself.
class DB_GiftLeagues {
public:
    ELeaguesRank leaguesRank = ELeaguesRank::None;
    std::vector<DB_GroupDataResource> giftRank;
    DB_GroupDataResource giftLeagues;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataBeforeLeagues& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", d.id);
    JsonFields::Write(j, "timeStart", d.timeStart);
    JsonFields::Write(j, "timeEnd", d.timeEnd);
    j["leagues_rank_id"] = static_cast<std::int32_t>(d.leagues_rank_id);
    JsonFields::Write(j, "leagues_rank_name", d.leagues_rank_name);
    JsonFields::Write(j, "rank", d.rank);
    JsonFields::Write(j, "scoreLeagues", d.scoreLeagues);
}

template <typename BasicJsonType>
void ReadLeaguesRank(const BasicJsonType& j, const char* key, ELeaguesRank& value) {
    std::int32_t number = static_cast<std::int32_t>(value);
    JsonFields::Read(j, key, number);
    value = static_cast<ELeaguesRank>(number);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataBeforeLeagues& d) {
    JsonFields::ExpectObject(j, "DataBeforeLeagues");
    JsonFields::Read(j, "id", d.id);
    JsonFields::Read(j, "timeStart", d.timeStart);
    JsonFields::Read(j, "timeEnd", d.timeEnd);
    ReadLeaguesRank(j, "leagues_rank_id", d.leagues_rank_id);
    JsonFields::Read(j, "leagues_rank_name", d.leagues_rank_name);
    JsonFields::Read(j, "rank", d.rank);
    JsonFields::Read(j, "scoreLeagues", d.scoreLeagues);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataClaimGiftLeagues& d) {
    j = BasicJsonType::object();
    j["leagues_rank_id"] = static_cast<std::int32_t>(d.leagues_rank_id);
    j["is_claimed"] = static_cast<std::int32_t>(d.is_claimed);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataClaimGiftLeagues& d) {
    JsonFields::ExpectObject(j, "DataClaimGiftLeagues");
    ReadLeaguesRank(j, "leagues_rank_id", d.leagues_rank_id);
    JsonFields::Read(j, "is_claimed", d.is_claimed);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLeagues& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", d.id);
    JsonFields::Write(j, "timeStart", d.timeStart);
    JsonFields::Write(j, "timeEnd", d.timeEnd);
    JsonFields::Write(j, "top_up_rank", d.top_up_rank);
    JsonFields::Write(j, "top_down_rank", d.top_down_rank);
    j["leagues_rank_id"] = static_cast<std::int32_t>(d.leagues_rank_id);
    JsonFields::Write(j, "leagues_rank_name", d.leagues_rank_name);
    j["before_season"] = d.before_season ? BasicJsonType(*d.before_season) : BasicJsonType();
    BasicJsonType claims = BasicJsonType::array();
    for (const DataClaimGiftLeagues& claim : d.is_claimed_leagues_rank) claims.push_back(BasicJsonType(claim));
    j["is_claimed_leagues_rank"] = std::move(claims);
    BasicJsonType players = BasicJsonType::array();
    for (const auto& player : d.players) players.push_back(player ? BasicJsonType(*player) : BasicJsonType());
    j["players"] = std::move(players);
    JsonFields::Write(j, "scoreLeaguesInServer", d.scoreLeaguesInServer);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataLeagues& d) {
    JsonFields::ExpectObject(j, "DataLeagues");
    JsonFields::Read(j, "id", d.id);
    JsonFields::Read(j, "timeStart", d.timeStart);
    JsonFields::Read(j, "timeEnd", d.timeEnd);
    JsonFields::Read(j, "top_up_rank", d.top_up_rank);
    JsonFields::Read(j, "top_down_rank", d.top_down_rank);
    ReadLeaguesRank(j, "leagues_rank_id", d.leagues_rank_id);
    JsonFields::Read(j, "leagues_rank_name", d.leagues_rank_name);
    if (auto it = j.find("before_season"); it != j.end() && !it->is_null())
        d.before_season = std::make_shared<DataBeforeLeagues>(it->template get<DataBeforeLeagues>());
    if (auto it = j.find("is_claimed_leagues_rank"); it != j.end() && it->is_array())
        for (const auto& claim : *it)
            if (!claim.is_null()) d.is_claimed_leagues_rank.push_back(claim.template get<DataClaimGiftLeagues>());
    if (auto it = j.find("players"); it != j.end() && it->is_array())
        for (const auto& player : *it)
            if (!player.is_null()) d.players.push_back(std::make_shared<DataUser>(player.template get<DataUser>()));
    JsonFields::Read(j, "scoreLeaguesInServer", d.scoreLeaguesInServer);
}
