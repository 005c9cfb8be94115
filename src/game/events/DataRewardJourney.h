#pragma once
// One milestone of the journey track: the journey position at which it can be
// claimed, and either resource lines (a reward row) or a home background that
// it unlocks with the range of levels shown beside it (a background row).

#include <cstdint>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"

namespace EventJourney {

struct DataRewardJourney {
    // Journey position at which the milestone becomes claimable; the number on a reward row.
    std::int32_t Level = 0;
    // True: a reward row; false: a background milestone.
    bool isReward = true;
    // Granted when the milestone is claimed (a background may carry lines too).
    std::vector<DataResource> dataResources;
    // Background milestones: position of the background in the background table.
    std::int32_t IDSprite = -1;
    // Background milestones: the range of levels shown with the background.
    std::int32_t LevelMin = -1;
    std::int32_t LevelMax = -1;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataRewardJourney& milestone) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "Level", milestone.Level);
    JsonFields::Write(j, "isReward", milestone.isReward);
    JsonFields::Write(j, "dataResources", milestone.dataResources);
    JsonFields::Write(j, "IDSprite", milestone.IDSprite);
    JsonFields::Write(j, "LevelMin", milestone.LevelMin);
    JsonFields::Write(j, "LevelMax", milestone.LevelMax);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataRewardJourney& milestone) {
    JsonFields::ExpectObject(j, "DataRewardJourney");
    JsonFields::Read(j, "Level", milestone.Level);
    JsonFields::Read(j, "isReward", milestone.isReward);
    JsonFields::Read(j, "dataResources", milestone.dataResources);
    JsonFields::Read(j, "IDSprite", milestone.IDSprite);
    JsonFields::Read(j, "LevelMin", milestone.LevelMin);
    JsonFields::Read(j, "LevelMax", milestone.LevelMax);
}

} // namespace EventJourney
