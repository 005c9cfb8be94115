/*
 * Builds the ranking server's two requests, sends them through one shared HTTP client and turns
 * the answers into the game's own records. An answer to the top 100 request runs from JSON text
 * through ParseResponse to a RankingResponse, which Convert copies into the record type used by
 * the game. Problems reach the caller as false or a null pointer through the callback, with the
 * cause written to the log.
 */
#include "online/RankingAPI.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/net/QueryEncode.h"
#include "engine/text/JsonParse.h"
#include "online/API_GetRankGlobal.h"
#include "online/DataUser.h"

namespace {

void ReadPlayer(const nlohmann::json& j, RankingAPI::PlayerInfo& p) {
    JsonFields::ExpectObject(j, "PlayerInfo");
    JsonFields::Read(j, "player_uuid", p.player_uuid);
    JsonFields::Read(j, "name", p.name);
    JsonFields::Read(j, "level", p.level);
    JsonFields::Read(j, "avatar_id", p.avatar_id);
}

// Keeps absent and empty apart: a missing or null "top_100" leaves the optional unset, while []
// gives a list with no players. A member of the wrong kind throws, and ParseResponse catches it.
RankingAPI::RankingResponse ReadResponse(const nlohmann::json& j) {
    JsonFields::ExpectObject(j, "RankingResponse");
    RankingAPI::RankingResponse response;
    JsonFields::Read(j, "success", response.success);
    if (auto data = j.find("data"); data != j.end() && !data->is_null()) {
        JsonFields::ExpectObject(*data, "WraperData");
        RankingAPI::WraperData wraper;
        if (auto top = data->find("top_100"); top != data->end() && !top->is_null()) {
            if (!top->is_array()) throw std::invalid_argument("top_100 is not a list");
            std::vector<RankingAPI::PlayerInfo> players;
            // One entry that is not an object throws and so discards the whole answer; no
            // shortened list is returned.
            for (const auto& entry : *top) ReadPlayer(entry, players.emplace_back());
            wraper.top_100 = std::move(players);
        }
        if (auto own = data->find("player_rank"); own != data->end() && !own->is_null())
            ReadPlayer(*own, wraper.player_rank.emplace());
        response.data = std::move(wraper);
    }
    return response;
}

} // namespace

std::string RankingAPI::packageName() { return engine::Application::identifier(); }

// Members at their default are left out: id "a1" with level 12, no name and avatar 0 gives
// {"player_uuid":"a1","level":12}. The ordered type keeps the members in the order written here.
std::string RankingAPI::ToJson(const PlayerInfo& info) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (!info.player_uuid.empty()) j["player_uuid"] = info.player_uuid;
    if (!info.name.empty()) j["name"] = info.name;
    if (info.level != 0) j["level"] = info.level;
    if (info.avatar_id != 0) j["avatar_id"] = info.avatar_id;
    // With the replace handler, invalid UTF-8 in a name becomes the replacement character; the
    // default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::shared_ptr<RankingAPI::RankingResponse> RankingAPI::ParseResponse(const std::string& text) {
    try {
        const nlohmann::json j = engine::ParseJsonOrThrow(text);
        // The text "null" is valid JSON, so it yields no response without an error line. An answer
        // whose "success" is false is still returned as a response.
        if (j.is_null()) return nullptr;
        return std::make_shared<RankingResponse>(ReadResponse(j));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[GetTop100] Error: the answer is not a ranking: ") + e.what());
        return nullptr;
    }
}

namespace {

// Holds the only client. It is created on the first request and may be empty again after
// ResetClient, so requests go through Client() and keep no reference to it.
std::unique_ptr<engine::HttpClient>& ClientSlot() {
    static std::unique_ptr<engine::HttpClient> client;
    return client;
}

} // namespace

engine::HttpClient& RankingAPI::Client() {
    std::unique_ptr<engine::HttpClient>& client = ClientSlot();
    if (!client) client = std::make_unique<engine::HttpClient>();
    return *client;
}

void RankingAPI::ResetClient() { ClientSlot().reset(); }

void RankingAPI::PostUpdatePlayer(const PlayerInfo& info, std::function<void(bool)> done) {
    // Without an address the callback runs inside this call, before it returns, so the caller must
    // be ready for it by then. GetTop100 does the same.
    if (baseUrl.empty()) {
        engine::Log::Info("[PostUpdatePlayer] no ranking server set; summary not sent");
        if (done) done(false);
        return;
    }
    // The id and body are copied into the request here, so info need not live until the answer
    // arrives.
    engine::HttpRequest request = engine::HttpRequest::Post(
        baseUrl + "/api/ranking/update?player_uuid=" + engine::QueryEncode(info.player_uuid), ToJson(info),
        "application/json");
    request.headers.emplace_back("X-Package-Name", packageName());
    request.timeoutSeconds = 0.0f;
    Client().Send(std::move(request), [done = std::move(done)](engine::HttpResponse response) {
        if (!response.succeeded()) engine::Log::Error("[PostUpdatePlayer] Error: " + response.error);
        if (done) done(response.succeeded());
    });
}

void RankingAPI::GetTop100(const std::string& playerId, std::function<void(std::shared_ptr<RankingResponse>)> done) {
    if (baseUrl.empty()) {
        engine::Log::Info("[GetTop100] no ranking server set; nothing asked");
        if (done) done(nullptr);
        return;
    }
    engine::HttpRequest request =
        engine::HttpRequest::Get(baseUrl + "/api/ranking/top100?player_uuid=" + engine::QueryEncode(playerId));
    request.timeoutSeconds = 0.0f;
    Client().Send(std::move(request), [done = std::move(done)](engine::HttpResponse response) {
        // Stays null when the request fails or ParseResponse rejects the text; done runs either
        // way, so a waiting caller is released.
        std::shared_ptr<RankingResponse> ranking;
        if (response.succeeded()) ranking = ParseResponse(response.text());
        else engine::Log::Error("[GetTop100] Error: " + response.error);
        if (done) done(std::move(ranking));
    });
}

// Makes a new record on each call and sets no rank, since PlayerInfo carries none.
std::shared_ptr<DataUser> RankingAPI::ToDataUser(const PlayerInfo* info) {
    if (!info) return nullptr;
    auto user = std::make_shared<DataUser>();
    user->player_uuid = info->player_uuid;
    user->name = info->name;
    user->level = info->level;
    user->avatarId = info->avatar_id;
    return user;
}

// A non-null response gets a data record even if the server sent none, so callers can read the
// list without checking data first. The player's own entry becomes a separate object, even if the
// same player is also in the top 100.
std::shared_ptr<DataRankingGlobalReceive> RankingAPI::Convert(const std::shared_ptr<RankingResponse>& response) {
    if (!response) return nullptr;
    auto result = std::make_shared<DataRankingGlobalReceive>();
    result->success = response->success;
    result->message.clear();
    result->data = std::make_shared<DataRankingGlobal>();
    if (response->data && response->data->top_100)
        for (const PlayerInfo& player : *response->data->top_100) result->data->top_100.push_back(ToDataUser(&player));
    if (response->data && response->data->player_rank)
        result->data->player_rank = ToDataUser(&*response->data->player_rank);
    return result;
}
