#pragma once
// The game's front of its two servers. The ranking server gets the player's
// summary after every won level (and at start-up while the player is at
// level 2 or below) and answers with the global top 100. The game server
// has an access-token request, a global-rank request under two throttles,
// a player push and the level-data download.
//
// A scene singleton of the game scene. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/io/ZipExtract.h"

class DataRankingGlobalReceive;

class APIHub : public Singleton<APIHub> {
    COMPONENT(, APIHub)
public:
    // The access token is asked again only this long after the last one (ms).
    static constexpr std::int64_t TIMESPAN_SAVE_DATAUSER = 300'000;
    // The global rank is asked again only this long after the last one received (ms).
    static constexpr std::int64_t TIMESPAN_GET_RANKING_GLOBAL = 600'000;
    // Timeouts of the game-server requests, in seconds.
    static constexpr int kAccessTokenTimeout = 15;
    static constexpr int kRankGlobalTimeout = 5;
    static constexpr int kLevelDataTimeout = 15;
    // The player's level up to which every start-up sends the summary.
    static constexpr int kStartUpUpdateLevel = 2;

    static constexpr const char* kKeyLastTimeGetRankingGlobal = "last_time_get_ranking_global";
    static constexpr const char* kKeyLastTimeGetAccessToken = "last_time_get_access_token";
    static constexpr const char* kKeyLastTimeGetRankingLeagues = "last_time_get_ranking_leagues";
    static constexpr const char* kKeyLastTimePushDataGameInfor = "last_time_push_data_game_infor";
    static constexpr const char* kKeyLastTimeGetListUser = "last_time_get_list_user";
    static constexpr const char* kKeyLastTimeRequestAll = "last_time_request_all";
    static constexpr const char* kKeyDomainServer = "domain_server";

    using RankingCallback = std::function<void(std::shared_ptr<DataRankingGlobalReceive>)>;

    float timeSpanRequest = 20.0f;
    float timeRequestRankingGlobal = -20.0f;

    // A stored UTC ms timestamp (decimal text); 0 when missing or unreadable.
    static std::int64_t ReadTimestamp(const char* key);
    static void WriteTimestamp(const char* key, std::int64_t ms);

    static std::int64_t lastTimeGetRankingGlobal() { return ReadTimestamp(kKeyLastTimeGetRankingGlobal); }
    static void lastTimeGetRankingGlobal(std::int64_t ms) { WriteTimestamp(kKeyLastTimeGetRankingGlobal, ms); }
    static std::int64_t lastTimeGetAccessToken() { return ReadTimestamp(kKeyLastTimeGetAccessToken); }
    static void lastTimeGetAccessToken(std::int64_t ms) { WriteTimestamp(kKeyLastTimeGetAccessToken, ms); }
    static std::int64_t lastTimeGetRankingLeagues() { return ReadTimestamp(kKeyLastTimeGetRankingLeagues); }
    static void lastTimeGetRankingLeagues(std::int64_t ms) { WriteTimestamp(kKeyLastTimeGetRankingLeagues, ms); }
    static std::int64_t lastTimePushDataGameInfor() { return ReadTimestamp(kKeyLastTimePushDataGameInfor); }
    static void lastTimePushDataGameInfor(std::int64_t ms) { WriteTimestamp(kKeyLastTimePushDataGameInfor, ms); }
    static std::int64_t lastTimeGetListUser() { return ReadTimestamp(kKeyLastTimeGetListUser); }
    static void lastTimeGetListUser(std::int64_t ms) { WriteTimestamp(kKeyLastTimeGetListUser, ms); }
    static std::int64_t lastTimeRequestAll() { return ReadTimestamp(kKeyLastTimeRequestAll); }
    static void lastTimeRequestAll(std::int64_t ms) { WriteTimestamp(kKeyLastTimeRequestAll, ms); }
    // The preference "domain_server"; its built-in value is the game server setting.
    static std::string DomainServer();
    static void DomainServer(const std::string& value);

    std::string GetName() const { return "APIHub"; }

    // Sends the player's uuid, name, level and equipped avatar to the
    // ranking server; the result is not used.
    static void PostUpdatePlayer();
    // The ranking server's top 100 for the player, as the ranking record; none on failure.
    void GetRankingGlobal(RankingCallback callback);
    // Code -2 throttled (with the limit flag, within 300,000 ms of the last
    // token), 1 token stored, 0 failed.
    void RequestGetAccessToken(std::function<void(int)> callback, bool limit);
    void RequestGetAccessToken() {}
    void requestAll() {}
    // The game server's global rank; none without a token, within 600,000 ms
    // of the last ranking received or within 20 s of the last request.
    void RequestGetRankingGlobal(RankingCallback callback);
    // Downloads and unpacks the level data when the configuration announces
    // a version other than the one on the device; version 0 removes it.
    void RequestGetLevelData();
    // Unpacks the archive into a folder beside the level-data folder, which
    // then replaces the old one; only then is the version recorded. A refused
    // archive (an entry leaving the folder, too large, damaged) leaves the
    // old data and version in place.
    static bool InstallLevelData(const std::vector<std::uint8_t>& archive, std::int32_t version);
    // Unpacked level data is capped at 64 MiB in at most 10,000 files.
    static engine::ZipLimits LevelDataLimits() { return {}; }
    static constexpr const char* kLevelDataStagingSuffix = ".download";

protected:
    void Start() override;
};
