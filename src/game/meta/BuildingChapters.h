#pragma once
// The chapters that ship with the game: the normal story in order and the
// special chapters that the window offers (each table's ids equal the rows'
// positions). Quest ids within a chapter index the decorations of its area.

#include "meta/BuildingQuestSO.h"

namespace BuildingChapters {

// Three rooms of the normal story; the second one offers decoration options.
const BuildingQuestSO& Normal();
// Two special chapters: the winter market (0) and the lantern festival (1).
const BuildingQuestSO& Special();

} // namespace BuildingChapters
