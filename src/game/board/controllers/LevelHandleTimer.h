#pragma once
// Drives the level's countdown once per frame and ticks the clock sound in
// the last seconds.

#include "board/controllers/AbsLevelHandleTimer.h"
#include "engine/core/Ref.h"

namespace Vornic {

class AbsLevelController;

class LevelHandleTimer : public AbsLevelHandleTimer {
    COMPONENT(Vornic, LevelHandleTimer)
public:
    // At this many seconds left or fewer the clock starts ticking.
    static constexpr float kClockSoundSeconds = 14.0f;

    engine::Ref<AbsLevelController> levelController;

    void Initialized(AbsLevelController* controller) override;
    void Clear() override;
    void StopTime() override;

protected:
    void Update() override;

private:
    void StepTimer();
};

} // namespace Vornic
