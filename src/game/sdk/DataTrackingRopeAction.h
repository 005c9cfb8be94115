#pragma once
// What the play tracking notes of one rope's actions in a level: the rope's
// index, the time of its action (s), how many actions it took and whether it
// came free.

#include <cstdint>

#include "core/JsonFields.h"

class DataTrackingRopeAction {
public:
    std::int32_t index = 0;
    float timeAction = 0.0f;
    std::int32_t countAction = 0;
    bool isFree = false;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataTrackingRopeAction& a) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "index", a.index);
    JsonFields::Write(j, "timeAction", a.timeAction);
    JsonFields::Write(j, "countAction", a.countAction);
    JsonFields::Write(j, "isFree", a.isFree);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataTrackingRopeAction& a) {
    JsonFields::ExpectObject(j, "DataTrackingRopeAction");
    JsonFields::Read(j, "index", a.index);
    JsonFields::Read(j, "timeAction", a.timeAction);
    JsonFields::Read(j, "countAction", a.countAction);
    JsonFields::Read(j, "isFree", a.isFree);
}
