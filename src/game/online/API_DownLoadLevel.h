#pragma once
// The game server's level-data download: the ZIP archive of the level data
// of one version, asked with the player's bearer token. One request in
// flight at a time.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "online/ApiManager.h"
#include "online/GameServerApi.h"

class DataUser;

// The download's answer as a record, for a server that wraps the archive.
struct DataReceiveOnDownloadLevel {
    std::int32_t version = 0;
    std::string data;
};

namespace Myapi {

class API_DownLoadLevel : public GameServerApi<API_DownLoadLevel, ApiManager::Bytes> {
public:
    static constexpr const char* kApiName = "API_DownLoadLevel";
    static constexpr const char* kPath = "/api/level-data";

    // GET game server + "/api/level-data?player_uuid=" + id + "&version=" +
    // version; the callback gets the archive's bytes, or none.
    void Request(Callback callback, const DataUser& user, std::int32_t version, int timeout);
};

} // namespace Myapi
