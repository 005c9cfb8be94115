/*
 * Multiplies a random pace by the target's strands, so a 3-strand rope takes 6 to 24 s when not
 * catching up.
 */
#include "modes/pvp/BotPvPPlayNormal.h"

#include "engine/core/Random.h"

namespace Vornic {

void BotPvPPlayNormal::setTimeCompleteRope() {
    timeCompleteRope = engine::Random::Range(kPaceMin, kPaceMax) * static_cast<float>(TargetStrands());
}

void BotPvPPlayNormal::setTimeFast(float gap) {
    timeCompleteRope = engine::Random::Range(kFastMin, kFastMax) * CatchUpFactor(kFastCentre, gap);
}

} // namespace Vornic
