/*
 * Adds the colour rule to the inherited free-rope test: a rope must pass both IsSorted and the
 * base check, and the level clock must allow pulling.
 */
#include "modes/daily/FreeRopeHandleDailyChallenge.h"

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/MultiKnotRope.h"

namespace Vornic {

bool FreeRopeHandleDailyChallenge::IsSorted(AbsRope& rope) {
    // A multi-knot rope is never a strand and has no parent to ask for.
    AbsRope* parent = dynamic_cast<MultiKnotRope*>(&rope) ? nullptr : rope.ParentRope();
    AbsRope& judged = parent ? *parent : rope;
    const int colour = judged.ColorIndex();
    for (KnotBase* knot : judged.Knots()) {
        // Skipped knots can't fail the rope, so one whose knots are all skipped counts as sorted.
        if (!knot || knot->isLocked || knot->isFreeze || knot->Ropes().empty()) continue;
        const PinPoint* hole = knot->ListPinPoint.empty() ? nullptr : knot->ListPinPoint.front().get();
        if (!hole || hole->idColor != colour) return false;
    }
    return true;
}

bool FreeRopeHandleDailyChallenge::IsRopeFree(AbsRope& rope) const {
    // Sorting is tested first, so the base check runs for sorted ropes only.
    return IsSorted(rope) && LevelHandleFreeRope::IsRopeFree(rope);
}

// The comparison is strict: a clock exactly at the limit already refuses.
bool FreeRopeHandleDailyChallenge::MayPullNow(const AbsLevelController& controller) const {
    return controller.LevelTimer > kMinTimeToPull;
}

} // namespace Vornic
