#pragma once
// The timer part of the PvP race: drives the board's countdown once per
// frame and plays the clock sound as a loop in the last 14 seconds.

#include "board/controllers/AbsLevelHandleTimer.h"
#include "engine/core/Ref.h"

namespace Vornic {

class AbsLevelController;

class LevelHandleTimerPvP : public AbsLevelHandleTimer {
    COMPONENT(Vornic, LevelHandleTimerPvP)
public:
    // At this many seconds left or fewer the clock sound loops.
    static constexpr float kClockSoundSeconds = 14.0f;

    engine::Ref<AbsLevelController> levelController;

    void Initialized(AbsLevelController* controller) override;
    void Clear() override;
    void StopTime() override;

protected:
    void Update() override;
};

} // namespace Vornic
