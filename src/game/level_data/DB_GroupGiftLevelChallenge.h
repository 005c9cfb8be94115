#pragma once
// One gift of a won level challenge: the multiplier of the level's win gold
// and the gift's resource lines.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"

namespace Vornic {

class DB_GroupGiftLevelChallenge {
public:
    std::int32_t xValueGold = 0;
    std::optional<std::vector<DataResource>> data;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_GroupGiftLevelChallenge& g) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "xValueGold", g.xValueGold);
    JsonFields::Write(j, "data", g.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_GroupGiftLevelChallenge& g) {
    JsonFields::ExpectObject(j, "DB_GroupGiftLevelChallenge");
    JsonFields::Read(j, "xValueGold", g.xValueGold);
    JsonFields::Read(j, "data", g.data);
}

} // namespace Vornic
