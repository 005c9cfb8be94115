/*
 * Starts the game, takes the player into a level in one of several modes and brings them back to
 * the menu. At launch Awake makes the subscriptions, Start runs Initialize, and the saved level
 * chooses between the menu and the first level. The play entries fill the static play context
 * through setDefault, raise GameEvent::OnStartLevel, which comes back into OnStartLevel here to
 * release the menu's popups and screens, and have a controller load the level. BackToMenu
 * deactivates that controller and reloads the menu in a coroutine. Callbacks that may arrive late
 * hold a Ref to the manager and test it first.
 */
#include "flow/GameManager.h"
#include "flow/IManagerComposition.h"

#include <utility>

#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/EBoosterType.h"
#include "core/GameEvent.h"
#include "core/ItemType.h"
#include "core/ZkTime.h"
#include "core/audio/AudioManager.h"
#include "ads/AdsHelperWrapper.h"
#include "economy/NewCollectionPanel.h"
#include "economy/HeartManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/DOTween.h"
#include "flow/GameController.h"
#include "modes/pvp/UIPvPMatching.h"
#include "mechanics/tutorials/UITutorial.h"
#include "flow/MainScreenUI.h"
#include "flow/ShowPopupController.h"
#include "flow/SplashLoadingCtr.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/LogEvent.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelRemoteManager.h"
#include "meta/BattlePassManager.h"
#include "modes/DailyChallengeManager.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"
#include "sdk/ServerRemoteConfig.h"
#include "sdk/TrackingController.h"
#include "ui/EScreenName.h"
#include "ui/TransitionUI.h"
#include "shop/AbsIAPManager.h"
#include "shop/BasePack.h"
#include "shop/IAPManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kMainScreenName = "MainScreenUI";
constexpr const char* kIngameScreenName = "UIIngameScreen";

std::int64_t NowMs() { return zentrik::sdk::SdkUtil::CurrentTimeMilis(); }

// The UTC calendar day of now is later than that of the instant.
bool IsNewDay(std::int64_t lastLogin) {
    // Both sides are cut to dates, so 23:59 followed by 00:01 counts as a new day after two
    // minutes, while a clock set back to an earlier date gives false.
    return gametime::ZkTime::TimestampToDateTime(NowMs()).Date() >
           gametime::ZkTime::TimestampToDateTime(lastLogin).Date();
}

// Whole days between the UTC dates of two instants.
int DaysBetween(std::int64_t from, std::int64_t to) {
    // Each instant is reduced to its day number before subtracting, so the result counts midnights
    // crossed, not spans of 24 hours: one minute before midnight to one minute after gives 1, and
    // 00:01 to 23:59 of the same day gives 0.
    const std::int64_t fromDay = from / gametime::ZkTime::kMsPerDay;
    const std::int64_t toDay = to / gametime::ZkTime::kMsPerDay;
    return static_cast<int>(toDay - fromDay);
}

// Prefers the record linked to the data manager and searches the scene only when that link or the
// manager itself is absent. The search can come up empty, so the result has to be tested before
// use.
master::DataUserManager* UserRecord() {
    if (DataManager* data = DataManager::Instance(); data && data->DataUserManager) return data->DataUserManager;
    return engine::FindObjectOfType<master::DataUserManager>(true);
}

// A level without a configuration counts as difficulty 0. PlayFirst and PlayPvPChallenge read the
// difficulty here, while Play takes it from GetDiffLevelCurrent, which works from the level number
// alone.
std::uint8_t ConfigDifficulty(int level) {
    const std::optional<DB_LevelConfig> config = DataLevelExtractor::GetConfigLevel(level);
    return config ? config->Difficulty : 0;
}

} // namespace

// --- lifecycle ---------------------------------------------------------------

