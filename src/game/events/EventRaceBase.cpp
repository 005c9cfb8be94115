/*
 * Runs a race between the player and generated racers, one step at a time. Game start, a won level
 * and the online timer all go through updateEvent, which advances the entries in updateUser, lets
 * the derived class's Decide settle the result, checks the time limit and then saves. The race's
 * state sits in DataEvent, which Awake loads or creates and which StartJoinEvent and
 * ClearDataEvent replace as a whole. The player's counter lives in the summary record and is
 * copied into the player's entry.
 */
#include "events/EventRaceBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/MasterExtention.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "online/DataUser.h"
#include "online/UserManager.h"

namespace {

// The value is in milliseconds: durations in seconds are multiplied by 1000 before they meet it,
// and differences are divided by 1000 to get seconds.
std::int64_t RaceNow() { return gametime::ZkTime::UtcNow(); }

std::shared_ptr<DataUser> SummaryRecord() {
    master::DataUserManager* users = master::DataUserManager::Instance();
    return users ? users->GetDataUser() : nullptr;
}

} // namespace

std::int32_t EventRaceBase::PlayerCounter() {
    const std::shared_ptr<DataUser> player = SummaryRecord();
    return player ? player->Get<std::int32_t>(DataUserEventRace::kKeyLevel) : 0;
}

void EventRaceBase::Awake() {
    std::shared_ptr<DataEventRace> loaded = master::SaveLoadUtil::LoadExistingData<DataEventRace>(
        FileName(), true, master::TypeSave::Encryption);
    if (loaded) {
        const std::string damage = loaded->Damage();
        if (!damage.empty()) {
            engine::Log::Warning(std::string(TypeName()) + ": " + std::string(FileName()) + " holds " + damage +
                                 "; the race starts empty");
            loaded.reset();
        }
    }
    DataEvent = loaded ? std::move(loaded) : std::make_shared<DataEventRace>();
    // The record is loaded anew on every Awake, but the handlers are subscribed once, so one game
    // start does not advance the race twice.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    // The handlers hold a Ref and test it on each call, so one that no longer yields the object
    // does nothing.
    engine::Ref<EventRaceBase> self(this);
    startGameToken_ = GameEvent::OnStartGame.Subscribe([self] {
        if (EventRaceBase* race = self.get()) race->updateEvent(EUpdateEventRaceTime::open_game);
    });
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
        if (EventRaceBase* race = self.get()) race->SendSyncData(user);
    });
    receiveToken_ = GameEvent::OnReceivedDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
        if (EventRaceBase* race = self.get()) race->OnSyncData(user);
    });
}

void EventRaceBase::OnDestroy() {
    if (hasRegisterEvent) {
        GameEvent::OnStartGame.Unsubscribe(startGameToken_);
        GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
        GameEvent::OnReceivedDataToServer.Unsubscribe(receiveToken_);
        hasRegisterEvent = false;
    }
    StopOnlineTimer();
}

// The limit itself still counts as in time: with 14400 s the race is up from 14,400,001 ms after
// joining.
bool EventRaceBase::IsTimeOutEvent() const { return DataEvent->timeStartJoin + GetTimeRace() * 1000 < RaceNow(); }

