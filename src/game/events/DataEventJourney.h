#pragma once
// The player's journey record: how far the journey has gone, where the
// journey tab last drew its fill, the furthest milestone claimed and the
// background worn on the home tab. Stored as one JSON object with its four
// members in this order.

#include <cstdint>

#include "core/JsonFields.h"

namespace EventJourney {

struct DataEventJourney {
    // 1 plus the classic wins counted, never above the journey's end.
    std::int32_t LevelCompleted = 1;
    // The position the journey tab last animated its fill to.
    std::int32_t LevelVisualCache = 0;
    // Track position of the furthest milestone claimed; position 0 is owned from the start.
    std::int32_t RewardCompleted = 0;
    // Position in the background table of the background worn.
    std::int32_t IDBGCurrent = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventJourney& record) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "LevelCompleted", record.LevelCompleted);
    JsonFields::Write(j, "LevelVisualCache", record.LevelVisualCache);
    JsonFields::Write(j, "RewardCompleted", record.RewardCompleted);
    JsonFields::Write(j, "IDBGCurrent", record.IDBGCurrent);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventJourney& record) {
    JsonFields::ExpectObject(j, "DataEventJourney");
    JsonFields::Read(j, "LevelCompleted", record.LevelCompleted);
    JsonFields::Read(j, "LevelVisualCache", record.LevelVisualCache);
    JsonFields::Read(j, "RewardCompleted", record.RewardCompleted);
    JsonFields::Read(j, "IDBGCurrent", record.IDBGCurrent);
}

} // namespace EventJourney
