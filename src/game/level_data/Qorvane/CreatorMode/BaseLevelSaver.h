#pragma once
// Saves the level on the board as a level-creator record. The creator mode
// is dormant in this game: no record is made.

#include <memory>

#include "engine/event/Event.h"
#include "level_data/Qorvane/CreatorMode/BaseSaver.h"

namespace Qorvane::CreatorMode {

template <typename TCreatorData, typename TSaveData>
class BaseLevelSaver : public BaseSaver {
    COMPONENT(Qorvane::CreatorMode, BaseLevelSaver)
public:
    float screenshotResolutionScale = 0.0f;
    engine::Event<> OnSaveLevelStarted;

    virtual std::shared_ptr<TSaveData> GetLevelSaveData() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