// Builds the new record aside and swaps it in at the end, so the early return for a missing player
// leaves the old race as it was.
void EventRaceBase::StartJoinEvent() {
    std::shared_ptr<DataUser> player = SummaryRecord();
    if (!player) {
        engine::Log::Error(std::string(TypeName()) + ": no player record; the race is not joined");
        return;
    }
    std::vector<std::shared_ptr<DataUser>> racers;
    if (UserManager* users = engine::FindObjectOfType<UserManager>())
        racers = users->GenUserInEventRace(userRaceAmount - 1);
    // Null racers go first, so that the middle is taken from the real count: with four racers the
    // player gets index 2, with none index 0.
    std::erase(racers, nullptr);
    racers.insert(racers.begin() + static_cast<std::ptrdiff_t>(racers.size() / 2), player);

    const std::int64_t now = RaceNow();
    std::vector<float> winRates = GetListWinRate();
    std::vector<float> offline = GetListSpeedRateOffline();
    std::vector<float> online = GetListSpeedRateOnline();
    // Each list is shuffled on its own, so a racer's win rate is not tied to its speed. Five
    // entries use five of the seven rates EventRaceManager gives; an entry past the end of a short
    // list gets 1.0.
    master::MasterExtention::Shuffle(winRates);
    master::MasterExtention::Shuffle(offline);
    master::MasterExtention::Shuffle(online);
    auto rate = [](const std::vector<float>& list, std::size_t i) { return i < list.size() ? list[i] : 1.0f; };

    const std::int32_t counter = player->Get<std::int32_t>(DataUserEventRace::kKeyLevel);
    std::vector<DataUserEventRace> entries;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        DataUserEventRace entry;
        entry.dataUser = racers[i];
        entry.Level(counter);
        entry.lastViewLevel = counter;
        entry.timeComplete = 0;
        entry.timeUpdateLevel = now;
        entry.winRate = rate(winRates, i);
        entry.speedPlayRateOffline = rate(offline, i);
        entry.speedPlayRateOnline = rate(online, i);
        entries.push_back(std::move(entry));
    }
    auto record = std::make_shared<DataEventRace>();
    record->timeStartJoin = RaceNow();
    record->startLevel = counter;
    record->userEvents = std::move(entries);
    // updateUser gives up while this list is missing, so it has to exist, empty, from the start of
    // the race.
    record->listIdxUserComplete.emplace();
    DataEvent = std::move(record);
    SaveData();
}

// Compares player_uuid rather than pointers, so an entry matches even when it holds another
// DataUser object for the same player.
int EventRaceBase::PlayerIndex() const {
    const std::shared_ptr<DataUser> player = SummaryRecord();
    if (!player || !DataEvent->userEvents) return -1;
    const std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].dataUser && entries[i].dataUser->player_uuid == player->player_uuid) return static_cast<int>(i);
    return -1;
}

int EventRaceBase::DecidingIndex() const {
    const int player = PlayerIndex();
    return player >= 0 ? player : 0;
}

// Changes the record in memory only; saving is left to the caller.
void EventRaceBase::UpdateInforPlayer() {
    const std::shared_ptr<DataUser> player = SummaryRecord();
    const int index = PlayerIndex();
    if (!player || index < 0) return;
    DataUserEventRace& entry = (*DataEvent->userEvents)[static_cast<std::size_t>(index)];
    entry.dataUser->name = player->name;
    entry.Level(player->Get<std::int32_t>(DataUserEventRace::kKeyLevel));
}

void EventRaceBase::ClearDataEvent() {
    // A fresh record takes the old one's place, so whoever still holds the old shared pointer
    // keeps the old race unchanged.
    DataEvent = std::make_shared<DataEventRace>();
    StopOnlineTimer();
    SaveData();
}

void EventRaceBase::SaveData() {
    master::SaveLoadUtil::SaveData(*DataEvent, FileName(), true, master::TypeSave::Encryption);
}

void EventRaceBase::SetState(int state) {
    // The state is set before the notice goes out, so a listener that reads DataEvent sees the
    // result. Nothing is written to the file here; updateEvent does that afterwards.
    DataEvent->stateFinish = state;
    master::Observer::Notify(master::ObserverName::finish_event_race, state, true);
}

void EventRaceBase::updateEvent(EUpdateEventRaceTime kind) {
    // A refused update does not restart the timer either: one that has just run out stays off
    // until a later update gets through.
    if (!CanUpdate()) return;
    if (IsJoinEvent() && DataEvent->stateFinish == kNotFinished) {
        updateUser(kind);
        // Checked after updateUser, so a result reached in this very update wins over the time
        // limit.
        if (DataEvent->stateFinish == kNotFinished && IsTimeOutEvent()) SetState(kTimeOut);
        SaveData();
        // The player's counter moved on with the race: keep the two together.
        if (master::DataUserManager* users = master::DataUserManager::Instance()) users->SaveDataUser();
    }
    if (DataEvent->stateFinish == kNotFinished) RestartOnlineTimer();
}

