#pragma once
// The game server's push of the player's record.
//
// Main thread only.

#include "online/API_GetAccessToken.h"

namespace Myapi {

class API_PushDataGameInforPlayer : public GameServerApi<API_PushDataGameInforPlayer, DataReceiveOnGetAccessToken> {
public:
    static constexpr const char* kApiName = "API_PushDataGameInforPlayer";

    // POST game server + "/api/ranking/update?player_uuid=" + id, bearer the
    // record's token, the record as JSON without null, zero or false members.
    void Request(Callback callback, const DataUser& user, int timeout);
};

} // namespace Myapi
