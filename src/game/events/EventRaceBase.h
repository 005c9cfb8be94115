#pragma once
// What both race events share: the player against four generated racers,
// each with a race counter; the player's counter (the summary record's
// "level" key, shared by both races) goes up by one at every update of any
// kind, each generated racer by chance after a won level and by elapsed time
// at game start and at each run of the online timer. The record is kept in
// an enciphered, cached file; every update of a joined race saves it, and
// the player's summary record with it, so the counter and the race agree
// after a restart.
//
// A race's numbers and how it is decided differ between the two events; the
// managers derive from this and give them.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "events/DB_GroupDataResource.h"
#include "events/DataEventRace.h"
#include "flow/IManagerComposition.h"

class DataUser;

enum class EUpdateEventRaceTime : std::int32_t {
    complete_level = 0,
    open_game = 1,
    online_overtime = 2,
};

class EventRaceBase : public engine::Component, public IManagerComposition {
    COMPONENT(, EventRaceBase)
public:
    static constexpr int kNotFinished = 0;
    static constexpr int kFinishNoPrize = 1;
    static constexpr int kFinishPrize = 2;
    static constexpr int kTimeOut = 3;

    // Racers in a race, the player included.
    int userRaceAmount = 5;

    // The current record; never null.
    std::shared_ptr<DataEventRace> DataEvent = std::make_shared<DataEventRace>();
    bool hasRegisterEvent = false;

    bool IsJoinEvent() const { return DataEvent->timeStartJoin > 0; }
    // The race's time is up (also for a record never joined).
    bool IsTimeOutEvent() const;
    // After a won level: moves a joined, undecided race on.
    void UpdateEventOnCompleteLevel() { updateEvent(EUpdateEventRaceTime::complete_level); }
    // A new race against generated racers, saved.
    void StartJoinEvent();
    // The player's name and race counter into the player's entry.
    void UpdateInforPlayer();
    void ClearDataEvent();
    void SaveData();
    void OnSyncData(const std::shared_ptr<DataUser>&) {}
    void SendSyncData(const std::shared_ptr<DataUser>&) {}

    // The player's entry index; -1 when no entry is the player's.
    int PlayerIndex() const;
    // The player's race counter (the summary record's).
    static std::int32_t PlayerCounter();

    virtual int GetNumOfLevelRace() const = 0;
    // Race duration in seconds.
    virtual std::int64_t GetTimeRace() const = 0;
    virtual std::vector<DB_GroupDataResource> GetGiftRanking() const = 0;
    virtual int GetRanking() const = 0;

    // One update of the given kind.
    void updateEvent(EUpdateEventRaceTime kind);
    bool IsOnlineTimerRunning() const { return onlineTimerOn_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual std::string_view FileName() const = 0;
    // Minutes per level of the offline and online steps before the speed rate.
    virtual int GetTimePlayOffline() const = 0;
    virtual int GetTimePlayOnline() const = 0;
    virtual std::vector<float> GetListWinRate() const = 0;
    virtual std::vector<float> GetListSpeedRateOffline() const = 0;
    virtual std::vector<float> GetListSpeedRateOnline() const = 0;
    // The roll of the first win after joining.
    virtual float FirstWinRoll() const = 0;
    // Whether an update may run at all.
    virtual bool CanUpdate() const { return true; }
    // Orders the finishers and decides the race; finished = finisher count.
    virtual void Decide(int finished) = 0;

    // Stores the state and tells the "finish_event_race" channel.
    void SetState(int state);
    // The player's entry, or entry 0 when none is the player's.
    int DecidingIndex() const;

private:
    void updateUser(EUpdateEventRaceTime kind);
    void updateComponentInfor(DataUserEventRace& entry, EUpdateEventRaceTime kind, int target, std::int64_t now);
    void RestartOnlineTimer();
    void StopOnlineTimer() { onlineTimerOn_ = false; }

    bool onlineTimerOn_ = false;
    float onlineTimerAt_ = 0.0f;
    engine::EventToken startGameToken_ = engine::kNoEventToken;
    engine::EventToken sendToken_ = engine::kNoEventToken;
    engine::EventToken receiveToken_ = engine::kNoEventToken;
};
