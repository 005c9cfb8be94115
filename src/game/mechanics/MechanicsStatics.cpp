// The board mechanics' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"

void ResetMechanicsStatics() { RollingDoorMechanicManager::listRowsPinPoint.clear(); }
