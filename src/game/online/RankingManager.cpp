/*
 * Keeps two ranking records in memory and writes the whole record back to its file when a change
 * is to last. Awake loads both records and joins the game events; OnDestroy leaves them. The
 * league questions are worked out on demand from the member list and the player's own server
 * record, while the day's small marks (last position, bonus claim and its time) live in
 * PlayerPrefs, apart from the two files. OnNewDay renews the day's marks, so the daily answers
 * depend on that event.
 */
#include "online/RankingManager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DataUserManager.h"
#include "core/EncryptionHelper.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "economy/StoredTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/loop/Clock.h"
#include "online/API_GetRankGlobal.h"
#include "online/DataUser.h"
#include "online/ServerHub.h"

void RankingManager::Awake() {
    // The flag keeps a second Awake from subscribing twice, which would overwrite the tokens and
    // leave the first handlers with no way to unsubscribe. OnDestroy clears it, so a later Awake
    // may subscribe again. Each handler goes through a Ref and tests it before the call.
    if (!hasRegisterEvent) {
        hasRegisterEvent = true;
        engine::Ref<RankingManager> self(this);
        newDay_ = GameEvent::OnNewDay.Subscribe([self] {
            if (RankingManager* me = self.get()) me->OnNewDay();
        });
        received_ = GameEvent::OnReceivedDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
            if (RankingManager* me = self.get()) me->OnSyncData(user);
        });
        send_ = GameEvent::OnSendDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
            if (RankingManager* me = self.get()) me->SendSyncData(user);
        });
    }
    dataLeagues = master::SaveLoadUtil::LoadExistingData<DataLeagues>(FILE_DATA_LEAGUES, false, master::TypeSave::Encryption);
    // An empty record stands in when none was loaded, because members such as ClaimGiftLeagues and
    // UpdateRankLeagues use dataLeagues without testing it.
    if (!dataLeagues) dataLeagues = std::make_shared<DataLeagues>();
    dataRankingGlobal =
        master::SaveLoadUtil::LoadExistingData<DataRankingGlobal>(FILE_DATA_RANKING_GlOBAL, false, master::TypeSave::Encryption);
    if (!dataRankingGlobal) dataRankingGlobal = std::make_shared<DataRankingGlobal>();
}

void RankingManager::OnDestroy() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    GameEvent::OnNewDay.Unsubscribe(newDay_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(received_);
    GameEvent::OnSendDataToServer.Unsubscribe(send_);
}

// Stores the position held at the change of day, from which upRankLeaguesToDay measures, but only
// for a league with both times set. Clearing the claim mark lets HasXCupLeagues say yes again; the
// time of the last claim is kept, so a window opened shortly before the change of day still runs
// its full length.
void RankingManager::OnNewDay() {
    if (dataLeagues && dataLeagues->timeEnd > 0 && dataLeagues->timeStart > 0) lastRankLeaguesToDay(getIdxRankLeagues());
    hasClaimXCupLeaguesToday(0);
}

std::int64_t RankingManager::Now() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return engine::Clock::Now();
}

std::shared_ptr<DataUser> RankingManager::Player() {
    master::DataUserManager* users = master::DataUserManager::Instance();
    return users ? users->GetDataUser() : nullptr;
}

namespace {

// The record enciphered as the save files are, its JSON without null members
// and members at their default value.
template <typename T>
void SaveSparse(const T& record, std::string_view fileName) {
    const std::optional<std::vector<std::uint8_t>> cipher = master::EncryptionHelper::Encrypt(
        master::SaveLoadUtil::JsonSetting.SerializeObject(record), master::SaveLoadUtil::PASSWORD,
        master::SaveLoadUtil::SALT);
    // Leaves before the write, so a failed encryption does not touch the file already on disk.
    if (!cipher) {
        engine::Log::Error("RankingManager: " + std::string(fileName) + " is not written; the record cannot be enciphered");
        return;
    }
    master::SaveLoadUtil::SaveDataFS(*cipher, fileName, false);
}

} // namespace

void RankingManager::SaveLeagues() const {
    if (dataLeagues) SaveSparse(*dataLeagues, FILE_DATA_LEAGUES);
}

void RankingManager::SaveRankingGlobal() const {
    if (dataRankingGlobal) SaveSparse(*dataRankingGlobal, FILE_DATA_RANKING_GlOBAL);
}

