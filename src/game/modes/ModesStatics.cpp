// The modes' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/UIDailyChallengeFinishScreen.h"

// Of the PvP challenge only memory is reset: the cached opponent and the state go, while the
// pending result in PlayerPrefs stays.
void ResetModesStatics() {
    DailyChallengeManager::currentDayPlay = 0;
    UIDailyChallengeFinishScreen::grantedReward = 0;
    ModePVPChallengeManager::ResetStatics();
    NotifyPVPChallengeManager::isShowNotifyBotChallenge = false;
}
