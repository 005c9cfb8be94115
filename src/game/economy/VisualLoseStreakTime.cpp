/*
 * Draws the marks from the manager's StreakCacheLogic, looking the manager up only while the
 * reference is empty; without one the stage is -1.
 */
#include "economy/VisualLoseStreakTime.h"

#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"

void VisualLoseStreakTime::Setup() {
    if (!streakTimeManager) streakTimeManager = StreakTimeManager::Instance();
    const StreakTimeManager* manager = streakTimeManager.get();
    StreakFillUI::SetupMarks(_streakFills, _txtTimes, manager ? manager->StreakCacheLogic : -1);
}
