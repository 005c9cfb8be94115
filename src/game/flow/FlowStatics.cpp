// The flow's play context, popup queue and links at a fresh launch's values.

#include "core/GameStatics.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/ShowPopupController.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWinScreen.h"
#include "flow/menu_widgets/CollectionButton.h"

// Assigns by hand, so a static added to one of these classes keeps its old value across a reset
// until it gets a line here too.
void ResetFlowStatics() {
    GameManager::LevelStart = 1;
    GameManager::CurrentLevel = 0;
    GameManager::CurrentStageLevel = 0;
    GameManager::CurrentMode = EGameMode::Classic;
    GameManager::StatePlay = "play";
    // Goes through SwitchGameState, the same entry that the pause and menu code uses, rather than
    // writing the state directly.
    GameManager::SwitchGameState(EGameState::NONE);
    GameManager::IsInGame = false;
    // Without this a heart taken in an earlier run could still count as owed to the next win.
    GameManager::CacheAddHeart = false;
    GameManager::CurrentLevelType = 0;
    GameManager::CurrentLevelUse = 0;
    GameManager::CurrentDifficultLevel = 0;
    GameManager::StateLevelChallenge = 0;
    GameManager::CurrentTutorial = -1;
    GameManager::IsLoadLevelTutorial = false;
    GameManager::IsUseNewTut = false;
    GameManager::CurrentSolverIndex = 0;
    GameManager::IsActiveBattlePass = false;
    GameManager::CurrentPointBattlePass = 0;
    GameManager::IsModeMiniGame = false;
    GameManager::IsStopTime = false;
    GameManager::isModeVarnet = false;
    GameManager::IsBoosterPlay = false;
    GameManager::CurrentRopeId = 0;
    GameManager::CurrentPinId = 0;
    GameManager::CurrentHandleRopeLength = 0;
    GameManager::IsTutorial = false;
    GameManager::IsCheckTimeTutorial = false;
    GameManager::ConfigTutorialCurrent.reset();
    GameManager::StateTrailSkin = 0;
    GameManager::PersonalizeLevelStageType = 0;
    // Events are emptied with Clear, which drops their listeners; the single callbacks below are
    // replaced by empty ones, so OnDoneBackMenu tests false and is skipped when a return to the
    // menu ends.
    GameManager::OnPause.Clear();
    GameManager::OnResume.Clear();
    GameManager::OnReplay = {};
    GameManager::OnBackToMenu = {};
    GameManager::OnDoneBackMenu = {};

    ShowPopupController::Reset();
    SplashLoadingCtr::WaitUIState = false;
    SplashLoadingCtr::WaitMainState = false;
    MainScreenUI::OnHide.Clear();
    CollectionButton::timeAnim = 0.2f;
    CollectionButton::currentSelect = {};
    UIWinScreen::cacheCoinGet = 0;
    UIWinScreen::grantedReward = 0;

}
