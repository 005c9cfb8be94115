#pragma once
// An hour window of the day (start and end hours) in which PvP-challenge
// notices may be sent.

#include <cstdint>

#include "core/JsonFields.h"

class DataTimeFramePvPChallenge {
public:
    std::int32_t start = 0;
    std::int32_t end = 0;

    bool operator==(const DataTimeFramePvPChallenge&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataTimeFramePvPChallenge& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "start", c.start);
    JsonFields::Write(j, "end", c.end);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataTimeFramePvPChallenge& c) {
    JsonFields::ExpectObject(j, "DataTimeFramePvPChallenge");
    JsonFields::Read(j, "start", c.start);
    JsonFields::Read(j, "end", c.end);
}
