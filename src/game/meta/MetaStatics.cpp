// The meta game's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "meta/BattlePassManager.h"

void ResetMetaStatics() { BattlePassManager::POINT_CLAIM = 5; }