// The callback gets the record held after the attempt: the new one on success, the earlier one
// when there is no hub or the reply is unsuccessful or has no data. Without a hub it runs before
// this method returns. If the manager is gone when the reply comes, the callback is not called at
// all.
void RankingManager::RequestGetRankGlobal(std::function<void(std::shared_ptr<DataRankingGlobal>)> callback) {
    ServerHub* hub = ServerHub::Instance();
    if (!hub) {
        if (callback) callback(dataRankingGlobal);
        return;
    }
    engine::Ref<RankingManager> self(this);
    hub->RequestGetRankingGlobal([self, callback = std::move(callback)](std::shared_ptr<DataRankingGlobalReceive> reply) {
        RankingManager* me = self.get();
        if (!me) return;
        if (reply && reply->success && reply->data) me->SetRankingGlobal(reply->data);
        if (callback) callback(me->dataRankingGlobal);
    });
}

void RankingManager::SetRankingGlobal(std::shared_ptr<DataRankingGlobal> ranking) {
    dataRankingGlobal = ranking ? std::move(ranking) : std::make_shared<DataRankingGlobal>();
    // Without a player entry the rank is drawn from 800 to 999; the + 1 is there because Range
    // leaves its upper bound out. The drawn number goes only to the data manager and not into the
    // record, so another such reply draws a new one.
    const int rank = dataRankingGlobal->player_rank ? dataRankingGlobal->player_rank->rank
                                                    : engine::Random::Range(kUnplacedRankMin, kUnplacedRankMax + 1);
    if (master::DataUserManager* users = master::DataUserManager::Instance()) users->SetRankingGlobal(rank);
    SaveRankingGlobal();
}

bool RankingManager::HasJoinLeagues() const { return dataLeagues && dataLeagues->timeEnd >= 1 && dataLeagues->timeStart >= 1; }

// True from the moment a finished season is present until ClaimGiftLeagues drops it.
bool RankingManager::IsEndLeagues() const { return dataLeagues && dataLeagues->before_season != nullptr; }

// A missing record counts as timed out. The comparison is strict, so the league still runs at the
// exact millisecond of timeEnd.
bool RankingManager::IsTimeOutLeagues() const { return !dataLeagues || dataLeagues->timeEnd < Now(); }

// Counts the other members ahead of the player and stops at the first lower score, so the list
// must be sorted from the highest score down. The player's own entry is skipped and the score
// comes from the server record, so an outdated entry does no harm. Ties rank the player last: with
// 70 points against 90, 70, 70 and 40 the result is 3.
int RankingManager::getIdxRankLeagues() const {
    if (!dataLeagues) return 0;
    const std::shared_ptr<DataUser> me = Player();
    const std::string uuid = me ? me->player_uuid : std::string();
    const int score = me ? me->Get<int>(kScoreLeagues) : 0;
    int position = 0;
    for (const auto& player : dataLeagues->players) {
        if (!player || player->player_uuid == uuid) continue;
        if (player->Get<int>(kScoreLeagues) < score) return position;
        ++position;
    }
    return position;
}

int RankingManager::lastRankLeaguesToDay() { return engine::PlayerPrefs::GetInt(kLastRankLeaguesToday, 0); }

void RankingManager::lastRankLeaguesToDay(int value) { engine::PlayerPrefs::SetInt(kLastRankLeaguesToday, value); }

// Positive when the player has climbed, since a smaller index is better: from 5 at the last mark
// to 2 now gives 3.
int RankingManager::upRankLeaguesToDay() const {
    if (!HasJoinLeagues()) return 0;
    return lastRankLeaguesToDay() - getIdxRankLeagues();
}

void RankingManager::RefreshRankLeagues() { lastRankLeaguesToDay(getIdxRankLeagues()); }

// Position 1 reads giftRank[0]. The first row of the tier decides: a position outside its list
// gives an empty result, and later rows of the same tier are not looked at.
std::vector<DataResource> RankingManager::GetGiftRank(ELeaguesRank tier, int position) const {
    for (const DB_GiftLeagues& row : db_giftLeagues) {
        if (row.leaguesRank != tier) continue;
        if (position >= 1 && position <= static_cast<int>(row.giftRank.size()))
            return row.giftRank[static_cast<std::size_t>(position - 1)].data;
        return {};
    }
    return {};
}

std::vector<DataResource> RankingManager::GetGiftLeagues(ELeaguesRank tier) const {
    for (const DB_GiftLeagues& row : db_giftLeagues)
        if (row.leaguesRank == tier) return row.giftLeagues.data;
    return {};
}

