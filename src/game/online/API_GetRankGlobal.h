#pragma once
// The game server's global-rank request and the ranking answer it shares
// with the ranking server's top 100.
//
// Main thread only.

#include <memory>
#include <string>

#include "online/DataUser.h"
#include "online/GameServerApi.h"

class DataRankingGlobalReceive {
public:
    bool success = false;
    std::string message;
    std::shared_ptr<DataRankingGlobal> data;
};

void from_json(const nlohmann::json& j, DataRankingGlobalReceive& r);

namespace Myapi {

class API_GetRankGlobal : public GameServerApi<API_GetRankGlobal, DataRankingGlobalReceive> {
public:
    static constexpr const char* kApiName = "API_GetRankGlobal";

    // GET game server + "/players/global-rank?player_uuid=" + id, bearer the record's token.
    void Request(Callback callback, const DataUser& user, int timeout);
};

} // namespace Myapi
