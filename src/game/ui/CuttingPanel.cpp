/*
 * Stores the tutorial flag in the player prefs, where a missing key reads as false.
 */
#include "ui/CuttingPanel.h"

#include "engine/prefs/PlayerPrefs.h"

bool CuttingPanel::IsFirst() { return engine::PlayerPrefs::GetInt(kKeyTutorialCut, 0) > 0; }

void CuttingPanel::set_IsFirst(bool value) { engine::PlayerPrefs::SetInt(kKeyTutorialCut, value ? 1 : 0); }
