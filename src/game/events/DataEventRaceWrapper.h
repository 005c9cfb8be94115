#pragma once
// A flat copy of the stored record of one race: its scalar fields, the
// racers as flat copies and the finisher indexes. Converts both ways.

#include <cstdint>
#include <optional>
#include <vector>

#include "events/DataEventRace.h"
#include "events/DataUserEventRaceWrapper.h"

struct DataEventRaceWrapper {
    std::int64_t timeStartJoin = 0;
    std::int32_t startLevel = 0;
    std::int32_t stateFinish = 0;
    bool isClaimGift = false;
    bool isVisualFindUser = false;
    std::optional<std::vector<DataUserEventRaceWrapper>> userEvents;
    std::optional<std::vector<std::int32_t>> listIdxUserComplete;

    // Takes the scalar fields and the finisher list of the record and makes a
    // flat copy of each racer; a missing record changes nothing.
    void SetDataEventRaceWrapper(const DataEventRace* race) {
        if (!race) return;
        timeStartJoin = race->timeStartJoin;
        startLevel = race->startLevel;
        stateFinish = race->stateFinish;
        isClaimGift = race->isClaimGift;
        isVisualFindUser = race->isVisualFindUser;
        listIdxUserComplete = race->listIdxUserComplete;
        userEvents.reset();
        if (!race->userEvents) return;
        userEvents.emplace();
        userEvents->reserve(race->userEvents->size());
        for (const DataUserEventRace& entry : *race->userEvents) {
            DataUserEventRaceWrapper& copy = userEvents->emplace_back();
            copy.SetDataUserEventRaceWrapper(&entry);
        }
    }
};

inline void DataEventRace::SetDataEventRace(const DataEventRaceWrapper* wrapper) {
    if (!wrapper) return;
    timeStartJoin = wrapper->timeStartJoin;
    startLevel = wrapper->startLevel;
    stateFinish = wrapper->stateFinish;
    isClaimGift = wrapper->isClaimGift;
    isVisualFindUser = wrapper->isVisualFindUser;
    listIdxUserComplete = wrapper->listIdxUserComplete;
    userEvents.reset();
    if (!wrapper->userEvents) return;
    userEvents.emplace();
    userEvents->reserve(wrapper->userEvents->size());
    for (const DataUserEventRaceWrapper& copy : *wrapper->userEvents) {
        DataUserEventRace& entry = userEvents->emplace_back();
        entry.SetDataUserEventRace(&copy);
    }
}