void GameManager::Awake() {
    // A manager made on demand (asked for where no game scene is set up) has
    // no classic controller: it keeps the play context and starts nothing.
    isGameScene_ = static_cast<bool>(classicLevelController);
    // OnEnable and Start test the same flag, so this one decision also keeps the remote-data
    // subscription and Initialize from running.
    if (!isGameScene_) {
        engine::Log::Info("GameManager: made without its game scene; it keeps the play context only");
        return;
    }
    // The player's level, mode, name, streaks and balances head every
    // analytics record from now on.
    LogEvent::Initialized();
    // A saved level above LevelStart marks a returning player: with LevelStart at 1, level 1 leads
    // to the first level and level 2 or more to the menu. Exactly one of the two wait flags is
    // raised to match, and ShowMainMenu lowers WaitMainState again. Start and Initialize repeat
    // this comparison, so the three must stay in step.
    const bool returning = DataManager::Level() > LevelStart;
    SplashLoadingCtr::WaitUIState = !returning;
    SplashLoadingCtr::WaitMainState = returning;

    CurrentLevel = DataManager::Level();
    // The subscriptions made here last until OnDestroy, so they stay in place while the manager is
    // disabled. Their callbacks hold a Ref instead of a bare this and do nothing once it no longer
    // points to the manager.
    engine::Ref<GameManager> self(this);
    startLevelSubscription_ = {GameEvent::OnStartLevel, [self](int level, int second, EGameMode mode) {
                                   if (self) self->OnStartLevel(level, second, mode);
                               }};
    engine::Engine& engine = engine::Engine::Current();
    engine.multiTouchEnabled = false;
    loadingDoneSubscription_ = {zentrik::sdk::SDKManager::CBFinishShowLanAge, [self](int) {
                                    if (self) self->onLoadingDone();
                                }};
    conversionSubscription_ = {zentrik::sdk::AppsFlyerHelperScript::OnConversionDataDone,
                               [self](bool success, const std::string& text) {
                                   if (self) self->OnConversionDataDone(success, text);
                               }};
    engine.targetFrameRate = kTargetFrameRate;
    engine::DOTween::SetTweensCapacity(kTweenCapacity, kSequenceCapacity);
}

void GameManager::OnEnable() {
    if (!isGameScene_) return;
    engine::Ref<GameManager> self(this);
    // Remote configuration may replace the level order: fetch the bundles again.
    remoteDataSubscription_ = {GameEvent::OnReceiveFirebaseDataDone, [self] {
                                   if (self) self->LoadLevelRemote(true);
                               }};
}

// Paired with OnEnable: the remote-data subscription exists only while the manager is enabled, and
// enabling it again makes a new one.
void GameManager::OnDisable() { remoteDataSubscription_.Reset(); }

void GameManager::OnDestroy() {
    startLevelSubscription_.Reset();
    loadingDoneSubscription_.Reset();
    conversionSubscription_.Reset();
}

// Asks for the remote configuration again once conversion data has arrived, but only if
// IsFetchDone is already set; a failed conversion or an unfinished first fetch starts nothing
// here.
void GameManager::OnConversionDataDone(bool success, const std::string&) {
    if (!success) return;
    zentrik::sdk::ServerRemoteConfig* abTest = engine::FindObjectOfType<zentrik::sdk::ServerRemoteConfig>();
    if (abTest && abTest->IsFetchDone) abTest->FetchRemoteConfig();
}

void GameManager::Start() {
    if (!isGameScene_) return;
    const bool returning = DataManager::Level() > LevelStart;
    // A negative stored count is treated as unset and seeded: a returning player is credited with
    // one win for each level passed, so level 12 gives 11, and a new player gets 0. Neither seed
    // is negative, so later launches keep the stored count.
    if (DataManager::FirstTryWins() < 0) DataManager::FirstTryWins(returning ? DataManager::Level() - 1 : 0);
    // Only a new player needs the in-level screen this early, because Initialize takes them
    // straight into the first level; for a returning player OnStartLevel asks for it when a level
    // begins.
    if (!returning) ui()->PreloadHandleScreen({kIngameScreenName});
    GameController::Preload();
    Initialize();
}

::UIManager* GameManager::ui() {
    if (UIManager) return UIManager.get();
    return ::UIManager::Instance();
}

