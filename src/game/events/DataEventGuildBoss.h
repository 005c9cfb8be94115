#pragma once
// A guild boss's tally in an event: the damage dealt and the attacks made
// today per boss.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "core/KeyValue.h"

class DataEventGuildBoss {
public:
    std::int32_t dameAttack = 0;
    std::optional<std::vector<KeyValue<std::int16_t, std::int32_t>>> countAttackBossDaily;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventGuildBoss& b) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "dameAttack", b.dameAttack);
    JsonFields::Write(j, "countAttackBossDaily", b.countAttackBossDaily);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventGuildBoss& b) {
    JsonFields::ExpectObject(j, "DataEventGuildBoss");
    JsonFields::Read(j, "dameAttack", b.dameAttack);
    JsonFields::Read(j, "countAttackBossDaily", b.countAttackBossDaily);
}
