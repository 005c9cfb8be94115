/*
 * Runs the local side of a PvP race around two encrypted records: the player's deck and streaks,
 * and the ranking table. A match is prepared in two steps: matching picks an opponent and turns
 * the streaks into a prediction, while level generation takes a row from the deck and fills three
 * board slots with their configs. The ranking holds generated rivals plus the player, whose points
 * and rank are copied into the player's own profile after each sort. When a manager is absent,
 * built-in tuning, the engine clock or an empty opponent profile takes its place.
 */
#include "modes/PvPManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataUserManager.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Routine.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "online/DataUser.h"
#include "online/UserManager.h"

namespace {

constexpr const char* kPvPLog = "PvPManager: ";

UserManager* PvPUsers() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetManagerComponent<UserManager>() : nullptr;
}

DataPvPConfig PvPTuning() {
    if (ConfigManager* config = ConfigManager::Instance()) return config->GetDataPvPConfig();
    return ConfigManager::BuiltInPvPConfig();
}

std::int32_t PvPPoints(const DataUserRankingPvP& user) { return user.Get<std::int32_t>(PvPManager::kPointPvP); }

} // namespace

void PvPManager::Awake() {
    loadData();
    loadDataRanking();
}

// Milliseconds, since the ranking window adds hours of 3,600,000 to a value taken here. The engine
// clock is used only while ZkTime has no instance, so two calls can come from different clocks.
std::int64_t PvPManager::Now() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return engine::Clock::Now();
}

void PvPManager::loadData() {
    if (std::shared_ptr<DataPvP> stored =
            master::SaveLoadUtil::LoadExistingData<DataPvP>(master::SaveFiles::kPvP, false, master::TypeSave::Encryption)) {
        data = *stored;
        return;
    }
    data = DataPvP{};
    SaveData();
}

void PvPManager::loadDataRanking() {
    if (std::shared_ptr<DataRankingPvP> stored = master::SaveLoadUtil::LoadExistingData<DataRankingPvP>(
            master::SaveFiles::kRankingPvP, false, master::TypeSave::Encryption)) {
        dataRankingPvP = std::move(*stored);
        return;
    }
    dataRankingPvP = DataRankingPvP{};
    SaveDataRanking();
}

void PvPManager::SaveData() const {
    master::SaveLoadUtil::SaveData(data, master::SaveFiles::kPvP, false, master::TypeSave::Encryption);
}

void PvPManager::SaveDataRanking() const {
    master::SaveLoadUtil::SaveData(dataRankingPvP, master::SaveFiles::kRankingPvP, false, master::TypeSave::Encryption);
}

// --- Matching ----------------------------------------------------------------------------------

void PvPManager::MatchingData(std::function<void()> callback) {
    // Stops a wait that is still running, so a repeated call replaces the earlier callback instead
    // of letting both fire.
    if (matching_ != 0) StopCoroutine(matching_);
    matching_ = 0;
    UserManager* users = PvPUsers();
    if (users) {
        opponentData = users->GenUserInPvP();
    } else {
        engine::Log::Error(std::string(kPvPLog) + "no user manager beside the game manager; the opponent has no profile");
        opponentData = std::make_shared<DataUser>();
    }
    const DataPvPConfig config = PvPTuning();
    // A limit must be exceeded, not just met: with maxPlayerWin at 3, three wins in a row still
    // leave the result to the board, and a fourth predicts a loss.
    if (data.consecutiveWin > config.maxPlayerWin)
        statePredictPlayerWin = kPredictLose;
    else if (data.consecutiveLose > config.maxPlayerLose)
        statePredictPlayerWin = kPredictWin;
    else
        statePredictPlayerWin = kPredictByBoard;
    // The lambda captures nothing and takes all it needs as parameters, because the routine
    // outlives this function: parameters are kept in the coroutine's frame, while captures would
    // die with the local lambda.
    auto wait = [](engine::Ref<PvPManager> self, std::function<void()> done) -> engine::Routine {
        co_await engine::WaitForSeconds(kMatchingSeconds);
        // Cleared before the callback runs, so that a callback which starts a new matching does
        // not stop the very routine it is called from.
        if (PvPManager* me = self.get()) me->matching_ = 0;
        if (done) done();
    };
    matching_ = StartCoroutine(wait(engine::Ref<PvPManager>(this), std::move(callback)));
    // A zero id means no routine was started, so the callback will not come.
    if (matching_ == 0) engine::Log::Error(std::string(kPvPLog) + "the matching cannot run while the manager is inactive");
}

// --- The match's boards ----------------------------------------------------------------------------

