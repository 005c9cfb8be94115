#include "modes/DailyChallengeManager.h"

#include "engine/prefs/PlayerPrefs.h"

int DailyChallengeManager::Status() { return engine::PlayerPrefs::GetInt(kKeyStatus, kStatusNotIntroduced); }

void DailyChallengeManager::Status(int value) { engine::PlayerPrefs::SetInt(kKeyStatus, value); }