// Sets the first screen in motion before the daily bookkeeping. The menu arrives through a
// coroutine and the first level through a preload callback, so the lines after that choice must
// not count on either being ready.
void GameManager::Initialize() {
    levelController = classicLevelController;
    ::UIManager* manager = ui();
    manager->Initialize();
    if (DataManager::Level() > LevelStart) {
        manager->PreloadUI();
        AudioManager::Instance()->StopAllMusic();
        SwitchGameState(EGameState::NONE);
        LoadHandleOnMain(false);
        StartCoroutine(ShowMainMenu());
    } else {
        engine::Ref<GameManager> self(this);
        manager->PreloadUI([self] {
            if (self) self->PlayFirst();
        });
    }

    DataManager* data = DataManager::Instance();
    master::DataUserManager* user = UserRecord();
    // This block runs at the first launch of a UTC day. lastTimeLogin moves to now before
    // SaveData, so another launch on the same day finds IsNewDay false and skips the day count,
    // while AddSectionLogin below still counts that launch.
    if (data->userData && IsNewDay(data->userData->lastTimeLogin)) {
        isNewDay = true;
        const std::int64_t now = NowMs();
        data->userData->lastTimeLogin = now;
        // Filled before DaysBetween reads it, so on the very first launch both instants are equal
        // and the install day is 0. Left at 0, it would make the result the whole day number of
        // now.
        if (data->userData->firstTimeJoinGame <= 0) data->userData->firstTimeJoinGame = now;
        // The flag is cleared along with the grant and SaveData follows both, so the start gold is
        // given once and not on each new day.
        if (ConfigManager::CheckStartGame()) {
            ConfigManager::CheckStartGame(false);
            data->AddGold(ConfigManager::CF_GoldStartGame(), "first_play_game", 0.0f, true);
        }
        data->SaveData();
        if (user) {
            user->SetDayInstall(DaysBetween(data->userData->firstTimeJoinGame, now));
            user->AddDayLogin(1);
        }
        GameEvent::OnNewDay.Raise();
    }
    if (user) {
        user->AddSectionLogin(1);
        user->SaveDataUser();
    }
    // The card album moves to the season of today, clearing the seasons passed.
    NewCollectionPanel::CheckStartDay();
    GameEvent::OnStartGame.Raise();
    LoadLevelRemote(true);
}

// Only the launch of a returning player comes through here. WaitMainState drops last, after
// ShowScreen; dropping it earlier would end the wait for a menu that is not up yet.
engine::Routine GameManager::ShowMainMenu() {
    engine::Routine loaded = LoadMenu(true);
    co_await loaded;
    ui()->ShowScreen<MainScreenUI>();
    SplashLoadingCtr::WaitMainState = false;
    engine::Log::Info("Check Done Main");
}

engine::Routine GameManager::LoadMenu(bool withBackgrounds) {
    // The journey backgrounds load beside the menu screen; both are awaited.
    auto backgroundsDone = std::make_shared<bool>(!withBackgrounds);
    if (withBackgrounds) {
        DataManager* data = DataManager::Instance();
        // The manager and the flag are parameters, not captures: a coroutine keeps copies of its
        // parameters in its own frame, while captures belong to the lambda object, which is gone
        // when this block ends and the load may still be running.
        auto load = [](DataManager* manager, std::shared_ptr<bool> done) -> engine::Routine {
            engine::Routine backgrounds = manager->LoadAllBackGroudJourneyAsync();
            co_await backgrounds;
            *done = true;
        };
        // An inactive data manager cannot run the load: nothing is awaited then.
        if (data->StartCoroutine(load(data, backgroundsDone)) == 0) *backgroundsDone = true;
    }
    // Requested after the backgrounds have been started, so the two loads overlap and the wait
    // lasts as long as the slower one. Without backgrounds the flag starts as true and only the
    // screen is awaited.
    engine::Routine screen = ui()->PreloadHandleScreenAsync({kMainScreenName});
    co_await screen;
    engine::WaitUntil both([backgroundsDone] { return *backgroundsDone; });
    if (!*backgroundsDone) co_await both;
}

// Answers the loading-done event. isNewDay comes from Initialize, so on the first launch of a day
// the new-day step goes ahead of the opening step, and on later launches only the opening step
// runs.
void GameManager::onLoadingDone() {
    if (isNewDay) ShowPopupController::OnNewDay();
    ShowPopupController::OnOpenGame();
}