void PvPManager::fillLevelDefault() {
    if (!levelDefault) levelDefault.emplace();
    std::vector<int> pool;
    const int top = ConfigManager::MAX_LEVEL;
    if (top - kFirstFallbackLevel < kBoardCount) {
        // Too few classic levels for three distinct fallbacks: every one there is, then level 1.
        engine::Log::Error(std::string(kPvPLog) + "fewer than three classic levels from " +
                           std::to_string(kFirstFallbackLevel) + " below " + std::to_string(top) +
                           "; the fallback boards repeat");
        for (int l = kFirstFallbackLevel; l < top; ++l) pool.push_back(l);
        if (pool.empty()) pool.push_back(1);
        // With MAX_LEVEL at 52 the pool is 50 and 51, and the modulo gives the boards 50, 51, 50.
        // With a pool of just level 1, all three get 1.
        for (int i = 0; i < kBoardCount; ++i)
            (*levelDefault)[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(i) % pool.size()];
        return;
    }
    // Only the first i slots are searched, because the later ones still hold values from an
    // earlier fill. The check above leaves at least three candidates; with two, the third draw
    // could never end.
    for (int i = 0; i < kBoardCount; ++i) {
        int drawn = 0;
        do {
            drawn = engine::Random::Range(kFirstFallbackLevel, top);
        } while (std::find(levelDefault->begin(), levelDefault->begin() + i, drawn) != levelDefault->begin() + i);
        (*levelDefault)[static_cast<std::size_t>(i)] = drawn;
    }
}

// The fallbacks are drawn first because each board load below is given one. The drawn entry leaves
// the deck and the smaller deck is saved at once, so it stays used up even if the match is never
// finished. An empty deck asks for row -1; when the extractor reports a new deal, its first row
// becomes the level and the rest becomes the deck.
void PvPManager::GenerateLevelData() {
    fillLevelDefault();
    if (data.listLevelPlay.empty()) {
        level = -1;
    } else {
        // The upper bound is exclusive, so the draw is a valid index; a deck of one gives 0.
        const int at = engine::Random::Range(0, static_cast<int>(data.listLevelPlay.size()));
        level = data.listLevelPlay[static_cast<std::size_t>(at)];
        data.listLevelPlay.erase(data.listLevelPlay.begin() + at);
        SaveData();
    }
    engine::Ref<PvPManager> self(this);
    const std::optional<Vornic::DB_LevelOrderPvP> row =
        DataLevelExtractor::GetLevelOrderPvP(level, [self](bool dealt, int first, const std::vector<int>& rest) {
            PvPManager* me = self.get();
            // The Ref reads null once the manager is gone, and without a deal the level and deck
            // stay as they are.
            if (!me || !dealt) return;
            me->level = first;
            me->data.listLevelPlay = rest;
            me->SaveData();
        });
    const std::size_t given = row ? row->LevelState.size() : 0;
    if (given < static_cast<std::size_t>(kBoardCount))
        engine::Log::Error(std::string(kPvPLog) + "the PvP order row " + std::to_string(level) + " gives " +
                           std::to_string(given) + " of three boards; the missing ones play their fallback");
    // A row with two states gives boards 0 and 1 their own state, and board 2 gets its fallback as
    // both state and fallback. A missing row does this for all three.
    for (int i = 0; i < kBoardCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const int fallback = (*levelDefault)[at];
        const int state = at < given ? row->LevelState[at] : fallback;
        dataLevel[at] = DataLevelExtractor::LoadLevelPvP(state, fallback, i);
        dataLevelConfig[at] = DataLevelExtractor::LoadLevelConfigPvP(state, fallback, i);
    }
}

// Also null for a valid index while GenerateLevelData has not filled the slot, so callers must
// check the result.
std::shared_ptr<DB_Level> PvPManager::GetLevelData(int board) const {
    if (board < 0 || board >= kBoardCount) return nullptr;
    return dataLevel[static_cast<std::size_t>(board)];
}

std::optional<DB_LevelConfig> PvPManager::GetLevelConfig(int board) const {
    if (board < 0 || board >= kBoardCount) return std::nullopt;
    return dataLevelConfig[static_cast<std::size_t>(board)];
}

std::int32_t PvPManager::GetTotalRopeAllState() const {
    std::int32_t total = 0;
    for (const std::shared_ptr<DB_Level>& board : dataLevel) {
        if (!board) continue;
        // Counts the particles of the ropes, not the ropes: two ropes with 3 and 4 particles add
        // 7.
        for (const DB_Rope& rope : board->ropesdata()) total += rope.listparticles_size();
    }
    return total;
}

// --- Streaks ------------------------------------------------------------------------------------------

void PvPManager::SetConsecutiveWin() {
    // After either setter at least one streak is 0, so a single opposite result ends a run and the
    // prediction it led to.
    ++data.consecutiveWin;
    data.consecutiveLose = 0;
    SaveData();
}

void PvPManager::SetConsecutiveLose() {
    ++data.consecutiveLose;
    data.consecutiveWin = 0;
    SaveData();
}

// --- Ranking -------------------------------------------------------------------------------------------

