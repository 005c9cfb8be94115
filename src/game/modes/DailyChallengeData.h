#pragma once
// The daily challenge's record of the calendar month, kept as JSON text in
// the preference "challenge_data": when it was made or last rolled over, the
// month number, the next level handed out in the player's first month, the
// claimed state of each milestone chest and the days touched this month.
//
// Read from a file a player can edit: a day record outside 1 to 31 is
// dropped as it is read.

#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFields.h"

class DailyChallengeData {
public:
    // Day states: not yet playable, playable (only ever a view), completed.
    static constexpr std::int32_t kStateLocked = 0;
    static constexpr std::int32_t kStatePlayable = 1;
    static constexpr std::int32_t kStateCompleted = 2;
    static constexpr std::int32_t kFirstDay = 1;
    static constexpr std::int32_t kLastDay = 31;

    // One day of the month: its level (0 when none is stored), its state
    // and its lost attempts.
    struct DayData {
        std::int32_t day = 0;
        std::int32_t level = 0;
        std::int32_t state = kStateLocked;
        std::int32_t playCount = 0;
    };

    // Unix ms (UTC) of creation or of the last month change.
    std::int64_t time = 0;
    // 1 in the player's first calendar month with the record, then +1 per month.
    std::int32_t mountCount = 1;
    // The next level handed out in month 1; never saved below 1.
    std::int32_t levelPlayCount = 1;
    // Per milestone: 0 not claimed, 1 claimed.
    std::vector<std::int32_t> mileStoneState;
    // The days touched this month, in the order first written; one per day.
    std::vector<DayData> listDayState;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DailyChallengeData::DayData& day) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "day", day.day);
    JsonFields::Write(j, "level", day.level);
    JsonFields::Write(j, "state", day.state);
    JsonFields::Write(j, "playCount", day.playCount);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DailyChallengeData::DayData& day) {
    JsonFields::ExpectObject(j, "DayData");
    JsonFields::Read(j, "day", day.day);
    JsonFields::Read(j, "level", day.level);
    JsonFields::Read(j, "state", day.state);
    JsonFields::Read(j, "playCount", day.playCount);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DailyChallengeData& data) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "time", data.time);
    JsonFields::Write(j, "mountCount", data.mountCount);
    JsonFields::Write(j, "levelPlayCount", data.levelPlayCount);
    JsonFields::Write(j, "mileStoneState", data.mileStoneState);
    JsonFields::Write(j, "listDayState", data.listDayState);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DailyChallengeData& data) {
    JsonFields::ExpectObject(j, "DailyChallengeData");
    JsonFields::Read(j, "time", data.time);
    JsonFields::Read(j, "mountCount", data.mountCount);
    JsonFields::Read(j, "levelPlayCount", data.levelPlayCount);
    JsonFields::Read(j, "mileStoneState", data.mileStoneState);
    std::vector<DailyChallengeData::DayData> days;
    JsonFields::Read(j, "listDayState", days);
    data.listDayState.clear();
    for (const DailyChallengeData::DayData& day : days) {
        if (day.day < DailyChallengeData::kFirstDay || day.day > DailyChallengeData::kLastDay) {
            engine::Log::Warning("DailyChallengeData: a record of day " + std::to_string(day.day) +
                                 " lies outside the month and is dropped");
            continue;
        }
        data.listDayState.push_back(day);
    }
}
