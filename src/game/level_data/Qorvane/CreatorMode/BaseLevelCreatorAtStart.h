#pragma once
// Builds its level-creator asset's level when the scene starts. The creator
// mode is dormant in this game: nothing is built.

#include <memory>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "level_data/Qorvane/CreatorMode/BaseLevelCreator.h"

namespace Qorvane::CreatorMode {

template <typename TCreatorData, typename TSaveData>
class BaseLevelCreatorAtStart : public engine::Component {
    COMPONENT(Qorvane::CreatorMode, BaseLevelCreatorAtStart)
public:
    std::shared_ptr<TCreatorData> creatorData;
    engine::Event<std::shared_ptr<TCreatorData>> OnLevelCreated;

    virtual BaseLevelCreator<TCreatorData, TSaveData>* Creator() const = 0;
    void SetCreatorData(std::shared_ptr<TCreatorData> data) {}
};

} // namespace Qorvane::CreatorMode
