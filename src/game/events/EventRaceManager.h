#pragma once
// A race event: the player races generated opponents to finish a number of
// levels first. It holds the player's join time and finish state, which
// decide whether a won level counts. Nothing here joins the race or moves
// it on, so a won level changes nothing.
//
// Main thread only.

#include <cstdint>

#include "engine/core/Component.h"

class EventRaceManager : public engine::Component {
    COMPONENT(, EventRaceManager)
public:
    // Race duration in seconds.
    static constexpr std::int64_t timeRace = 14400;

    // When the player joined the current race (UTC ms); 0: not joined.
    std::int64_t timeStartJoin = 0;
    // Non-zero once the race is finished.
    std::int32_t stateFinish = 0;

    bool IsJoinEvent() const { return timeStartJoin > 0; }
    // A won level: counts for the race only when the player has joined and
    // the race is not decided yet.
    void UpdateEventOnCompleteLevel();
};
