#pragma once
// The player's level-challenge scores: the levels whose challenge has been
// played, and the scores of the levels won since the last reset, whose
// average decides whether a coming challenge is offered and how long it
// lasts.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"

namespace Vornic {

class DataLevelChallenge {
public:
    std::vector<std::int32_t> levelPlay;
    std::int32_t countChecking = 0;
    float totalPoint = 0.0f;

    // The average score; 0 without scores.
    float GetPeriod() const { return countChecking == 0 ? 0.0f : totalPoint / static_cast<float>(countChecking); }
    // Adds one score, scaled to 0..100 by the top of its ladder.
    void AddPoint(float point, float pointLadder) {
        totalPoint += point / pointLadder * 100.0f;
        countChecking += 1;
    }
    // Drops the scores; the played challenges stay.
    void Reset() {
        countChecking = 0;
        totalPoint = 0.0f;
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLevelChallenge& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelPlay", d.levelPlay);
    JsonFields::Write(j, "countChecking", d.countChecking);
    JsonFields::Write(j, "totalPoint", d.totalPoint);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataLevelChallenge& d) {
    JsonFields::ExpectObject(j, "DataLevelChallenge");
    JsonFields::Read(j, "levelPlay", d.levelPlay);
    JsonFields::Read(j, "countChecking", d.countChecking);
    JsonFields::Read(j, "totalPoint", d.totalPoint);
}

} // namespace Vornic
