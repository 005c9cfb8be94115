#pragma once
// The gift table of the level challenge: a challenge row names its gift by
// index into groupGifts.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "level_data/DB_GroupGiftLevelChallenge.h"

namespace Vornic {

class DataGiftLevelChallenge {
public:
    std::optional<std::vector<DB_GroupGiftLevelChallenge>> groupGifts;

    // The group at idx clamped into the table (below 0 the first, past the
    // end the last); an empty gift when the table has none.
    DB_GroupGiftLevelChallenge GetGroupGift(int idx) const {
        if (!groupGifts || groupGifts->empty()) return {};
        const int last = static_cast<int>(groupGifts->size()) - 1;
        return (*groupGifts)[static_cast<std::size_t>(std::clamp(idx, 0, last))];
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataGiftLevelChallenge& t) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "groupGifts", t.groupGifts);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataGiftLevelChallenge& t) {
    JsonFields::ExpectObject(j, "DataGiftLevelChallenge");
    JsonFields::Read(j, "groupGifts", t.groupGifts);
}

} // namespace Vornic
