#pragma once
// The player's two ranking records: the global top 100 with the player's own
// entry, and the league record (tier, members, finished season, gift claims).
// Both are loaded from enciphered files at creation; the global record is
// replaced when the ranking server answers. It also answers the league
// position, the league gifts and the daily XCup bonus (a multiplier of 2
// with a 30-minute window, at most once a day).
//
// Only the global ranking is live: nothing fills the league record, so the
// league operations work on an empty one.
//
// A feature manager under the game manager. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "flow/IManagerComposition.h"
#include "online/DataLeagues.h"
#include "online/ISyncData.h"

class DataRankingGlobal;
class DataUser;

class RankingManager : public engine::Component, public IManagerComposition {
    COMPONENT(, RankingManager)
public:
    std::string GetName() override { return "RankingManager"; }

    static constexpr const char* FILE_DATA_LEAGUES = "file_data_leagues.asety";
    static constexpr const char* FILE_DATA_RANKING_GlOBAL = "file_data_rank_global.asety";
    static constexpr const char* kLastRankLeaguesToday = "last_rank_leagues_today";
    static constexpr const char* kHasClaimXCupLeaguesToday = "has_claim_xcup_leagues_today";
    static constexpr const char* kLastTimeXCupLeagues = "last_time_xcup_leagues";
    // Keys of the player's server record read here.
    static constexpr const char* kScoreLeagues = "score_leagues";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kRank = "rank";
    static constexpr const char* kTimeLoginNewDay = "time_login_new_day";
    // The global rank given when the server names no player entry (both ends included).
    static constexpr int kUnplacedRankMin = 800;
    static constexpr int kUnplacedRankMax = 999;
    // XCup: from this level, at every multiple of kXCupLevelStep, this long
    // after the day's first login, for this long once taken.
    static constexpr int kXCupMinLevel = 10;
    static constexpr int kXCupLevelStep = 4;
    static constexpr std::int64_t kXCupAfterLoginMs = 10 * 60 * 1000;
    static constexpr std::int64_t kXCupWindowMs = 1'800'000;
    static constexpr int kXCupMultiplier = 2;

    // Set by the scene.
    std::vector<DB_GiftLeagues> db_giftLeagues;
    std::shared_ptr<DataLeagues> dataLeagues = std::make_shared<DataLeagues>();
    std::shared_ptr<DataRankingGlobal> dataRankingGlobal;
    bool hasRegisterEvent = false;

    void RequestGetRankGlobal(std::function<void(std::shared_ptr<DataRankingGlobal>)> callback);
    void SetRankingGlobal(std::shared_ptr<DataRankingGlobal> ranking);
    std::shared_ptr<DataRankingGlobal> GetRankingGlobal() const { return dataRankingGlobal; }
    std::shared_ptr<DataLeagues> GetDataLeagues() const { return dataLeagues; }
    // No league exchange exists: neither answers.
    void RequestGetLeagues(std::function<void(std::shared_ptr<DataLeagues>)>) {}
    void RequestClaimGiftRank(std::function<void(int)>) {}

    bool HasJoinLeagues() const;
    bool IsEndLeagues() const;
    bool IsTimeOutLeagues() const;
    // The player's league position counted from 0.
    int getIdxRankLeagues() const;
    static int lastRankLeaguesToDay();
    static void lastRankLeaguesToDay(int value);
    int upRankLeaguesToDay() const;
    void RefreshRankLeagues();
    // The rewards of that final position (from 1) in that tier; empty for none.
    std::vector<DataResource> GetGiftRank(ELeaguesRank tier, int position) const;
    std::vector<DataResource> GetGiftLeagues(ELeaguesRank tier) const;
    void ClaimGiftLeagues();
    void UpdateRankLeagues(const std::vector<std::shared_ptr<DataUser>>& players);
    void UpdateLocalRankingLeaguesPlayer(const std::shared_ptr<DataUser>& player, bool sort);
    void UpdateLocalRankingPlayer(const DataUser& player);

    bool HasXCupLeagues() const;
    bool CanXCupLeagues() const;
    int GetXCupLeagues() const { return kXCupMultiplier; }
    void ClaimXCupLeagues();
    static int hasClaimXCupLeaguesToday();
    static void hasClaimXCupLeaguesToday(int value);
    static std::int64_t lastTimeXCupLeagues();
    static void lastTimeXCupLeagues(std::int64_t ms);

    // The ranking takes no part in the server synchronisation.
    void OnSyncData(const std::shared_ptr<DataUser>&) {}
    void SendSyncData(const std::shared_ptr<DataUser>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::int64_t Now();
    // The player's server record; null before the data manager has one.
    static std::shared_ptr<DataUser> Player();
    void SaveLeagues() const;
    void SaveRankingGlobal() const;
    void OnNewDay();

    engine::EventToken newDay_ = engine::kNoEventToken;
    engine::EventToken received_ = engine::kNoEventToken;
    engine::EventToken send_ = engine::kNoEventToken;
};
