// The PvP challenge's views and popups of the game scene.

#include <vector>

#include "engine/assets/Prefab.h"
#include "flow/GameScene.h"
#include "modes/pvp_challenge/PVPChallengeFalsePopupUI.h"
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"
#include "modes/pvp_challenge/PopupNotifyPVPChallenge.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "modes/pvp_challenge/UIPVPChallengeMatching.h"
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"
#include "modes/pvp_challenge/UIRevivePVPChallengePopup.h"

// Registers the PvP challenge's popup prefabs and, separately, lists popup names for the same
// feature. Registration looks each prefab up by name first and skips one that is already there, so
// calling it again keeps the earlier entry. The two lists are written out by hand, so a popup
// added to one does not appear in the other by itself.
void GameScene::RegisterPVPChallengePopups() {
    // The loop variable is a copy because the elements of a braced list are const; only a copy can
    // be moved into the registry.
    for (engine::Prefab prefab :
         {UIMainPVPChallenge::Template(), UIPVPChallengeMatching::Template(), UIPVPChallengeModeUnlock::Template(),
          PVPChallengeWinPopupUI::Template(), PVPChallengeFalsePopupUI::Template(),
          PopupNotifyPVPChallenge::Template(), UIRevivePVPChallengePopup::Template()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

std::vector<const char*> GameScene::PVPChallengePopupNames() {
    return {"UIMainPVPChallenge",       "UIPVPChallengeMatching",  "UIPVPChallengeModeUnlock",
            "PVPChallengeWinPopupUI",   "PVPChallengeFalsePopupUI", "PopupNotifyPVPChallenge",
            "UIRevivePVPChallengePopup"};
}
