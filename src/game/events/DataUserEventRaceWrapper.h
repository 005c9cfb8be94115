#pragma once
// A flat copy of one racer of a race event: the racer as its summary, and
// the entry fields of DataUserEventRace. Converts both ways.

#include <cstdint>
#include <memory>

#include "events/DataUserEventRace.h"
#include "events/DataUserWrapper.h"

struct DataUserEventRaceWrapper {
    DataUserWrapper dataUser;
    std::int32_t lastViewLevel = 0;
    std::int64_t timeComplete = 0;
    std::int64_t timeUpdateLevel = 0;
    float winRate = 0.0f;
    float speedPlayRateOffline = 0.0f;
    float speedPlayRateOnline = 0.0f;

    // Takes the entry fields and the racer's summary; a missing entry
    // changes nothing.
    void SetDataUserEventRaceWrapper(const DataUserEventRace* entry) {
        if (!entry) return;
        dataUser = DataUserWrapper{};
        dataUser.SetDataUserWrapper(entry->dataUser.get());
        lastViewLevel = entry->lastViewLevel;
        timeComplete = entry->timeComplete;
        timeUpdateLevel = entry->timeUpdateLevel;
        winRate = entry->winRate;
        speedPlayRateOffline = entry->speedPlayRateOffline;
        speedPlayRateOnline = entry->speedPlayRateOnline;
    }
};

inline void DataUserEventRace::SetDataUserEventRace(const DataUserEventRaceWrapper* wrapper) {
    if (!wrapper) return;
    auto user = std::make_shared<DataUser>();
    user->SetDataUser(&wrapper->dataUser);
    dataUser = std::move(user);
    lastViewLevel = wrapper->lastViewLevel;
    timeComplete = wrapper->timeComplete;
    timeUpdateLevel = wrapper->timeUpdateLevel;
    winRate = wrapper->winRate;
    speedPlayRateOffline = wrapper->speedPlayRateOffline;
    speedPlayRateOnline = wrapper->speedPlayRateOnline;
}
