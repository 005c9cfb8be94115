#include "modes/ModePVPChallengeManager.h"

#include "engine/prefs/PlayerPrefs.h"

int ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial() {
    return engine::PlayerPrefs::GetInt(kKeyCountUserPlayModePVPChallengeTutorial, 0);
}

void ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(int value) {
    engine::PlayerPrefs::SetInt(kKeyCountUserPlayModePVPChallengeTutorial, value);
}
