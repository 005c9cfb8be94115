#pragma once
// The journey track: from which player level the journey runs, whether the
// new-background popup fades in a description after its try-it zoom, and the
// milestones in display order (a milestone's position is its index everywhere).

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "events/DataRewardJourney.h"

namespace EventJourney {

struct DataJourney {
    bool IsActiveAnimationText = true;
    // Player level from which the journey is active; 0 or below: never.
    std::int32_t LevelUnlock = 1;
    std::vector<DataRewardJourney> DataRewards;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataJourney& track) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "IsActiveAnimationText", track.IsActiveAnimationText);
    JsonFields::Write(j, "LevelUnlock", track.LevelUnlock);
    JsonFields::Write(j, "DataRewards", track.DataRewards);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataJourney& track) {
    JsonFields::ExpectObject(j, "DataJourney");
    JsonFields::Read(j, "IsActiveAnimationText", track.IsActiveAnimationText);
    JsonFields::Read(j, "LevelUnlock", track.LevelUnlock);
    JsonFields::Read(j, "DataRewards", track.DataRewards);
}

// The track as a data asset: one DataJourney in its member DataReward.
struct DataRewardJourneySO {
    DataJourney DataReward;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataRewardJourneySO& asset) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "DataReward", asset.DataReward);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataRewardJourneySO& asset) {
    JsonFields::ExpectObject(j, "DataRewardJourneySO");
    JsonFields::Read(j, "DataReward", asset.DataReward);
}

} // namespace EventJourney
