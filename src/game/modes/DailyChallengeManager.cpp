/*
 * Keeps one in-memory month record and writes all of it back to the preferences after each change.
 * Start loads it, and LoadData sizes the claimed states by mileStones, so that table has to be
 * filled before loading. Playing a day goes through GetDayDataPlay for its level, then CompleteDay
 * or AddCountPlayDay for the outcome. The calendar and the notification work on copies from
 * GetDayData, which leave the record untouched.
 */
#include "modes/DailyChallengeManager.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/JsonWriterSetting.h"
#include "core/RES_type.h"
#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "flow/GameManager.h"

namespace {

using zentrik::sdk::RES_type;

// The chests of the game: completed days needed and what each grants.
struct DailyChestRow {
    int require;
    int gold;
    RES_type booster;
    // 0 means the chest grants gold alone, whatever booster the row names.
    int boosters;
};
constexpr DailyChestRow kDailyChests[] = {
    {1, 50, RES_type::BOOSTER_Scissor, 0},
    {3, 100, RES_type::BOOSTER_Scissor, 1},
    {7, 200, RES_type::BOOSTER_FreezeTime, 1},
    {15, 300, RES_type::BOOSTER_Hammer, 2},
    {25, 500, RES_type::BOOSTER_FlipBoard, 3},
};

} // namespace

int DailyChallengeManager::Status() { return engine::PlayerPrefs::GetInt(kKeyStatus, kStatusNotIntroduced); }

void DailyChallengeManager::Status(int value) { engine::PlayerPrefs::SetInt(kKeyStatus, value); }

std::vector<DailyChallengeMileStone> DailyChallengeManager::GameMileStones() {
    std::vector<DailyChallengeMileStone> table;
    for (const DailyChestRow& row : kDailyChests) {
        DailyChallengeMileStone chest;
        // Taken before the push, so ids run 0 to 4 and equal the chest's index, which the claimed
        // states and GetChallengeMileStone rely on.
        chest.id = static_cast<int>(table.size());
        chest.require = row.require;
        chest.reward.emplace_back(RES_type::GOLD, row.gold);
        if (row.boosters > 0) chest.reward.emplace_back(row.booster, row.boosters);
        table.push_back(std::move(chest));
    }
    return table;
}

void DailyChallengeManager::Awake() {
    syncReceived_ = {GameEvent::OnReceivedDataToServer, [this](const std::shared_ptr<DataUser>& u) { OnSyncData(u); }};
    syncSend_ = {GameEvent::OnSendDataToServer, [this](const std::shared_ptr<DataUser>& u) { SendSyncData(u); }};
}

// The clock is read from the first frame on, as the other managers read it.
void DailyChallengeManager::Start() { LoadData(); }

DailyChallengeManager* DailyChallengeManager::Find() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    DailyChallengeManager* manager = game ? game->GetManagerComponent<DailyChallengeManager>() : nullptr;
    if (!manager) engine::Log::Warning("DailyChallengeManager: the game manager holds no daily challenge");
    return manager;
}

int DailyChallengeManager::Today() { return gametime::ZkTime::TimestampToDateTime(gametime::ZkTime::UtcNow()).Day(); }

// The pointer leads into listDayState, so adding or clearing records invalidates it.
DailyChallengeManager::DayData* DailyChallengeManager::FindDay(int day) {
    auto found = std::find_if(challengeData.listDayState.begin(), challengeData.listDayState.end(),
                              [day](const DayData& d) { return d.day == day; });
    return found == challengeData.listDayState.end() ? nullptr : &*found;
}

const DailyChallengeManager::DayData* DailyChallengeManager::FindDay(int day) const {
    // The cast only reuses the search above, which changes nothing; the result becomes const again
    // on return.
    return const_cast<DailyChallengeManager*>(this)->FindDay(day);
}

// Searching before adding keeps a day from getting a second record here. The reference holds only
// until the list next grows or is cleared.
DailyChallengeManager::DayData& DailyChallengeManager::DayRecord(int day) {
    if (DayData* found = FindDay(day)) return *found;
    DayData fresh;
    fresh.day = day;
    challengeData.listDayState.push_back(fresh);
    return challengeData.listDayState.back();
}

// With currentDay 10 and no records, day 9 reads playable and day 11 locked, both with level 0.
DailyChallengeManager::DayData DailyChallengeManager::GetDayData(int day, int currentDay) const {
    const DayData* record = FindDay(day);
    if (!record) {
        DayData fresh;
        fresh.day = day;
        fresh.state = day <= currentDay ? DailyChallengeData::kStatePlayable : DailyChallengeData::kStateLocked;
        return fresh;
    }
    if (record->state == DailyChallengeData::kStateCompleted) return *record;
    // A day that was played but not won is stored as locked, so the copy is raised to playable
    // here; the playable state is not written back.
    DayData view = *record;
    if (day <= currentDay) view.state = DailyChallengeData::kStatePlayable;
    return view;
}