// Dropping the finished season makes IsEndLeagues false. The claim is recorded under the record's
// present tier, in the existing entry if there is one, so repeated claims do not add duplicates.
void RankingManager::ClaimGiftLeagues() {
    dataLeagues->before_season.reset();
    bool found = false;
    for (DataClaimGiftLeagues& claim : dataLeagues->is_claimed_leagues_rank) {
        if (claim.leagues_rank_id != dataLeagues->leagues_rank_id) continue;
        claim.is_claimed = 1;
        found = true;
        break;
    }
    if (!found) dataLeagues->is_claimed_leagues_rank.push_back({dataLeagues->leagues_rank_id, 1});
    SaveLeagues();
}

void RankingManager::UpdateRankLeagues(const std::vector<std::shared_ptr<DataUser>>& players) {
    dataLeagues->players = players;
    SaveLeagues();
}

// Replaces a member already in the list; an unknown player is not added. The change stays in
// memory, as nothing is saved here. Without sort the entry keeps its place even if the score has
// changed, so the descending order that getIdxRankLeagues needs is then up to the caller.
void RankingManager::UpdateLocalRankingLeaguesPlayer(const std::shared_ptr<DataUser>& player, bool sort) {
    if (!player) return;
    auto& players = dataLeagues->players;
    auto same = [&player](const std::shared_ptr<DataUser>& entry) {
        return entry && entry->player_uuid == player->player_uuid;
    };
    auto first = std::find_if(players.begin(), players.end(), same);
    if (first == players.end()) return;
    if (!sort) {
        *first = player;
        return;
    }
    std::erase_if(players, same);
    const int score = player->Get<int>(kScoreLeagues);
    // Inserting before the first lower score puts the player behind equal ones, matching
    // getIdxRankLeagues: 70 entering 90, 70, 40 lands between 70 and 40. With no lower score it
    // goes to the end.
    auto lower = std::find_if(players.begin(), players.end(), [score](const std::shared_ptr<DataUser>& entry) {
        return entry && entry->Get<int>(kScoreLeagues) < score;
    });
    players.insert(lower, player);
}

void RankingManager::UpdateLocalRankingPlayer(const DataUser& player) {
    if (!dataRankingGlobal || !dataRankingGlobal->player_rank) return;
    const int level = player.Get<int>(kLevel);
    // An unchanged level returns early, which spares an encryption and a file write.
    if (dataRankingGlobal->player_rank->Get<int>(kLevel) == level) return;
    dataRankingGlobal->player_rank->Set(kLevel, level);
    SaveRankingGlobal();
}

// The bonus is on offer when it is unclaimed today, the level fits and more than ten minutes have
// passed since the day's login. Levels 12, 16 and 20 fit; 10 reaches the minimum but is not a
// multiple of 4. Without a player record the level is 0, so the answer is no.
bool RankingManager::HasXCupLeagues() const {
    if (hasClaimXCupLeaguesToday() == 1) return false;
    const std::shared_ptr<DataUser> me = Player();
    const int level = me ? me->Get<int>(kLevel) : 0;
    if (level < kXCupMinLevel || level % kXCupLevelStep != 0) return false;
    const std::int64_t login = me ? me->Get<std::int64_t>(kTimeLoginNewDay) : 0;
    return Now() - login > kXCupAfterLoginMs;
}

// Both ends are excluded: after a claim at time T it holds from T + 1 to T + 1,799,999 ms.
bool RankingManager::CanXCupLeagues() const {
    const std::int64_t now = Now();
    const std::int64_t from = lastTimeXCupLeagues();
    return now > from && now < from + kXCupWindowMs;
}

// Does not test HasXCupLeagues itself; the caller has to. A repeated call restarts the window from
// the present time.
void RankingManager::ClaimXCupLeagues() {
    hasClaimXCupLeaguesToday(1);
    lastTimeXCupLeagues(Now());
}

int RankingManager::hasClaimXCupLeaguesToday() { return engine::PlayerPrefs::GetInt(kHasClaimXCupLeaguesToday, 0); }

void RankingManager::hasClaimXCupLeaguesToday(int value) { engine::PlayerPrefs::SetInt(kHasClaimXCupLeaguesToday, value); }

std::int64_t RankingManager::lastTimeXCupLeagues() {
    return ParseStoredTime(kLastTimeXCupLeagues, engine::PlayerPrefs::GetString(kLastTimeXCupLeagues, "0"));
}

void RankingManager::lastTimeXCupLeagues(std::int64_t ms) {
    engine::PlayerPrefs::SetString(kLastTimeXCupLeagues, std::to_string(ms));
}
