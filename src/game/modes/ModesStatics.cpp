// The modes' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "modes/DailyChallengeManager.h"

void ResetModesStatics() { DailyChallengeManager::currentDayPlay = 0; }