DailyChallengeManager::DayData DailyChallengeManager::GetDayDataPlay(int day) {
    const DayData* record = FindDay(day);
    // After the first month the level is simply the day number, so nothing is stored: day 12 plays
    // level 12, with state and lost attempts copied from its record, if any.
    if (challengeData.mountCount != 1) {
        DayData view;
        view.day = day;
        view.level = day;
        if (record) {
            view.state = record->state;
            view.playCount = record->playCount;
        }
        return view;
    }
    // A day lost earlier keeps its level. If day 10 is played first and day 12 next, they get
    // levels 1 and 2, and day 10 retried after a loss still gets 1.
    if (record && record->level > 0) return *record;
    // This may grow the list, after which record must not be used any more.
    DayData& stored = DayRecord(day);
    stored.level = challengeData.levelPlayCount;
    challengeData.levelPlayCount = engine::SaturatingAdd(challengeData.levelPlayCount, 1);
    const DayData result = stored;
    SaveData();
    return result;
}

void DailyChallengeManager::CompleteDay(int day) {
    DayData& record = DayRecord(day);
    // Clearing the level means that a won day played again in the first month takes the next
    // unused level instead of repeating its old one.
    record.level = 0;
    record.state = DailyChallengeData::kStateCompleted;
    record.playCount = 0;
    SaveData();
}

void DailyChallengeManager::AddCountPlayDay(int day) {
    std::int32_t& plays = DayRecord(day).playCount;
    plays = engine::SaturatingAdd(plays, 1);
    SaveData();
}

int DailyChallengeManager::CountCompleteDay() const {
    return static_cast<int>(std::count_if(challengeData.listDayState.begin(), challengeData.listDayState.end(),
                                          [](const DayData& d) { return d.state == DailyChallengeData::kStateCompleted; }));
}

int DailyChallengeManager::GetStatusMileStone(int id) const {
    const auto& states = challengeData.mileStoneState;
    return id >= 0 && id < static_cast<int>(states.size()) ? states[static_cast<std::size_t>(id)] : 0;
}

// Only the id is checked: the completed days are not compared with the chest's require here.
// Claiming twice leaves the same mark.
void DailyChallengeManager::ClaimMileStoneNode(int id) {
    auto& states = challengeData.mileStoneState;
    if (id < 0 || id >= static_cast<int>(states.size())) {
        engine::Log::Warning("DailyChallengeManager: no milestone " + std::to_string(id) + " to claim");
        return;
    }
    states[static_cast<std::size_t>(id)] = kMileStoneClaimed;
    SaveData();
}

DailyChallengeMileStone DailyChallengeManager::GetChallengeMileStone(int id) const {
    if (id < 0 || id >= static_cast<int>(mileStones.size())) return {};
    return mileStones[static_cast<std::size_t>(id)];
}

bool DailyChallengeManager::HasNotification() const {
    const int today = Today();
    const DayData view = GetDayData(today, today);
    // One lost attempt today is enough to end this reason; after it only an unclaimed chest can
    // notify. With 3 completed days, the chests requiring 1 and 3 qualify.
    if (view.playCount == 0 && view.state != DailyChallengeData::kStateCompleted) return true;
    const int completed = CountCompleteDay();
    for (std::size_t i = 0; i < mileStones.size(); ++i)
        if (GetStatusMileStone(static_cast<int>(i)) != kMileStoneClaimed && mileStones[i].require <= completed)
            return true;
    return false;
}

void DailyChallengeManager::CreateNewData() {
    challengeData = DailyChallengeData{};
    challengeData.time = gametime::ZkTime::UtcNow();
    challengeData.mountCount = 1;
    challengeData.levelPlayCount = 1;
    // One unclaimed entry per chest; with an empty list ClaimMileStoneNode would reject each id.
    challengeData.mileStoneState.assign(mileStones.size(), 0);
    SaveData();
}

void DailyChallengeManager::LoadData() {
    const std::string text = engine::PlayerPrefs::GetString(kKeyData);
    if (text.empty()) {
        CreateNewData();
        return;
    }
    DailyChallengeData read;
    try {
        read = engine::ParseJsonOrThrow(text).get<DailyChallengeData>();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("DailyChallengeManager: \"challenge_data\" is unreadable, a new month record "
                                         "starts: ") +
                             error.what());
        CreateNewData();
        return;
    }
    challengeData = std::move(read);
    // A stored list of another length no longer matches the chests by index, so all claims restart
    // at 0.
    if (challengeData.mileStoneState.size() != mileStones.size())
        challengeData.mileStoneState.assign(mileStones.size(), 0);
    const gametime::ZkTime* clock = gametime::ZkTime::Instance();
    // Without a clock the record stays in its old month until a later load.
    if (clock && clock->IsNewMonth(challengeData.time)) {
        challengeData.time = gametime::ZkTime::UtcNow();
        challengeData.mileStoneState.assign(mileStones.size(), 0);
        // Each rollover adds one, however long the gap, and moves the player off the handed-out
        // levels. levelPlayCount is left as it was.
        challengeData.mountCount = engine::SaturatingAdd(challengeData.mountCount, 1);
        challengeData.listDayState.clear();
        SaveData();
    }
}

void DailyChallengeManager::SaveData() {
    // Lifts a counter of 0 or below, as edited text could hold, to 1 in memory as well as in the
    // saved text.
    challengeData.levelPlayCount = std::max(challengeData.levelPlayCount, 1);
    const std::string json = JsonWriterSetting{}.SerializeObject(challengeData);
    engine::PlayerPrefs::SetString(kKeyData, json);
    engine::Log::Debug("Save Challenge:" + json);
}
