#pragma once
// The stored record of one race: when the player joined (0: not joined),
// the player's race counter then, how the race ended (0 undecided, 1
// finished without a prize, 2 finished with a prize, 3 timed out), whether
// the racers were shown being found, the racers in their fixed order and the
// indexes of those who finished, earliest first. An empty record has no
// lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "events/DataUserEventRace.h"

struct DataEventRaceWrapper;

class DataEventRace {
public:
    std::int64_t timeStartJoin = 0;
    std::int32_t startLevel = 0;
    std::int32_t stateFinish = 0;
    bool isClaimGift = false;
    bool isVisualFindUser = false;
    std::optional<std::vector<DataUserEventRace>> userEvents;
    std::optional<std::vector<std::int32_t>> listIdxUserComplete;

    // Why a record read from a file cannot be raced on, or empty when it can:
    // a joined record needs both lists, a record for every racer and finisher
    // indexes inside the racers.
    std::string Damage() const {
        if (timeStartJoin <= 0) return {};
        if (!userEvents || !listIdxUserComplete) return "a joined race without its lists";
        for (const DataUserEventRace& entry : *userEvents)
            if (!entry.dataUser) return "a racer without a record";
        for (std::int32_t index : *listIdxUserComplete)
            if (index < 0 || static_cast<std::size_t>(index) >= userEvents->size())
                return "a finisher index outside the racers";
        return {};
    }
    // Takes the scalar fields and the finisher list of the flat copy and
    // rebuilds the racers entry by entry; a missing copy changes nothing.
    // Defined with the copy (events/DataEventRaceWrapper.h).
    void SetDataEventRace(const DataEventRaceWrapper* wrapper);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventRace& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "timeStartJoin", d.timeStartJoin);
    JsonFields::Write(j, "startLevel", d.startLevel);
    JsonFields::Write(j, "stateFinish", d.stateFinish);
    JsonFields::Write(j, "isClaimGift", d.isClaimGift);
    JsonFields::Write(j, "isVisualFindUser", d.isVisualFindUser);
    JsonFields::Write(j, "userEvents", d.userEvents);
    JsonFields::Write(j, "listIdxUserComplete", d.listIdxUserComplete);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventRace& d) {
    JsonFields::ExpectObject(j, "DataEventRace");
    JsonFields::Read(j, "timeStartJoin", d.timeStartJoin);
    JsonFields::Read(j, "startLevel", d.startLevel);
    JsonFields::Read(j, "stateFinish", d.stateFinish);
    JsonFields::Read(j, "isClaimGift", d.isClaimGift);
    JsonFields::Read(j, "isVisualFindUser", d.isVisualFindUser);
    JsonFields::Read(j, "userEvents", d.userEvents);
    JsonFields::Read(j, "listIdxUserComplete", d.listIdxUserComplete);
}
