#pragma once
// One entry of a period set of the personalised level times: the entries
// p1..p2 of a level's time table become bonusTime plus the level's period
// time at pBase (or at the entry itself when pBase is negative).

#include <cstdint>

#include "core/JsonFields.h"

class PeriodTimeLevelPersonalizeConfig {
public:
    std::int32_t p1 = 0;
    std::int32_t p2 = 0;
    std::int32_t pBase = 0;
    std::int32_t bonusTime = 0;

    bool operator==(const PeriodTimeLevelPersonalizeConfig&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PeriodTimeLevelPersonalizeConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "p1", c.p1);
    JsonFields::Write(j, "p2", c.p2);
    JsonFields::Write(j, "pBase", c.pBase);
    JsonFields::Write(j, "bonusTime", c.bonusTime);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PeriodTimeLevelPersonalizeConfig& c) {
    JsonFields::ExpectObject(j, "PeriodTimeLevelPersonalizeConfig");
    JsonFields::Read(j, "p1", c.p1);
    JsonFields::Read(j, "p2", c.p2);
    JsonFields::Read(j, "pBase", c.pBase);
    JsonFields::Read(j, "bonusTime", c.bonusTime);
}
