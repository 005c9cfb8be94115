#pragma once
// How the event join popups are offered: per event kind, its priority among
// equally often shown popups (lower first) and the level rate at which a
// popup already shown comes again; and how many join popups one pass shows.
//
// Per kind the preferences keep how often its join popup was shown and at
// which level it was shown last.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "events/EEventConfig.h"

class DataShowEvent {
public:
    static constexpr const char* COUNT_SHOW_EVENT_KEY = "count_show_event";
    static constexpr const char* LAST_LEVEL_SHOW_EVENT_KEY = "last_level_show_event";
    static constexpr std::int32_t kDefaultMaxShowPopupJoin = 2;

    class Data {
    public:
        EEventConfig eventConfig = EEventConfig::Event_Sky_Race;
        // Lower is shown first among equally often shown events.
        std::int32_t priority = 0;
        // After the first showing, offered again on levels whose distance
        // from the last showing is a multiple of this; 0, never again until
        // the record is cleared.
        std::int32_t levelShowRate = 0;

        // "count_show_event_<kind>"; setting it also stamps the player's
        // current level as the level of the last showing.
        std::int32_t showCount() const;
        void showCount(std::int32_t value) const;
        // "last_level_show_event_<kind>".
        std::int32_t lastLevelShow() const;
        void lastLevelShow(std::int32_t value) const;
        // Shown never, at level 0.
        void ClearCache() const;
    };

    std::vector<Data> data;
    // Join popups one pass shows.
    std::int32_t maxShowPopupJoin = kDefaultMaxShowPopupJoin;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataShowEvent::Data& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "eventConfig", static_cast<std::int32_t>(d.eventConfig));
    JsonFields::Write(j, "priority", d.priority);
    JsonFields::Write(j, "levelShowRate", d.levelShowRate);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataShowEvent::Data& d) {
    JsonFields::ExpectObject(j, "DataShowEvent.Data");
    JsonFields::Read(j, "eventConfig", d.eventConfig);
    JsonFields::Read(j, "priority", d.priority);
    JsonFields::Read(j, "levelShowRate", d.levelShowRate);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataShowEvent& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "data", d.data);
    JsonFields::Write(j, "maxShowPopupJoin", d.maxShowPopupJoin);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataShowEvent& d) {
    JsonFields::ExpectObject(j, "DataShowEvent");
    JsonFields::Read(j, "data", d.data);
    JsonFields::Read(j, "maxShowPopupJoin", d.maxShowPopupJoin);
}
