/*
 * Reads both limits from the layout at each call, so replacing levelPrefab takes effect at once.
 */
#include "level_data/Plimsett/LevelData.h"

namespace Plimsett {

int LevelData::timeLevel() const { return levelPrefab ? levelPrefab->SaveData().TimeLimit : 0; }

int LevelData::moveCount() const { return levelPrefab ? levelPrefab->SaveData().MoveCount : 0; }

} // namespace Plimsett