void GameManager::LoadLevelRemote(bool isStartGame) {
    LevelRemoteManager* remote = engine::FindObjectOfType<LevelRemoteManager>(true);
    const int level = DataManager::Level();
    auto bundleOf = [](int l) -> std::string {
        const std::optional<Vornic::DB_LevelOrder> order = DataLevelExtractor::GetLevelOrder(l);
        return order ? order->BunbleUse : std::string();
    };
    // The start pass covers the current level and the kRemoteLevelsAhead levels after it, both
    // ends included: with 3 ahead, level 10 gives 10, 11, 12 and 13. Levels without a bundle are
    // skipped, the others are downloaded, and just the current level's bundle is also loaded.
    if (isStartGame) {
        for (int i = 0; i <= kRemoteLevelsAhead; ++i) {
            const std::string bundle = bundleOf(level + i);
            engine::Log::Info("LoadLevelRemote level " + std::to_string(level + i) +
                              (bundle.empty() ? " has no bundle" : " has bundle " + bundle));
            if (bundle.empty() || !remote) continue;
            remote->DownLoadBundle(bundle);
            if (i == 0) remote->LoadBundle(bundle);
        }
        return;
    }
    if (!remote) return;
    // The later pass relies on the start pass having filled the window. It loads the current
    // level's bundle and downloads only the far end, so with 3 ahead a move from level 10 to 11
    // adds level 14.
    if (const std::string bundle = bundleOf(level); !bundle.empty()) remote->LoadBundle(bundle);
    if (const std::string bundle = bundleOf(level + kRemoteLevelsAhead); !bundle.empty()) remote->DownLoadBundle(bundle);
}

// The cast gives null for a missing manager and also for one that is some other kind of
// AbsIAPManager, so callers test the result.
IAPManager* GameManager::Packs() { return dynamic_cast<IAPManager*>(GetManagerComponent<AbsIAPManager>()); }

// Answers the event that the play entries raise before their controller loads a level. The
// arguments are ignored, so the modes share the same release and preload steps.
void GameManager::OnStartLevel(int, int, EGameMode) {
    DataManager* data = DataManager::Instance();
    if (!data->backGroundContainer || data->backGroundContainer->container.empty()) data->CurrentBackGroundID(1);
    // No offer waits into a level, and none the menu put up stays over it.
    IAPManager::listPromoWaitShow.clear();
    if (IAPManager* packs = Packs()) {
        // Emptied before the current offer is hidden, so that hiding it here finds no close-all
        // action left to run.
        AbsIAPManager::OnCloseAllPopup = {};
        if (BasePack* shown = packs->CurrentPromoShow()) shown->Hide(false);
        packs->ReleaseAllHandlePopups();
    }
    data->ReleaseAllBGJourneyHandles();
    ::UIManager* manager = ui();
    // The releases must come before the preloads; in the other order the in-level screen just
    // asked for would be released along with the menu's screens.
    manager->ReleaseAllHandlePopups();
    manager->ReleaseAllHandleScreens();
    manager->PreloadHandleScreen({kIngameScreenName});
    manager->PreloadHandlePopupInScreen(EScreenName::Ingame);
    manager->SetBlockUI(false);
    // No queued popup survives into a level.
    ShowPopupController::ClearQueue();
}

// BackToMenu passes true to let go of what the level held before the menu's popups are requested.
// Initialize passes false, since no level has been played yet.
void GameManager::LoadHandleOnMain(bool isRelase) {
    ::UIManager* manager = ui();
    if (isRelase) {
        manager->ReleaseAllHandlePopups();
        manager->ReleaseAllHandleScreens();
        if (IAPManager* packs = Packs()) packs->ReleaseAllHandlePopups();
    }
    if (IAPManager* packs = Packs()) packs->PreloadHandlePopupInScreen(EScreenName::Main);
    manager->PreloadHandlePopupInScreen(EScreenName::Main);
}

// --- shared start steps --------------------------------------------------------

void GameManager::setDefault() {
    // These statics outlive a level, so without this reset a changed rope scale or a stopped clock
    // would carry over into the next one. CurrentLevel is taken from the classic progress, so a
    // mode with its own numbering must set it after this call. CurrentMode and StatePlay are left
    // alone and belong to the play entries.
    Vornic::AbsRope::RADIUS = kRopeRadius;
    Vornic::AbsRope::MAX_LENGTH = kRopeMaxLength;
    IsInGame = true;
    CurrentStageLevel = 0;
    CurrentLevel = DataManager::Level();
    CurrentPointBattlePass = 0;
    TrackingController::PeriodLevelChallenge = -1.0f;
    CurrentHandleRopeLength = 0;
    isModeVarnet = false;
    Vornic::AbsRope::SCALE_THICKNESS_ROPE = 1.0f;
    Vornic::KnotBase::SCALE_KNOT = 1.0f;
    IsModeMiniGame = false;
    IsTutorial = false;
    IsCheckTimeTutorial = false;
    IsStopTime = false;
    ConfigTutorialCurrent.reset();
}