void EventRaceBase::updateUser(EUpdateEventRaceTime kind) {
    std::shared_ptr<DataUser> player = SummaryRecord();
    if (!DataEvent->userEvents || !DataEvent->listIdxUserComplete) return;
    std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    std::vector<std::int32_t>& finishers = *DataEvent->listIdxUserComplete;
    // A race joined at counter 10 with 15 levels to go ends at counter 25.
    const int target = DataEvent->startLevel + GetNumOfLevelRace();
    const int playerIndex = PlayerIndex();
    const std::int64_t now = RaceNow();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DataUserEventRace& entry = entries[i];
        // PlayerIndex gives -1 without a summary record, so player is not null in this branch.
        if (static_cast<int>(i) == playerIndex) {
            const std::int32_t counter = player->Get<std::int32_t>(DataUserEventRace::kKeyLevel) + 1;
            player->Set(DataUserEventRace::kKeyLevel, counter);
            entry.Level(counter);
            entry.timeUpdateLevel = now;
            if (counter >= target) entry.timeComplete = now;
        } else {
            updateComponentInfor(entry, kind, target, now);
        }
        // The list holds entry indices, each entered once. New ones arrive in entry order, and
        // Decide puts them in order of finish.
        if (entry.IsComplete() &&
            std::find(finishers.begin(), finishers.end(), static_cast<std::int32_t>(i)) == finishers.end())
            finishers.push_back(static_cast<std::int32_t>(i));
    }
    const int finished = static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const DataUserEventRace& e) { return e.IsComplete(); }));
    if (finished < 1) return;
    Decide(finished);
}

void EventRaceBase::updateComponentInfor(DataUserEventRace& entry, EUpdateEventRaceTime kind, int target,
                                         std::int64_t now) {
    if (entry.IsComplete()) return;
    if (kind == EUpdateEventRaceTime::complete_level) {
        // The roll has to be below the win rate: a fixed roll of 0.2 leaves a racer with rate 0.2
        // where it is and moves one with rate 0.5 on.
        const float roll = PlayerCounter() - 1 == DataEvent->startLevel ? FirstWinRoll() : engine::Random::Value();
        if (roll < entry.winRate) {
            entry.timeUpdateLevel = now;
            entry.Level(entry.Level() + 1);
        }
        if (entry.Level() >= target) entry.timeComplete = now;
        return;
    }
    const bool offline = kind == EUpdateEventRaceTime::open_game;
    const float rate = offline ? entry.speedPlayRateOffline : entry.speedPlayRateOnline;
    // Seconds per level: 30 minutes at rate 0.6 make 3000 s, so a lower rate means a slower racer.
    const double step = (offline ? GetTimePlayOffline() : GetTimePlayOnline()) * 60.0 / rate;
    // A rate read from a file that gives no positive step moves the racer on by time not at all.
    if (!(step > 0.0) || !std::isfinite(step)) return;
    // A clock that was set back counts as 0 s, and a long absence as no more than one race's
    // duration.
    double elapsed = std::clamp(static_cast<double>(now - entry.timeUpdateLevel) / 1000.0, 0.0,
                                static_cast<double>(GetTimeRace()));
    // With 7000 s elapsed and 3000 s per level the racer gains two levels. Its timeUpdateLevel
    // becomes now, so the remaining 1000 s do not carry over to the next update.
    while (elapsed >= step && !entry.IsComplete()) {
        entry.Level(entry.Level() + 1);
        entry.timeUpdateLevel = now;
        if (entry.Level() >= target) entry.timeComplete = now;
        elapsed -= step;
    }
}

void EventRaceBase::RestartOnlineTimer() {
    onlineTimerOn_ = true;
    // With 15 minutes the timer is due 900 s of engine time from now.
    onlineTimerAt_ = engine::Time::time() + static_cast<float>(GetTimePlayOnline()) * 60.0f;
}

void EventRaceBase::Update() {
    if (!onlineTimerOn_ || engine::Time::time() < onlineTimerAt_) return;
    // Cleared before the update because updateEvent may start the timer again; clearing it
    // afterwards would undo that.
    onlineTimerOn_ = false;
    // Restarts the wait while the race stays undecided.
    updateEvent(EUpdateEventRaceTime::online_overtime);
}
