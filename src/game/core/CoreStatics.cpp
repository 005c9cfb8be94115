// The core's statics at a fresh launch's values. The slots of the scene
// singletons are Refs, which read null once their objects go with the scenes.

#include "core/ConfigManager.h"
#include "core/DB_SpriteResourceSO.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/GameStatics.h"
#include "core/ImmortalObject.h"
#include "core/MutilLanguage.h"
#include "core/NotiEventDispatcher.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "core/WaitUlti.h"

// Empties the core's process-wide state one piece at a time: saved-data caches, event lists,
// singletons, counters and streams. These statics belong to the process and not to a scene, so
// unloading a scene leaves their values in place. Some classes reset themselves through their own
// function, while others have their fields set here directly, so a new static needs a line in one
// of the two places.
void ResetCoreStatics() {
    DataManager::userDicDataPref.clear();
    // The flag falls together with the map it goes with, so the two never disagree after a reset.
    DataManager::hasUserDicDataPref = false;
    DataManager::OnAddGold.Clear();
    DataManager::OnAddTicket.Clear();
    DataManager::OnAddCupPVP.Clear();
    DataManager::OnAddHeart.Clear();
    DataManager::OnItemDataModified.Clear();
    DataManager::PushNewDataOnStart = false;
    DataManager::PathDataLevel.clear();
    DataManager::CountBuyBooster.clear();
    DataManager::NumberOutTimeLevel = 0;
    DataManager::UnLockSlot = 0;
    // Not every start value is zero: this one is -1 and the next is 2, so zeroing the whole block
    // would change behaviour.
    DataManager::DataLevelVersionUpdateCache = -1;
    DataManager::StateTutorialModeBuidingCache = 2;

    ConfigManager::ResetStatics();
    // This drops the cached sprite table, so the next Instance() call looks it up and indexes it
    // again.
    DB_SpriteResourceSO::ResetStatics();

    GameEvent::OnStartGame.Clear();
    GameEvent::OnNewDay.Clear();
    GameEvent::OnNewWeek.Clear();
    GameEvent::OnStartGameplay.Clear();
    GameEvent::OnReceivedDataToServer.Clear();
    GameEvent::OnSendDataToServer.Clear();
    GameEvent::OnRequestGetAccessDone.Clear();
    GameEvent::OnReceiveSubcription.Clear();
    GameEvent::OnCloseEvent.Clear();
    GameEvent::OnReceiveResource.Clear();
    GameEvent::OnGetPackConfig.Clear();
    GameEvent::OnFinishLevel.Clear();
    GameEvent::OnStartLevel.Clear();
    GameEvent::LoadNewLevel.Clear();
    GameEvent::ClearSuggetedShowJoinEvent.Clear();
    GameEvent::OnAddMissionControlProgress.Clear();
    GameEvent::OnReceiveFirebaseDataDone.Clear();
    GameEvent::OnBackToMenu.Clear();

    MutilLanguage::ResetInstance();
    NotiEventDispatcher::ResetInstance();
    Immortal::ImmortalObject::counters.clear();
    master::Observer::ClearChannels();
    master::SaveLoadUtil::ClearCachedStreams();
    WaitUlti::ClearWaitCache(nullptr);
}
