#pragma once
// The ranking server's requests: the update of the player's summary and the
// global top 100. Nothing is sent while no ranking server is set.
//
// Main thread only; answers arrive on the main thread in a later frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/HttpClient.h"

class DataUser;
class DataRankingGlobalReceive;

class RankingAPI {
public:
    RankingAPI() = delete;

    // The player's summary as the ranking server keeps it.
    struct PlayerInfo {
        std::string player_uuid;
        std::string name;
        std::int32_t level = 0;
        std::int32_t avatar_id = 0;
    };
    struct WraperData {
        std::optional<std::vector<PlayerInfo>> top_100;
        std::optional<PlayerInfo> player_rank;
    };
    struct RankingResponse {
        bool success = false;
        std::optional<WraperData> data;
    };

    // The ranking server's address (scheme, host and port, no trailing "/");
    // empty while the game has none, and then nothing is sent.
    static inline std::string baseUrl;
    // The app's store identifier, sent as "X-Package-Name".
    static std::string packageName();

    // Posts the summary to baseUrl + "/api/ranking/update?player_uuid=" + id;
    // done hears whether the server took it.
    static void PostUpdatePlayer(const PlayerInfo& info, std::function<void(bool)> done);
    // Asks baseUrl + "/api/ranking/top100?player_uuid=" + id; done hears the
    // answer, or none after a failure or an answer that is not a ranking.
    static void GetTop100(const std::string& playerId, std::function<void(std::shared_ptr<RankingResponse>)> done);

    // The ranking answer as the game's ranking record; none for none.
    static std::shared_ptr<DataRankingGlobalReceive> Convert(const std::shared_ptr<RankingResponse>& response);
    static std::shared_ptr<DataUser> ToDataUser(const PlayerInfo* info);

    // The request body: the summary as JSON without its null or zero members.
    static std::string ToJson(const PlayerInfo& info);
    // A ranking answer's text as a response; none when it is not one.
    static std::shared_ptr<RankingResponse> ParseResponse(const std::string& text);

    // Drops the client (and every request it still runs: their callbacks
    // never run); the next request makes a new one with the default settings.
    static void ResetClient();

private:
    static engine::HttpClient& Client();
};
