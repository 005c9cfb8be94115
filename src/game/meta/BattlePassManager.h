#pragma once
// The battle pass's manager, a feature manager under the game manager. So
// far it carries the seasonal event the current pass belongs to, kept in the
// preference "current_battle_pass_event" (None when nothing is stored).
//
// Main thread only.

#include "engine/core/Component.h"
#include "events/SpecialEventType.h"

class BattlePassManager : public engine::Component {
    COMPONENT(, BattlePassManager)
public:
    static constexpr const char* kKeyCurrentEvent = "current_battle_pass_event";
    // Points counted for each physics rope pulled off the board.
    static inline int POINT_CLAIM = 5;

    // The seasonal event of the current pass.
    SpecialEventType currentEvent() const;
    void currentEvent(SpecialEventType value);
};
