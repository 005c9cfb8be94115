#pragma once
// Passes the level creator's map-size changes on to scene events. The
// creator mode is dormant in this game: no event is raised.

#include <memory>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "level_data/Qorvane/CreatorMode/MapProfileData.h"

namespace Qorvane::CreatorMode {

class MapProfileDataListener : public engine::Component {
    COMPONENT(Qorvane::CreatorMode, MapProfileDataListener)
public:
    std::shared_ptr<MapProfileData> mapProfileData;
    bool triggerOnAwake = false;
    bool triggerOnEnable = false;
    bool triggerOnStart = false;
    bool dontListenChanges = false;
    engine::Event<int> OnMapNumberChanged;
    engine::Event<> OnMapNumberMinReached;
    engine::Event<> OnMapNumberGreaterThanMin;
    engine::Event<> OnMapNumberMaxReached;
    engine::Event<> OnMapNumberLessThanMax;

    void TriggerMapSizeNumberEvents(int mapNumber) {}
};

} // namespace Qorvane::CreatorMode