bool GameManager::IsOutOfHearts() {
    // Three things must hold together: hearts are in use, the unlimited period is over, and the
    // balance is used up. setStartLevel tests the same three, so a level let through during
    // unlimited hearts takes none; an end time equal to now still counts as unlimited in both.
    return HeartManager::IsActiveHeart() && HeartManager::InfinityEndTime() < NowMs() && DataManager::Heart() <= 0;
}

void GameManager::setStartLevel() {
    // Only a heart really taken is handed back by a win: with hearts off,
    // during unlimited hearts or with an empty balance nothing is cached.
    CacheAddHeart = false;
    if (!HeartManager::IsActiveHeart()) return;
    if (HeartManager::InfinityEndTime() >= NowMs()) return;
    if (DataManager::Heart() <= 0) return;
    CacheAddHeart = true;
    DataManager::Instance()->AddHeart(-1, "start_level", false, 0, false);
}

void GameManager::TrailSkin() { StateTrailSkin = 0; }

void GameManager::WearEquippedSkins() {
    CurrentPinId = DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0);
    CurrentRopeId = DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0);
}

void GameManager::refreshCountAction() {
    // Emptied first so that no count from an earlier level stays under another key; the listed
    // boosters then exist with 0.
    DataManager::CountBuyBooster.clear();
    for (EBoosterType type :
         {EBoosterType::Scissor, EBoosterType::FreezeTime, EBoosterType::FlipBoard, EBoosterType::Hammer})
        DataManager::CountBuyBooster[type] = 0;
    DataManager::NumberOutTimeLevel = 0;
    DataManager::UnLockSlot = 0;
}

// Swaps the active controller, deactivating the old one first so that the two do not run together.
// Passing the same one again, as a classic replay through Play does, deactivates it and sets it up
// afresh with Initialize. Null leaves the manager without a controller, which Play and PlayFirst
// test for. LoadLevel has to come after this call.
void GameManager::setLevelController(Vornic::AbsLevelController* controller) {
    if (Vornic::AbsLevelController* active = levelController.get(); active && active->gameObject()->activeSelf())
        active->Deactive();
    levelController = controller;
    if (!controller) return;
    controller->gameObject()->SetActive(true);
    controller->Initialize();
}

// The modes that build their controller from a template ask this before they touch the play
// context, so a missing template leaves the mode and level as they were.
bool GameManager::HasControllerTemplate(const char* path) {
    if (engine::Prefabs::Find(path)) return true;
    engine::Log::Error(std::string("GameManager: the level template \"") + path + "\" is not in the game");
    return false;
}

// The new controller becomes a child of this manager but is not yet the active one; the caller
// still has to pass it to setLevelController. The check comes first because the result of Find is
// dereferenced.
Vornic::AbsLevelController* GameManager::InstantiateController(const char* path) {
    if (!HasControllerTemplate(path)) return nullptr;
    return engine::Instantiate<Vornic::AbsLevelController>(*engine::Prefabs::Find(path), transform());
}

void GameManager::CoverScreen() {
    if (Vornic::TransitionUI* cover = ui()->transitionUI.get()) cover->PreTransition({});
}

// Hands onFaded to the cover, or runs it at once within this call when there is no cover.
// BackToMenuRoutine waits for that callback, so losing it on either path would leave the return to
// the menu hanging.
void GameManager::UncoverScreen(std::function<void()> onFaded) {
    if (Vornic::TransitionUI* cover = ui()->transitionUI.get()) {
        cover->CloseTransition(std::move(onFaded));
        return;
    }
    if (onFaded) onFaded();
}

// --- play entries ----------------------------------------------------------------

