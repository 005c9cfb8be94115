/*
 * Multiplies a random pace by the target's strands, or by the catch-up factor, so a 3-strand rope
 * takes 6 to 15 s and a gap of 5 gives 1 to 2 s.
 */
#include "modes/pvp/BotPvPPlayChase.h"

#include "engine/core/Random.h"

namespace Vornic {

void BotPvPPlayChase::setTimeCompleteRope() {
    timeCompleteRope = engine::Random::Range(kPaceMin, kPaceMax) * static_cast<float>(TargetStrands());
}

void BotPvPPlayChase::setTimeFast(float gap) {
    timeCompleteRope = engine::Random::Range(kFastMin, kFastMax) * CatchUpFactor(kFastCentre, gap);
}

void BotPvPPlayChase::onLevelOrAhead(float gap) {
    if (gap >= kLeadToWait) {
        pause();
        return;
    }
    isUpdate = true;
    setTimeCompleteRope();
}

} // namespace Vornic
