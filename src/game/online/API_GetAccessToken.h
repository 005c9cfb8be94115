#pragma once
// The game server's access-token request and its answer: the whole player
// record (with the game-server password) goes out, a bearer token comes back.
//
// Main thread only.

#include <string>

#include "online/GameServerApi.h"

class DataUser;

struct DataAccessToken {
    std::string access_token;
    std::string token_type;
};

struct DataReceiveOnGetAccessToken {
    bool success = false;
    std::string message;
    std::shared_ptr<DataAccessToken> data;
};

void from_json(const nlohmann::json& j, DataAccessToken& r);
void from_json(const nlohmann::json& j, DataReceiveOnGetAccessToken& r);

namespace Myapi {

class API_GetAccessToken : public GameServerApi<API_GetAccessToken, DataReceiveOnGetAccessToken> {
public:
    static constexpr const char* kApiName = "API_GetAccessToken";

    // POST game server + "/auth/access-token?player_uuid=" + id with the
    // whole record as JSON (every member, nulls included).
    void Request(Callback callback, const DataUser& user, int timeout);
};

} // namespace Myapi