void GameManager::Play(const std::string& statePlay) {
    // Checked ahead of any change to the play context, so a refused start leaves the mode and
    // state as they were and only asks for the heart offer.
    if (IsOutOfHearts()) {
        engine::Log::Warning("GameManager: no heart left to play level " + std::to_string(DataManager::Level()));
        // The heart offer of the pack scheduler.
        if (auto* packs = GetManagerComponent<AbsIAPManager>())
            packs->ShowPopupPromo(master::PackType::HeartOffers, "main", false);
        return;
    }
    CurrentMode = EGameMode::Classic;
    StatePlay = statePlay;
    // Must run before the event, because it fills the CurrentLevel that the event carries.
    // CurrentMode is already set, so a listener that reads the static sees the same mode as in its
    // argument.
    setDefault();
    GameEvent::OnStartLevel.Raise(CurrentLevel, 0, CurrentMode);
    setStartLevel();
    TrailSkin();
    WearEquippedSkins();
    refreshCountAction();
    BattlePassManager* battlePass = GetManagerComponent<BattlePassManager>();
    IsActiveBattlePass = battlePass && battlePass->IsActiveBattlePass();
    UITutorial::CheckTutorial();
    setLevelController(classicLevelController.get());
    CurrentDifficultLevel = GetDiffLevelCurrent();
    // The cover goes up before the load begins and is lifted from the load callback. StartLevel
    // sits in the inner callback, so the level does not start while it is still hidden.
    CoverScreen();
    SwitchGameState(EGameState::RUNNING);

    const int level = DataManager::Level();
    engine::Ref<GameManager> self(this);
    if (Vornic::AbsLevelController* controller = levelController.get()) {
        controller->LoadLevel(level, [self] {
            if (!self) return;
            self->UncoverScreen([self] {
                if (!self) return;
                AdsHelperWrapper::SetBannerShowState(true, "open_game");
                // Read again instead of captured, so the call goes to whichever controller is
                // active once the cover has lifted.
                if (Vornic::AbsLevelController* active = self->levelController.get()) active->StartLevel();
                AudioManager::Instance()->PlayMusicInGame();
            });
        });
    } else {
        engine::Log::Error("GameManager: no classic level controller to play level " + std::to_string(level));
    }
    if (zentrik::sdk::AdsProcessCB::Exists()) {
        // The level is captured by value, so the delayed preload is for the level started here
        // even if the player's progress has moved on by then.
        zentrik::sdk::AdsProcessCB::Instance().Enqueue(
            [level] { AdsHelperWrapper::PreloadForLevel(level); },
            kAdPreloadDelay);
    }
    AdsHelperWrapper::SetBannerShowState(true, "level_enter");
}

// Takes a new player into the first level once PreloadUI has finished. Unlike Play it makes no
// heart check and puts up no cover, and the level begins through StartLevelFirst. setStartLevel
// still takes a heart under its usual conditions.
void GameManager::PlayFirst() {
    setLevelController(classicLevelController.get());
    StatePlay = "play";
    CurrentMode = EGameMode::Classic;
    setDefault();
    GameEvent::OnStartLevel.Raise(CurrentLevel, 0, CurrentMode);
    setStartLevel();
    TrailSkin();
    WearEquippedSkins();
    refreshCountAction();
    UITutorial::CheckTutorial();
    CurrentDifficultLevel = ConfigDifficulty(DataManager::Level());
    SwitchGameState(EGameState::RUNNING);
    Vornic::AbsLevelController* controller = levelController.get();
    if (!controller) {
        engine::Log::Error("GameManager: no classic level controller for the first level");
        return;
    }
    engine::Ref<GameManager> self(this);
    controller->LoadLevel(DataManager::Level(), [self] {
        if (!self) return;
        AudioManager::Instance()->PlayMusicInGame();
        if (Vornic::AbsLevelController* active = self->levelController.get()) active->StartLevelFirst();
    });
}

