/*
 * Talks to both servers on behalf of the local player record; without a record, a request ends
 * before a server is contacted. The top 100 and the player summary go through RankingAPI, while
 * token, global rank and level data go through the Myapi singletons. Throttling uses UTC
 * timestamps kept in the preferences, so they outlast a restart, plus one clock of the running
 * session. Level data is unpacked beside the live folder and swapped in before its version is
 * stored.
 */
#include "online/APIHub.h"

#include <charconv>
#include <exception>
#include <filesystem>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ItemType.h"
#include "engine/core/Log.h"
#include "engine/io/ZipExtract.h"
#include "engine/text/Format.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/API_DownLoadLevel.h"
#include "online/API_GetAccessToken.h"
#include "online/API_GetRankGlobal.h"
#include "online/DataUser.h"
#include "online/OnlineSettings.h"
#include "online/RankingAPI.h"
#include "sdk/GameHelper.h"

namespace {

std::int64_t UtcNow() { return zentrik::sdk::GameHelper::CurrentTimeMilisReal(); }

// Null when there is no user manager as well as when it hands out no record, so callers need one
// check. The token and global-rank requests pass true; the ranking calls and the level-data
// download pass false.
std::shared_ptr<DataUser> LocalUser(bool forServer) {
    master::DataUserManager* users = master::DataUserManager::Instance();
    if (!users) return nullptr;
    return forServer ? users->GetDataUserToRequestServer() : users->GetDataUser();
}

} // namespace

