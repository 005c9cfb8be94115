// The game server's request objects: access token, global rank, player push.

#include "core/JsonFields.h"
#include "core/SaveLoadUtil.h"
#include "engine/net/QueryEncode.h"
#include "online/API_GetAccessToken.h"
#include "online/API_GetRankGlobal.h"
#include "online/API_DownLoadLevel.h"
#include "online/API_PushDataGameInforPlayer.h"
#include "online/DataUser.h"

namespace {

// Copies the text byte for byte, without conversion; the JSON text is already UTF-8.
Myapi::ApiManager::Bytes Utf8(const std::string& text) { return {text.begin(), text.end()}; }

// A missing or null member leaves out as it was, so a reply without data keeps a null pointer and
// readers must test it. Any other value becomes a new Record through that type's own from_json.
template <typename Record>
void ReadRecord(const nlohmann::json& j, const char* key, std::shared_ptr<Record>& out) {
    auto found = j.find(key);
    if (found == j.end() || found->is_null()) return;
    out = std::make_shared<Record>(found->template get<Record>());
}

} // namespace

void from_json(const nlohmann::json& j, DataAccessToken& r) {
    JsonFields::ExpectObject(j, "DataAccessToken");
    JsonFields::Read(j, "access_token", r.access_token);
    JsonFields::Read(j, "token_type", r.token_type);
}

void from_json(const nlohmann::json& j, DataReceiveOnGetAccessToken& r) {
    JsonFields::ExpectObject(j, "DataReceiveOnGetAccessToken");
    JsonFields::Read(j, "success", r.success);
    JsonFields::Read(j, "message", r.message);
    ReadRecord(j, "data", r.data);
}

void from_json(const nlohmann::json& j, DataRankingGlobalReceive& r) {
    JsonFields::ExpectObject(j, "DataRankingGlobalReceive");
    JsonFields::Read(j, "success", r.success);
    JsonFields::Read(j, "message", r.message);
    // The ranking record is read by the from_json template in DataUser.h, which in turn reads each
    // listed player.
    ReadRecord(j, "data", r.data);
}

namespace Myapi {

// When Begin returns none it has already answered the callback with null, so the bare return here
// must not call it again. The other requests follow the same rule.
void API_GetAccessToken::Request(Callback callback, const DataUser& user, int timeout) {
    const auto start = Begin(callback);
    if (!start) return;
    const std::string body = JsonWriterSetting{}.SerializeObject(user);
    PostRequest(start->id, start->base + "/auth/access-token?player_uuid=" + engine::QueryEncode(user.player_uuid),
                Utf8(body), timeout);
}

// A GET has no body: the uuid in the query names the player and the access token goes along as the
// last argument.
void API_GetRankGlobal::Request(Callback callback, const DataUser& user, int timeout) {
    const auto start = Begin(callback);
    if (!start) return;
    GetRequest(start->id, start->base + "/players/global-rank?player_uuid=" + engine::QueryEncode(user.player_uuid),
               timeout, false, false, user.access_token);
}

void API_PushDataGameInforPlayer::Request(Callback callback, const DataUser& user, int timeout) {
    const auto start = Begin(callback);
    if (!start) return;
    // Uses the save files' JSON setting, whereas the token request above uses a default
    // JsonWriterSetting.
    const std::string body = master::SaveLoadUtil::JsonSetting.SerializeObject(user);
    PostRequest(start->id, start->base + "/api/ranking/update?player_uuid=" + engine::QueryEncode(user.player_uuid),
                Utf8(body), timeout, false, false, user.access_token);
}

} // namespace Myapi

namespace Myapi {

// Goes to the runner directly because the answer is raw bytes, not a JSON record. The reply must
// end in Process or OnError, since these lower the countRequest that Begin raised.
void API_DownLoadLevel::Request(Callback callback, const DataUser& user, std::int32_t version, int timeout) {
    const auto start = Begin(callback);
    if (!start) return;
    ApiManager* runner = Runner(start->id);
    if (!runner) return;
    const std::int64_t id = start->id;
    const std::string url = start->base + kPath + "?player_uuid=" + engine::QueryEncode(user.player_uuid) +
                            "&version=" + std::to_string(version);
    // The callback holds only a weak pointer, so an answer arriving after this object is gone is
    // dropped. The cast back is valid because the pointer was taken from this very object.
    runner->getRequest(
        url,
        ApiManager::DataResult([self = weak_from_this(), id](bool ok, const std::optional<ApiManager::Bytes>& bytes) {
            const std::shared_ptr<BaseApi> base = self.lock();
            if (!base) return;
            auto& api = static_cast<API_DownLoadLevel&>(*base);
            try {
                // The bytes are only lent for the duration of the call, so Process gets its own
                // shared copy.
                if (ok && bytes) api.Process(id, std::make_shared<ApiManager::Bytes>(*bytes));
                else api.OnError(id, "no level data");
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("travok: ") + kApiName + " err=" + e.what());
            }
        }),
        timeout, false, false, user.access_token);
}

} // namespace Myapi