// The template and the popup are both checked before the context changes, so a race that cannot
// start leaves the mode alone. No heart is taken, since setStartLevel is not called. The first
// callback builds and loads the controller and the second starts it, so they have to arrive in
// that order.
void GameManager::PlayPvP(const std::string& statePlay) {
    if (!HasControllerTemplate(kPathControllerPvP)) return;
    ::UIManager* manager = ui();
    UIPvPMatching* matching = manager ? manager->ShowPopup<UIPvPMatching>() : nullptr;
    if (!matching) {
        engine::Log::Error("GameManager: the PvP matching popup is not loaded; no race starts");
        return;
    }
    CurrentMode = EGameMode::PvP;
    StatePlay = statePlay;
    setDefault();
    GameEvent::OnStartLevel.Raise(CurrentLevel, 0, EGameMode::PvP);
    WearEquippedSkins();
    engine::Ref<GameManager> self(this);
    matching->StartMatching(
        [self] {
            if (!self) return;
            Vornic::AbsLevelController* controller = self->InstantiateController(kPathControllerPvP);
            if (!controller) return;
            self->setLevelController(controller);
            controller->LoadLevel(0, {});
        },
        [self] {
            if (!self) return;
            if (Vornic::AbsLevelController* active = self->levelController.get()) active->StartLevel();
        });
}

void GameManager::PlayPvPChallenge(const std::string& statePlay, Vornic::AbsLevelController*& controller) {
    // Cleared first, so the caller sees null on the early exits and a controller only when one was
    // really made. This method asks it to load but does not call StartLevel.
    controller = nullptr;
    if (!HasControllerTemplate(kPathControllerPvPChallenge)) return;
    CurrentMode = EGameMode::PvPChallenge;
    StatePlay = statePlay;
    const int level = DataManager::LevelPVPChallenge();
    setDefault();
    GameEvent::OnStartLevel.Raise(CurrentLevel, 0, EGameMode::PvPChallenge);
    TrailSkin();
    refreshCountAction();
    IsActiveBattlePass = false;
    // No level-challenge gift rides on a challenge level.
    StateLevelChallenge = 0;
    controller = InstantiateController(kPathControllerPvPChallenge);
    if (!controller) return;
    setLevelController(controller);
    // Has to follow setDefault, which writes the classic progress into CurrentLevel: with classic
    // level 40 and challenge level 3, an earlier assignment would be overwritten with 40.
    CurrentLevel = level;
    CurrentDifficultLevel = ConfigDifficulty(level);
    SwitchGameState(EGameState::RUNNING);
    WearEquippedSkins();
    controller->LoadLevel(level, {});
}

// The day takes the place of a level number when the controller loads. The context is set and the
// event raised right away, while building and loading the controller waits for the first callback
// of Transition and starting it for the second.
void GameManager::PlayDailyChallenge(int day, const std::string& state) {
    if (!HasControllerTemplate(kPathControllerDailyChallenge)) return;
    setDefault();
    TrailSkin();
    refreshCountAction();
    IsActiveBattlePass = false;
    CurrentMode = EGameMode::DailyChallenge;
    CurrentPinId = 0;
    GameEvent::OnStartLevel.Raise(CurrentLevel, 0, EGameMode::DailyChallenge);
    DailyChallengeManager::currentDayPlay = day;
    StatePlay = state;
    engine::Ref<GameManager> self(this);
    ui()->Transition(
        0.0f,
        [self, day] {
            if (!self) return;
            SwitchGameState(EGameState::RUNNING);
            Vornic::AbsLevelController* controller = self->InstantiateController(kPathControllerDailyChallenge);
            if (!controller) return;
            self->setLevelController(controller);
            controller->LoadLevel(day, {});
        },
        [self] {
            if (!self) return;
            AudioManager::Instance()->PlayMusicInGame();
            if (Vornic::AbsLevelController* active = self->levelController.get()) active->StartLevel();
        });
}

void GameManager::PlayStage(int) {
    DataManager::Level(20);
    Play("play");
}

// --- pause, state -------------------------------------------------------------------

void GameManager::Pause() {
    // The state changes before tracking and the listeners are told, so a listener that reads
    // GameState already sees PAUSE. Resume keeps the same order.
    SwitchGameState(EGameState::PAUSE);
    TrackingController::OnPauseGame();
    OnPause.Raise();
}

void GameManager::Resume() {
    SwitchGameState(EGameState::RUNNING);
    TrackingController::OnResumeGame();
    OnResume.Raise();
}

// A plain write that raises no event, which is why Pause and Resume tell their listeners
// themselves.
void GameManager::SwitchGameState(EGameState state) { GameState = state; }

std::uint8_t GameManager::GetDiffLevelCurrent() {
    const int level = DataManager::Level();
    // From level 11 on, the last digit decides: 19 gives 2, 15 gives 1 and 20 gives 0. Levels 5
    // and 9 also give 0, because the first test on the level number fails.
    if (level > 10 && level % 10 == 9) return 2;
    if (level > 10 && level % 10 == 5) return 1;
    return 0;
}

