#pragma once
// The data asset of one level placed in the level creator.

#include "level_data/Qorvane/CreatorMode/BaseLevelCreatorData.h"
#include "level_data/Qorvane/CreatorMode/LevelCreatorSaveData.h"

namespace Qorvane::CreatorMode {

class LevelCreatorData : public BaseLevelCreatorData<LevelCreatorSaveData> {};

} // namespace Qorvane::CreatorMode
