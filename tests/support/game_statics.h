#pragma once
// What a game leaves behind in statics once its scenes are gone: the links
// between the flow's parts, the play context, the splash's wait flags and
// the caches of the last device's preferences. Tests that run a whole game
// call this after unloading it, so the next test starts as a fresh launch.

#include "board/controllers/ILevelScreens.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "economy/HeartManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/assets/Prefab.h"
#include "events/EventGoldenManager.h"
#include "flow/GameFlowLinks.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/ShowPopupLinks.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/level_screens/UIWinScreen.h"
#include "sdk/GameRes.h"
#include "shop/AbsIAPManager.h"

inline void ResetGameStatics() {
    engine::Prefabs::Clear();
    Vornic::ILevelScreens::Install(nullptr);
    GameFlowLinks::Clear();
    ShowPopupLinks::Clear();
    ShowPopupController::Reset();
    EventGoldenManager::ActionVisual = {};
    AbsIAPManager::OnCloseAllPopup = {};
    SplashLoadingCtr::WaitUIState = false;
    SplashLoadingCtr::WaitMainState = false;
    GameManager::SwitchGameState(EGameState::NONE);
    GameManager::CurrentMode = EGameMode::Classic;
    GameManager::CurrentLevel = 0;
    GameManager::StatePlay = "play";
    GameManager::CacheAddHeart = false;
    GameManager::IsInGame = false;
    UIWinScreen::cacheCoinGet = 0;
    RewardReceivedHub::cacheResType.clear();
    MutilLanguage::Instance().dicStringCurr.clear();
    zentrik::sdk::GameRes::lvCommon = -1;
    HeartManager::infinityEndTime = 0;
    DataManager::userDicDataPref.clear();
    DataManager::CountBuyBooster.clear();
    DataManager::NumberOutTimeLevel = 0;
}
