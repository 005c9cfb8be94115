#include "online/RankingAPI.h"

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/core/Log.h"

std::string RankingAPI::ToJson(const PlayerInfo& info) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (!info.player_uuid.empty()) j["player_uuid"] = info.player_uuid;
    if (!info.name.empty()) j["name"] = info.name;
    if (info.level != 0) j["level"] = info.level;
    if (info.avatar_id != 0) j["avatar_id"] = info.avatar_id;
    return j.dump();
}

engine::HttpClient& RankingAPI::Client() {
    // Kept for the whole run: requests may still be answered while the game
    // shuts down.
    static engine::HttpClient* client = new engine::HttpClient();
    return *client;
}

void RankingAPI::PostUpdatePlayer(const PlayerInfo& info, std::function<void(bool)> done) {
    if (baseUrl.empty()) {
        engine::Log::Info("[PostUpdatePlayer] no ranking server set; summary not sent");
        if (done) done(false);
        return;
    }
    engine::HttpRequest request = engine::HttpRequest::Post(
        baseUrl + "/api/ranking/update?player_uuid=" + info.player_uuid, ToJson(info), "application/json");
    request.headers.emplace_back("X-Package-Name", engine::Application::identifier());
    request.timeoutSeconds = 0.0f;
    Client().Send(std::move(request), [done = std::move(done)](engine::HttpResponse response) {
        if (!response.succeeded()) engine::Log::Error("[PostUpdatePlayer] Error: " + response.error);
        if (done) done(response.succeeded());
    });
}