// The whole text must be one number: "1700" gives 1700, while an empty text, "17x" or a value too
// large for 64 bits gives 0. To the throttles 0 is long past, so the next request goes through.
std::int64_t APIHub::ReadTimestamp(const char* key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void APIHub::WriteTimestamp(const char* key, std::int64_t ms) { engine::PlayerPrefs::SetString(key, std::to_string(ms)); }

std::string APIHub::DomainServer() { return engine::PlayerPrefs::GetString(kKeyDomainServer, OnlineSettings::gameServer); }

void APIHub::DomainServer(const std::string& value) { engine::PlayerPrefs::SetString(kKeyDomainServer, value); }

// The empty braces are empty callbacks: neither answer is used here.
void APIHub::Start() {
    if (DataManager::Level() <= kStartUpUpdateLevel) PostUpdatePlayer();
    if (std::shared_ptr<DataUser> user = LocalUser(false)) RankingAPI::GetTop100(user->player_uuid, {});
}

void APIHub::PostUpdatePlayer() {
    std::shared_ptr<DataUser> user = LocalUser(false);
    if (!user) return;
    RankingAPI::PlayerInfo info;
    info.player_uuid = user->player_uuid;
    info.name = user->name;
    info.level = user->level;
    info.avatar_id = DataManager::GET_ID_ITEM_USING(ItemType::Avatar, 1);
    RankingAPI::PostUpdatePlayer(info, {});
}

void APIHub::GetRankingGlobal(RankingCallback callback) {
    std::shared_ptr<DataUser> user = LocalUser(false);
    if (!user) {
        if (callback) callback(nullptr);
        return;
    }
    RankingAPI::GetTop100(user->player_uuid, [callback = std::move(callback)](std::shared_ptr<RankingAPI::RankingResponse> r) {
        if (callback) callback(RankingAPI::Convert(r));
    });
}

void APIHub::RequestGetAccessToken(std::function<void(int)> callback, bool limit) {
    // The end of the span still counts as throttled: with a token stored at 1,000,000 ms, a call
    // at 1,300,000 gets -2 and one at 1,300,001 goes out.
    if (limit && lastTimeGetAccessToken() + TIMESPAN_SAVE_DATAUSER >= UtcNow()) {
        if (callback) callback(-2);
        return;
    }
    std::shared_ptr<DataUser> user = LocalUser(true);
    if (!user) {
        if (callback) callback(0);
        return;
    }
    Myapi::API_GetAccessToken::Instance().Request(
        [callback = std::move(callback)](std::shared_ptr<DataReceiveOnGetAccessToken> answer) {
            if (!answer || !answer->success) {
                if (callback) callback(0);
                return;
            }
            // Stamped only on success, so a failed request leaves the throttle open for the next
            // try.
            lastTimeGetAccessToken(UtcNow());
            if (master::DataUserManager* users = master::DataUserManager::Instance())
                users->SetAccessToken(answer->data ? answer->data->access_token : std::string(), true);
            if (callback) callback(1);
        },
        *user, kAccessTokenTimeout);
}

void APIHub::RequestGetRankingGlobal(RankingCallback callback) {
    std::shared_ptr<DataUser> user = LocalUser(true);
    if (!user || user->access_token.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    const bool afterLastRanking = lastTimeGetRankingGlobal() + TIMESPAN_GET_RANKING_GLOBAL < UtcNow();
    // The start value of -20 lets the first request pass even at time 0, since 0 - (-20) meets the
    // default span of 20.
    const bool afterLastRequest = engine::Time::unscaledTime() - timeRequestRankingGlobal >= timeSpanRequest;
    if (!afterLastRanking || !afterLastRequest) {
        if (callback) callback(nullptr);
        return;
    }
    // Set before sending, so a request that fails also holds back the next one; the stored
    // timestamp moves only when a ranking arrives.
    timeRequestRankingGlobal = engine::Time::unscaledTime();
    Myapi::API_GetRankGlobal::Instance().Request(
        [callback = std::move(callback)](std::shared_ptr<DataRankingGlobalReceive> answer) {
            if (answer) lastTimeGetRankingGlobal(UtcNow());
            if (callback) callback(std::move(answer));
        },
        *user, kRankGlobalTimeout);
}

void APIHub::RequestGetLevelData() {
    try {
        const std::int32_t version = DataManager::DataLevelVersionUpdateCache;
        if (version < 0) return;
        if (version == 0) {
            if (!DataManager::PathDataLevel.empty()) {
                std::error_code ec;
                std::filesystem::remove_all(DataManager::PathDataLevel, ec);
                if (ec) engine::Log::Error("master: cannot delete the level data: " + ec.message());
            }
            DataManager::DataLevelVersionUpdate(0);
            return;
        }
        if (version == DataManager::DataLevelVersionUpdate()) return;
        std::shared_ptr<DataUser> user = LocalUser(false);
        if (!user) return;
        // The version is captured by value, so the data is recorded under the version that was
        // asked for even if the configuration changes during the download.
        Myapi::API_DownLoadLevel::Instance().Request(
            [version](std::shared_ptr<Myapi::ApiManager::Bytes> bytes) {
                if (bytes) InstallLevelData(*bytes, version);
            },
            *user, version, kLevelDataTimeout);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("master: level data request err=") + e.what());
    }
}

bool APIHub::InstallLevelData(const std::vector<std::uint8_t>& archive, std::int32_t version) {
    namespace fs = std::filesystem;
    // An empty path would make the staging folder the bare suffix, relative to the working
    // directory.
    if (DataManager::PathDataLevel.empty()) {
        engine::Log::Error("master: no level-data folder; the level data is not installed");
        return false;
    }
    const fs::path folder(DataManager::PathDataLevel);
    const fs::path staging(DataManager::PathDataLevel + kLevelDataStagingSuffix);
    std::error_code ec;
    // Leftovers of an interrupted install would otherwise mix with the new files.
    fs::remove_all(staging, ec);
    if (const std::optional<std::string> refused = engine::ExtractZip(archive, staging, LevelDataLimits())) {
        engine::Log::Error(engine::Format("master: the level data of version {0} is refused: {1}", version, *refused));
        fs::remove_all(staging, ec);
        return false;
    }
    // The old folder goes first, because a rename cannot replace a directory that still holds
    // files.
    fs::remove_all(folder, ec);
    if (!ec) fs::rename(staging, folder, ec);
    if (ec) {
        engine::Log::Error("master: cannot put the level data in place: " + ec.message());
        fs::remove_all(staging, ec);
        return false;
    }
    // Recorded last: RequestGetLevelData skips a version equal to the stored one, so storing it
    // earlier would make a failed install look done.
    DataManager::DataLevelVersionUpdate(version);
    engine::Log::Info(engine::Format("master: get data level success. version update = {0} || version data = {1}",
                                     DataManager::DataLevelVersionUpdate(), DataManager::DataLevelVersion()));
    return true;
}
