#include "modes/DailyChallengeManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameFlowLinks.h"
#include "flow/ShowPopupLinks.h"

int DailyChallengeManager::Status() { return engine::PlayerPrefs::GetInt(kKeyStatus, kStatusNotIntroduced); }

void DailyChallengeManager::Status(int value) { engine::PlayerPrefs::SetInt(kKeyStatus, value); }

void DailyChallengeManager::InstallHooks() {
    ShowPopupLinks::dailyChallengeStatus = [] { return Status(); };
    ShowPopupLinks::setDailyChallengeStatus = [](int value) { Status(value); };
    GameFlowLinks::dailyChallengeSetDay = [](int day) { currentDayPlay = day; };
}

void DailyChallengeManager::UninstallHooks() {
    ShowPopupLinks::dailyChallengeStatus = {};
    ShowPopupLinks::setDailyChallengeStatus = {};
    GameFlowLinks::dailyChallengeSetDay = {};
}