// --- back to the menu -------------------------------------------------------------

void GameManager::BackToMenu(bool hasLoading, int swipPanel, std::function<void()> onDone) {
    if (isBackingToMenu_) {
        // One return at a time: the controller is deactivated and the menu
        // sequence started once; this caller's action runs when it ends.
        engine::Log::Warning("GameManager: a return to the menu is already under way; joining it");
        backMenuDone_.push_back(std::move(onDone));
        return;
    }
    // Set before the work below, so a second call that comes in while the return is running takes
    // the joining branch above and does not deactivate the controller again.
    isBackingToMenu_ = true;
    backMenuDone_.clear();
    backMenuDone_.push_back(std::move(onDone));

    LoadHandleOnMain(true);
    AdsHelperWrapper::SetBannerShowState(false);
    CurrentMode = EGameMode::Classic;
    AudioManager::Instance()->StopAllMusic();
    if (Vornic::AbsLevelController* active = levelController.get(); active && active->gameObject()->activeSelf())
        active->Deactive();
    GameController::Preload();
    // A result of 0 means the routine did not start, so nothing would ever lower the flag. It is
    // lowered here, or each later call would join a return that never ends.
    if (StartCoroutine(BackToMenuRoutine(hasLoading, swipPanel)) == 0) {
        isBackingToMenu_ = false;
        backMenuDone_.clear();
    }
}

engine::Routine GameManager::BackToMenuRoutine(bool hasLoading, int swipPanel) {
    // Ends the return even when a step throws, so a later one can run.
    struct Finish {
        engine::Ref<GameManager> self;
        // Goes through a Ref because the coroutine frame may be destroyed after the manager it
        // belongs to.
        ~Finish() {
            if (self) self->isBackingToMenu_ = false;
        }
    } finish{engine::Ref<GameManager>(this)};
    engine::Ref<GameManager> self(this);

    SwitchGameState(EGameState::NONE);
    if (hasLoading) {
        CoverScreen();
        engine::Routine loaded = LoadMenu(true);
        co_await loaded;
        // Passing false holds the popup sequence back while the cover is still up; it is started
        // below, after the fade.
        backMenu(swipPanel, false);
        auto faded = std::make_shared<bool>(false);
        UncoverScreen([faded] { *faded = true; });
        engine::WaitUntil uncovered([faded] { return *faded; });
        // The callback may already have run, as it does at once when there is no cover, and then
        // there is nothing to wait for.
        if (!*faded) co_await uncovered;
        if (!self) co_return;
        ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    } else {
        // Without a cover the journey backgrounds are not loaded, and the popup sequence starts as
        // soon as the menu is shown.
        engine::Routine loaded = LoadMenu(false);
        co_await loaded;
        backMenu(swipPanel, true);
    }
    isBackingToMenu_ = false;
    // Moved to a local list because an action that touches backMenuDone_ would otherwise change
    // the vector under the loop. The actions run in the order their callers came, with
    // OnDoneBackMenu after them.
    std::vector<std::function<void()>> done = std::move(backMenuDone_);
    backMenuDone_.clear();
    for (std::function<void()>& action : done)
        if (action) action();
    if (OnDoneBackMenu) OnDoneBackMenu();
}

void GameManager::backMenu(int swipPanel, bool isShowPopup) {
    MainScreenUI* menu = ui()->ShowScreen<MainScreenUI>();
    // A negative swipPanel means no swipe, so the menu stays on the panel it opened with; 0 is a
    // real panel index.
    if (menu && swipPanel >= 0) menu->SwipePanel(swipPanel);
    if (isShowPopup) ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
}

// --- feature managers ------------------------------------------------------------

void GameManager::getAllManagerComposition() {
    isGetAllCompositionManager = true;
    // The search returns plain components, so dynamic_cast picks out those that also implement
    // IManagerComposition. When two report the same name, try_emplace keeps the first one found
    // and ignores the later one.
    for (engine::Component* component : gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        if (component == this) continue;
        if (auto* manager = dynamic_cast<IManagerComposition*>(component))
            dicManager.try_emplace(manager->GetName(), component);
    }
}
