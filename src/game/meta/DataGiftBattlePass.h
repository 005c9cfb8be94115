#pragma once
// The player's state of one battle-pass track: whether it is unlocked (for
// Premium: the premium pack was bought) and the claimed tiers, one pair per
// claimed tier (Key = tier index, Value = 1 once claimed). The claim list is
// absent (null) until the first claim on the track.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "core/KeyValue.h"
#include "meta/EGiftBattlePass.h"

class DataGiftBattlePass {
public:
    EGiftBattlePass type = EGiftBattlePass::Free;
    bool isUnlock = false;
    std::optional<std::vector<KeyValue<std::int16_t, std::uint8_t>>> stateClaim;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataGiftBattlePass& track) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "type", track.type);
    JsonFields::Write(j, "isUnlock", track.isUnlock);
    JsonFields::Write(j, "stateClaim", track.stateClaim);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataGiftBattlePass& track) {
    JsonFields::ExpectObject(j, "DataGiftBattlePass");
    JsonFields::Read(j, "type", track.type);
    JsonFields::Read(j, "isUnlock", track.isUnlock);
    JsonFields::Read(j, "stateClaim", track.stateClaim);
}
