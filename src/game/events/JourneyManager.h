#pragma once
// The journey's scene manager: holds the background table, announces when
// the data manager has loaded every background image, and keeps the journey
// track that the remote configuration sends ("cf_journey").
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "events/DataBGJourneySO.h"
#include "engine/prefs/PlayerPrefs.h"

namespace EventJourney {

class JourneyManager : public ::Singleton<JourneyManager> {
    COMPONENT(EventJourney, JourneyManager)
public:
    // Raised by the data manager once every background image has loaded.
    static inline engine::Event<> OnLoadDoneAddress;

    static constexpr const char* Key_ConfigEventJourney = "key_config_event_journey";
    // The remote journey track's text, empty when none came.
    static std::string CF_EventJourney() { return engine::PlayerPrefs::GetString(Key_ConfigEventJourney); }
    static void CF_EventJourney(std::string_view value) { engine::PlayerPrefs::SetString(Key_ConfigEventJourney, value); }

    // --- editor-set references ---
    std::shared_ptr<EventJourney::DataBGJourneySO> _dataBGJourneySO;

    // The background table (null while none is set).
    const std::shared_ptr<EventJourney::DataBGJourneySO>& DataBGJourneySO() const { return _dataBGJourneySO; }
};

} // namespace EventJourney
