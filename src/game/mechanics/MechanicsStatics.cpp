// The board mechanics' and tutorials' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "mechanics/tutorials/UITutorial.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"

void ResetMechanicsStatics() {
    RollingDoorMechanicManager::listRowsPinPoint.clear();
    UITutorialBoosterPopup::ResetStatics();
    UITutorial::IsShowTutorialBuiding = false;
}
