#pragma once
// The free-rope detector of a daily-challenge board. A rope leaves only when
// it is clear and sorted: it touches no other rope, and every knot of it that
// counts stands in a hole of the rope's own colour. A strand of a rope of
// several strands is judged by its compound rope's knots and colour; locked
// and frozen knots, and knots no rope is tied to any more, do not count.
//
// The window, the scan spread over frames, the blocking objects and the held
// knot are those of the classic detector. Two rules differ: with
// kMinTimeToPull or less on the clock nothing leaves, freeze time or not, and
// a move that frees nothing is not told (no grass grows on these boards).

#include "board/controllers/LevelHandleFreeRope.h"

namespace Vornic {

class FreeRopeHandleDailyChallenge : public LevelHandleFreeRope {
    COMPONENT(Vornic, FreeRopeHandleDailyChallenge)
public:
    // Whether every counting knot of the rope (of its compound rope for a
    // strand) stands in a hole of that rope's colour. A counting knot in no
    // hole is not sorted.
    static bool IsSorted(AbsRope& rope);

protected:
    bool IsRopeFree(AbsRope& rope) const override;
    bool MayPullNow(const AbsLevelController& controller) const override;
    bool ReportsPullFail() const override { return false; }
};

} // namespace Vornic
