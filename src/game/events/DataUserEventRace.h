#pragma once
// One racer of a race event: who it is (for the player, the player's own
// summary record), the race counter it had at joining, when it finished and
// last moved on, and how it moves on: its chance per player win and the
// rates that divide its offline and online steps. A racer's race counter is
// the integer under "level" in its record's map.

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "online/DataUser.h"

struct DataUserEventRaceWrapper;

class DataUserEventRace {
public:
    static constexpr const char* kKeyLevel = "level";
    static constexpr const char* kKeyLastViewLevel = "lastViewLevel";

    std::shared_ptr<DataUser> dataUser;
    std::int32_t lastViewLevel = 0;
    // Unix ms the racer reached the target; 0 while it has not.
    std::int64_t timeComplete = 0;
    std::int64_t timeUpdateLevel = 0;
    float winRate = 0.0f;
    float speedPlayRateOffline = 0.0f;
    float speedPlayRateOnline = 0.0f;

    bool IsComplete() const { return timeComplete >= 1; }
    // The racer's race counter (0 without a record or key).
    std::int32_t Level() const { return dataUser ? dataUser->Get<std::int32_t>(kKeyLevel) : 0; }
    void Level(std::int32_t value) {
        if (dataUser) dataUser->Set(kKeyLevel, value);
    }
    // Takes the entry fields of the flat copy, the racer as a new record made
    // from its summary; a missing copy changes nothing. Defined with the copy
    // (events/DataUserEventRaceWrapper.h).
    void SetDataUserEventRace(const DataUserEventRaceWrapper* wrapper);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataUserEventRace& e) {
    j = BasicJsonType::object();
    j["dataUser"] = e.dataUser ? BasicJsonType(*e.dataUser) : BasicJsonType();
    JsonFields::Write(j, "lastViewLevel", e.lastViewLevel);
    JsonFields::Write(j, "timeComplete", e.timeComplete);
    JsonFields::Write(j, "timeUpdateLevel", e.timeUpdateLevel);
    JsonFields::Write(j, "winRate", e.winRate);
    JsonFields::Write(j, "speedPlayRateOffline", e.speedPlayRateOffline);
    JsonFields::Write(j, "speedPlayRateOnline", e.speedPlayRateOnline);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataUserEventRace& e) {
    JsonFields::ExpectObject(j, "DataUserEventRace");
    if (auto it = j.find("dataUser"); it != j.end() && !it->is_null())
        e.dataUser = std::make_shared<DataUser>(it->template get<DataUser>());
    JsonFields::Read(j, "lastViewLevel", e.lastViewLevel);
    JsonFields::Read(j, "timeComplete", e.timeComplete);
    JsonFields::Read(j, "timeUpdateLevel", e.timeUpdateLevel);
    JsonFields::Read(j, "winRate", e.winRate);
    JsonFields::Read(j, "speedPlayRateOffline", e.speedPlayRateOffline);
    JsonFields::Read(j, "speedPlayRateOnline", e.speedPlayRateOnline);
}