void PvPManager::StartNewRankingPvP() {
    dataRankingPvP.timeStart = Now();
    dataRankingPvP.isClaimGift = false;
    dataRankingPvP.players.clear();
    UserManager* users = PvPUsers();
    if (!users) engine::Log::Error(std::string(kPvPLog) + "no user manager beside the game manager; the ranking has no rivals");
    // maxPlayerInRanking includes the player: at 100 this asks for 99 rivals. A null rival is
    // skipped without another try, so the table can be shorter.
    for (int i = 0; users && i < maxPlayerInRanking - 1; ++i)
        if (std::shared_ptr<DataUserRankingPvP> rival = users->GenUserRankingPvP())
            dataRankingPvP.players.push_back(*rival);

    DataUserRankingPvP me;
    master::DataUserManager* store = master::DataUserManager::Instance();
    std::shared_ptr<DataUser> player = store ? store->GetDataUser() : nullptr;
    if (player) {
        me.player_uuid = player->player_uuid;
        me.country = player->country;
        me.name = player->name;
        me.social_id = player->social_id;
        // The player's own record carries the same points and rank as the entry.
        player->Set(kPointPvP, 0);
        player->Set(kRankPvP, 0);
        // Copied after the two zeroes are set, so the entry starts with them and not with the
        // points of the last ranking.
        me.game_info = player->game_info;
    } else {
        me.Set(kPointPvP, 0);
        me.Set(kRankPvP, 0);
    }
    me.newPointPvP = 0;
    // The new rank starts at the last place, while the stored rank stays 0 until a sort numbers
    // the table.
    me.newRankPvP = maxPlayerInRanking;
    dataRankingPvP.players.push_back(std::move(me));
    SaveDataRanking();
}

bool PvPManager::IsRankingPvPActive() const {
    // Both ends count as active. At 168 hours the window is 604,800,000 ms, or seven days; a clock
    // that reads earlier than timeStart makes the ranking inactive.
    const std::int64_t now = Now();
    return now >= dataRankingPvP.timeStart &&
           dataRankingPvP.timeStart + static_cast<std::int64_t>(hourActivePvP) * kMsPerHour >= now;
}

// Returns the live record, so a caller's changes go straight into it but reach the file only with
// the next save. Sorting moves entries within the vector, so a reference to an entry held from
// before may then show another player.
DataRankingPvP& PvPManager::GetDataRanking(bool isSort) {
    if (!isSort) return dataRankingPvP;
    std::vector<DataUserRankingPvP>& players = dataRankingPvP.players;
    // Highest points first; equal points keep their order.
    std::stable_sort(players.begin(), players.end(),
                     [](const DataUserRankingPvP& a, const DataUserRankingPvP& b) { return PvPPoints(a) > PvPPoints(b); });
    for (std::size_t i = 0; i < players.size(); ++i) players[i].Set(kRankPvP, static_cast<std::int32_t>(i + 1));
    mirrorPlayer();
    SaveDataRanking();
    return dataRankingPvP;
}

// Turns the pending points into the current ones: it sorts by newPointPvP, numbers the places from
// 1 and overwrites the stored points. The pending values are kept, so a second call without
// changes gives the same table.
void PvPManager::UpdateNewRanking() {
    std::vector<DataUserRankingPvP>& players = dataRankingPvP.players;
    std::stable_sort(players.begin(), players.end(), [](const DataUserRankingPvP& a, const DataUserRankingPvP& b) {
        return a.newPointPvP > b.newPointPvP;
    });
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].Set(kRankPvP, static_cast<std::int32_t>(i + 1));
        players[i].Set(kPointPvP, players[i].newPointPvP);
    }
    mirrorPlayer();
    SaveDataRanking();
}

void PvPManager::mirrorPlayer() const {
    master::DataUserManager* store = master::DataUserManager::Instance();
    std::shared_ptr<DataUser> player = store ? store->GetDataUser() : nullptr;
    if (!player) return;
    for (const DataUserRankingPvP& entry : dataRankingPvP.players) {
        // Entries are matched by uuid, not by name or place, and the search ends at the first
        // match. Without a match the profile keeps its old values.
        if (entry.player_uuid != player->player_uuid) continue;
        player->Set(kPointPvP, PvPPoints(entry));
        player->Set(kRankPvP, entry.Get<std::int32_t>(kRankPvP));
        return;
    }
}

bool PvPManager::GetGiftRanking(int rank, DB_GroupGift& group) const {
    // Ranks start at 1, so rank 1 reads element 0. Rank 0, a negative rank or one past the list
    // empties the group, so no earlier gift is left in it.
    if (rank >= 1 && rank <= static_cast<int>(giftRanking.data.size())) {
        group = giftRanking.data[static_cast<std::size_t>(rank - 1)];
        return true;
    }
    group = DB_GroupGift{};
    return false;
}
