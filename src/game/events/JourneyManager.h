#pragma once
// The journey's scene manager: holds the background table and announces when
// the data manager has loaded every background image.
//
// Main thread only.

#include <memory>

#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "events/DataBGJourneySO.h"

namespace EventJourney {

class JourneyManager : public ::Singleton<JourneyManager> {
    COMPONENT(EventJourney, JourneyManager)
public:
    // Raised by the data manager once every background image has loaded.
    static inline engine::Event<> OnLoadDoneAddress;

    // --- editor-set references ---
    std::shared_ptr<EventJourney::DataBGJourneySO> _dataBGJourneySO;

    // The background table (null while none is set).
    const std::shared_ptr<EventJourney::DataBGJourneySO>& DataBGJourneySO() const { return _dataBGJourneySO; }
};

} // namespace EventJourney
