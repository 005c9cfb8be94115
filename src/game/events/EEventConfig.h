/*
 * Gives each event kind a fixed number and registers the text that EnumToString returns for it.
 */
#pragma once
// The timed-event kinds. The member name is written verbatim into preference
// keys and analytics values.

#include <cstdint>

#include "engine/core/EnumNames.h"

// The numbers are written out because the JSON of DataShowEvent::Data stores a kind as its
// integer: 4 in such data means Event_Hidden_Temple, so renumbering would turn existing entries
// into other kinds.
enum class EEventConfig : std::int32_t {
    Event_Sky_Race = 0,
    Event_Space_Mission = 1,
    Event_Music_Tour = 2,
    Event_Train_Journey = 3,
    Event_Hidden_Temple = 4,
    Event_Pinata = 5,
    Event_Weekly_Contest = 6,
    Event_Cube_Blast = 7,
    Event_Balloon_Rise = 8,
    Event_Golden = 9,
    Event_Team_Battle = 10,
    Event_Team_Adventure = 11,
    Event_Battle_Pass = 12,
    Event_Mission_controller = 13,
    Event_Lava_Quest = 14,
    Event_Golden_2 = 15,
    Event_Ocean_Odyssey = 16,
};

// DataShowEvent.cpp builds its keys from these texts, for example "count_show_event_Event_Pinata".
// Changing a text makes the stored counts and levels of that kind unreachable, so they read as 0
// again. A new kind needs its own row here.
ENUM_NAMES(EEventConfig,
           {EEventConfig::Event_Sky_Race, "Event_Sky_Race"},
           {EEventConfig::Event_Space_Mission, "Event_Space_Mission"},
           {EEventConfig::Event_Music_Tour, "Event_Music_Tour"},
           {EEventConfig::Event_Train_Journey, "Event_Train_Journey"},
           {EEventConfig::Event_Hidden_Temple, "Event_Hidden_Temple"},
           {EEventConfig::Event_Pinata, "Event_Pinata"},
           {EEventConfig::Event_Weekly_Contest, "Event_Weekly_Contest"},
           {EEventConfig::Event_Cube_Blast, "Event_Cube_Blast"},
           {EEventConfig::Event_Balloon_Rise, "Event_Balloon_Rise"},
           {EEventConfig::Event_Golden, "Event_Golden"},
           {EEventConfig::Event_Team_Battle, "Event_Team_Battle"},
           {EEventConfig::Event_Team_Adventure, "Event_Team_Adventure"},
           {EEventConfig::Event_Battle_Pass, "Event_Battle_Pass"},
           {EEventConfig::Event_Mission_controller, "Event_Mission_controller"},
           {EEventConfig::Event_Lava_Quest, "Event_Lava_Quest"},
           {EEventConfig::Event_Golden_2, "Event_Golden_2"},
           {EEventConfig::Event_Ocean_Odyssey, "Event_Ocean_Odyssey"});
