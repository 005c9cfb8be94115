#pragma once
// The ranking server's requests: the update of the player's summary.
//
// Main thread only; answers arrive on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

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

    // The ranking server's address (scheme, host and port, no trailing "/");
    // empty while the game has none, and then nothing is sent.
    static inline std::string baseUrl;

    // Posts the summary to baseUrl + "/api/ranking/update?player_uuid=" + id;
    // done hears whether the server took it.
    static void PostUpdatePlayer(const PlayerInfo& info, std::function<void(bool)> done);
    // The request body: the summary as JSON without its null or zero members.
    static std::string ToJson(const PlayerInfo& info);

private:
    static engine::HttpClient& Client();
};
