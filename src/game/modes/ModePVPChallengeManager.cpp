#include "modes/ModePVPChallengeManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "flow/ShowPopupLinks.h"

int ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial() {
    return engine::PlayerPrefs::GetInt(kKeyCountUserPlayModePVPChallengeTutorial, 0);
}

void ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(int value) {
    engine::PlayerPrefs::SetInt(kKeyCountUserPlayModePVPChallengeTutorial, value);
}

void ModePVPChallengeManager::InstallHooks() {
    ShowPopupLinks::pvpChallengeCountPlayTutorial = [] { return CountUserPlayModePVPChallengeTutorial(); };
}

void ModePVPChallengeManager::UninstallHooks() { ShowPopupLinks::pvpChallengeCountPlayTutorial = {}; }
