#pragma once
// A hole of the board: one place where a knot can sit. Holes come from the
// hole pool, are numbered by the layout that creates them and live in the
// level controller's hole list for one level.
//
// A locked hole shows its lock icon and counts as occupied, so no knot can
// be dropped on it until it is unlocked; unlocking with the animation pops
// the icon away and leaves a short sparkle over the hole.

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace Vornic {

class PinPoint : public engine::Component {
    COMPONENT(Vornic, PinPoint)
public:
    // The unlock pop: the icon grows to kUnlockPopScale in kUnlockGrowSeconds,
    // then shrinks to nothing in kUnlockShrinkSeconds; the sparkle is
    // removed kUnlockSparkleSeconds after it starts.
    static constexpr float kUnlockPopScale = 1.4f;
    static constexpr float kUnlockGrowSeconds = 0.1f;
    static constexpr float kUnlockShrinkSeconds = 0.3f;
    static constexpr float kUnlockSparkleSeconds = 2.5f;

    // Set by the hole template: the lock icon (a child of the hole) and the
    // unlock sparkle template (empty: no sparkle).
    engine::GameObject* lockObj = nullptr;
    engine::Prefab fxUnlock;

    // The creation number given by the layout.
    int index = 0;
    // The hole takes no knot.
    bool isLocked = false;
    // The running unlock sparkle.
    engine::Ref<engine::GameObject> vfxUnlockInstance;

    // The hole's world position.
    glm::vec3 position() const;

    // Prepares a hole taken from the pool for a level: its number, an open
    // lock without animation and no turn of its own.
    void Initialize(int newIndex);

    // Locks (icon shown at full size at once, any unlock pop stopped) or
    // unlocks (icon hidden at once, or popped away when showAnim is set).
    void SetLock(bool status, bool showAnim);

private:
    engine::Routine UnlockAnimation();
    void StopUnlockAnimation();

    engine::RoutineId unlockRoutine_ = 0;
};

} // namespace Vornic
