#pragma once
// Builds a level from a level-creator record. The creator mode is dormant in
// this game: no level is ever built, and nothing here has an effect.

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "level_data/Qorvane/CreatorMode/BaseCreator.h"
#include "level_data/Qorvane/CreatorMode/BaseCreatorSaveDataProcessor.h"

namespace Qorvane::CreatorMode {

template <typename TCreatorData, typename TSaveData>
class BaseLevelCreator : public BaseCreator {
    COMPONENT(Qorvane::CreatorMode, BaseLevelCreator)
public:
    std::vector<std::shared_ptr<BaseCreatorSaveDataProcessor<TSaveData>>> saveDataProcessors;
    engine::Event<> OnLevelCreationStarted;
    engine::Event<> OnLevelCreated;

    virtual void ResetLevel() {}
    // The level's building, across frames.
    virtual engine::Routine CreateLevelInternal(TSaveData creatorData) { co_return; }

    bool IsCreatingLevel() const { return false; }
    void PreProcessSaveData(TSaveData& saveData) {}

    TSaveData currentSaveData;
};

} // namespace Qorvane::CreatorMode
