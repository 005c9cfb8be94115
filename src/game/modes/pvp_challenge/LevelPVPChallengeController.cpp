/*
 * Runs one attempt at a challenge level from loading to result. LoadLevel resets the state and
 * generates the board, OnBoardBuilt then calls the loader's callback, and StartLevel raises
 * OnLoadLevelComplete. From there CheckWin and UpdateTimer both end in OnFinishLevel, which splits
 * into Win with its result popup and Lose with its revive offer. The shared state is isEnded,
 * which lets the first result stand, and LevelTimer with timeTotalLevel, whose difference is the
 * player's time. Callbacks that may arrive late compare attempt_ with the number they were created
 * under, so an answer from an earlier load is dropped.
 */
#include "modes/pvp_challenge/LevelPVPChallengeController.h"

#include <cmath>

#include "board/building/BackgroundChanger.h"
#include "board/building/CameraManager.h"
#include "board/controllers/BonusTimeDisplay.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelLoadSteps.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeSolver.h"
#include "events/EventRaceManager.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "meta/BattlePassManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeFalsePopupUI.h"
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"
#include "modes/pvp_challenge/UIRevivePVPChallengePopup.h"
#include "sdk/TrackingController.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

using controllers::AsPart;
using controllers::Screens;
using Mode = ModePVPChallengeManager;

engine::Transform* NewHolder(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

} // namespace

// The product is rounded in double, and nearbyint follows the current rounding mode, by default
// ties to even. With 90 in total and 34.875 left, 55.125 becomes 5512.5, then 5512, so the result
// is 55.12.
float LevelPVPChallengeController::PlayerTime(float timeTotal, float timeLeft) {
    return static_cast<float>(std::nearbyint(static_cast<double>(timeTotal - timeLeft) * 100.0) / 100.0);
}

void LevelPVPChallengeController::OnDestroy() {
    // The load event handlers and the delayed Lose capture a raw this, so both must be gone before
    // the object is.
    RemoveLoadEvents();
    CancelDelayedCalls();
}

void LevelPVPChallengeController::Initialize() {
    InitializeBoard(handleSelect, levelGenerate, handleTimer, components);
}

// Unlike PointHolder, this does not create its holder on demand: it stays null until LoadLevel has
// made one.
engine::Transform* LevelPVPChallengeController::ObjectHolder() { return _objectHolder.get(); }

engine::Transform* LevelPVPChallengeController::PointHolder() {
    if (!_pointHolder) _pointHolder = NewHolder("PointHolder", transform());
    return _pointHolder.get();
}

void LevelPVPChallengeController::RegisterLoadEvents() {
    // The first handler checks for a win with the rope it is given, the second restarts the wait
    // for the booster hint, and the last two stop and restart play. IsStarted and the solver
    // change together there, so the time display and the ropes agree on whether the level runs.
    loadEvents_.Register([this](AbsRope* rope) { CheckWin(rope); }, [this] { boosterNavTimer = 0.0f; },
                         [this] {
                             IsStarted = false;
                             SetStateUpdateSolver(false);
                         },
                         [this] {
                             IsStarted = true;
                             SetStateUpdateSolver(true);
                         });
    hasRegisterEvent = loadEvents_.registered;
}

void LevelPVPChallengeController::RemoveLoadEvents() {
    loadEvents_.Remove();
    hasRegisterEvent = loadEvents_.registered;
}

void LevelPVPChallengeController::LoadLevel(int level, std::function<void()> onDone) {
    RegisterLoadEvents();
    if (!_objectHolder) _objectHolder = NewHolder("ObjectHolder", transform());
    PointHolder();
    IsBlockAction = false;
    StopAllCoroutines();
    CancelDelayedCalls();
    RootPosition = transform();
    // A new number marks callbacks of earlier loads as outdated. It has to change before
    // GenerateBoard and before a new Lose can be queued, as both remember the value they see.
    ++attempt_;

    controllers::LoadBoardData(StaticTypeName(), level, levelData, levelConfig);
    levelOrder = DataLevelExtractor::GetLevelPVPChallengeOrder(level);
    // A level without an order entry leaves CurrentLevelUse and CurrentLevelType as they were and
    // gets no bonus time below.
    if (levelOrder) {
        GameManager::CurrentLevelUse = levelOrder->LevelUse;
        GameManager::CurrentLevelType = levelOrder->LevelType;
    }
    GameManager::CurrentDifficultLevel = levelConfig->Difficulty;
    // Read before IncreaseLevelPVP further down, so during play this holds the number from before
    // the step.
    GameManager::CurrentLevel = DataManager::LevelPVPChallenge();

    TotalRope = 0;
    // The sum is of the ropes' particle entries, not of the ropes: two ropes with 3 and 4 entries
    // give 7.
    for (const DB_Rope& rope : levelData->ropesdata()) TotalRope += rope.listparticles_size();

    engine::Transform* solverTransform = PrepareSolver(nullptr);
    SetStateUpdateSolver(true);

    ingameScreen = Screens().ShowIngameScreen();
    if (ingameScreen) Screens().AnimationFadeIn({});
    // One controller can load several levels, so what the last attempt left behind is cleared.
    // With isEnded still true, OnFinishLevel would ignore the new level's result.
    isEnded = false;
    IsStarted = false;
    boosterNavTimer = 0.0f;
    bonusTime = 0.0f;
    SlowTimer = 0.0f;

    // A limit below 1 counts as not set. A limit of 90 with a bonus of 15 starts the clock at 105,
    // and a limit of 0 with a bonus of 20 starts it at 120.
    LevelTimer = levelConfig->TimeLimit >= 1 ? static_cast<float>(levelConfig->TimeLimit) : kDefaultTimeLimit;
    if (levelOrder && levelOrder->TimeBonus >= 1) LevelTimer += static_cast<float>(levelOrder->TimeBonus);
    if (ingameScreen) Screens().UpdateLevelTime(LevelTimer, false, SlowTimer > 0.0f);

    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Setup();
    if (ingameScreen) {
        Screens().SetupLevel(levelConfig->Difficulty);
        Screens().SetTextLevel(level);
    }
    TrackingController::OnStartGame(static_cast<float>(levelConfig->TimeLimit), 0.0f, "");

    controllers::AttachHolders(solverTransform, {ObjectHolder(), PointHolder()});
    // Taken after the components' Setup, so a change they make to LevelTimer is part of the total.
    // PlayerTime measures against this value.
    timeTotalLevel = LevelTimer;

    // Stored before the board is generated, so OnBoardBuilt finds it even if the generator reports
    // back within the call.
    onDone_ = std::move(onDone);
    const int attempt = attempt_;
    engine::Ref<LevelPVPChallengeController> self(this);
    auto built = [self, attempt] {
        if (self && self->attempt_ == attempt) self->OnBoardBuilt();
    };
    controllers::GenerateBoard(StaticTypeName(), levelGenerate.get(), *levelData, built);

    DataManager::IncreaseLevelPVP();
    engine::Log::Info("LevelPVPChallengeController: level " + std::to_string(level) + " in mode state " +
                      std::to_string(static_cast<int>(Mode::stateMode)));
    if (Mode::stateMode == Mode::EStateModePVPChallenge::BOT_CHALLENGE)
        if (NotifyPVPChallengeManager* notify = engine::FindObjectOfType<NotifyPVPChallengeManager>())
            notify->RemoveTimeInDay();
    if (backgroundChanger) backgroundChanger->ChangeBackGround();
    // The counter climbs until it is one above the configured number and then stays: with 3
    // configured it stops at 4.
    const int first = DataManager::CountUserPlayModePVPChallengeFirst();
    if (first <= ConfigManager::Instance()->GetLevelWinFirstPVPChallenge())
        DataManager::CountUserPlayModePVPChallengeFirst(first + 1);
    if (CameraManager* camera = CameraManager::Instance()) camera->SetPositionDefault();
}

// Runs when the generator reports the board of the current attempt. The hammer is decided here
// because locked knots can be looked for just when the board exists.
void LevelPVPChallengeController::OnBoardBuilt() {
    if (ropeSolver) ropeSolver->set_simulate(true);
    if (ingameScreen) Screens().SetActiveHammer(IsLockedKnotExist());
    // The callback is taken out of onDone_ before it runs, so it runs once per load, and a
    // callback that starts another load can store a new one without losing it.
    if (std::function<void()> done = std::exchange(onDone_, nullptr)) done();
}

// OnLoadLevelComplete is handed to the difficulty display as its callback. Without an in-game
// screen nothing would call it, so it is raised at once.
void LevelPVPChallengeController::StartLevel() {
    engine::Ref<LevelPVPChallengeController> self(this);
    auto raise = [self] {
        if (self) OnLoadLevelComplete.Raise(self.get());
    };
    if (ingameScreen)
        Screens().SetDifficulty(levelConfig ? levelConfig->Difficulty : 0, raise);
    else
        raise();
}

void LevelPVPChallengeController::StartLevelFirst() { StartLevel(); }

void LevelPVPChallengeController::Update() {
    if (!FrameRuns(isEnded)) return;
    const float dt = engine::Time::deltaTime();
    StepSlowTimer(dt);
    HandleBoosterHint(dt);
}

void LevelPVPChallengeController::HandleBoosterHint(float dt) {
    controllers::StepBoosterHint(dt, kBoosterNavInterval, boosterNavTimer, ingameScreen);
}

void LevelPVPChallengeController::UpdateTimer() {
    // Outside the RUNNING state neither the clock nor the time-out check moves on.
    if (GameManager::GameState != EGameState::RUNNING) return;
    AbsLevelController::UpdateTimer();
    RefreshTimeDisplay();
    if (LevelTimer <= 0.0f) {
        // A frame can carry the clock below zero. Clamping keeps the used time from exceeding
        // timeTotalLevel, and Revive then compares its seconds with exactly 0.
        LevelTimer = 0.0f;
        OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    }
}

void LevelPVPChallengeController::SetTimer(int seconds) {
    LevelTimer = static_cast<float>(seconds);
    RefreshTimeDisplay();
}

void LevelPVPChallengeController::RefreshTimeDisplay() {
    if (ingameScreen) Screens().UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
}

// Selecting needs the in-game screen, a simulating solver and no block. While the scissors or the
// hammer are in use, a touch belongs to them.
bool LevelPVPChallengeController::CanHandleSelect() {
    if (!ingameScreen || !ropeSolver || !ropeSolver->simulate() || IsBlockAction) return false;
    return !Screens().IsUsingScissorOrHammer();
}

// No count is kept here: a move is just announced through OnKnotMoved.
void LevelPVPChallengeController::DecreaseMoveCount() { OnKnotMoved.Raise(); }

// The rope passed in is ignored and the whole list is scanned. Missing entries count as cleared,
// so a list without an active rope is a win.
void LevelPVPChallengeController::CheckWin(AbsRope*) {
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "", 0.0f, ELoseBy::TIME);
}

// Entry point for both outcomes. The first call wins: once isEnded is set, later calls return
// until a revive or a new load clears it. The ELoseBy argument has no effect here, so the value
// passed along with a win does not matter.
void LevelPVPChallengeController::OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy) {
    if (isEnded) return;
    StopAllCoroutines();
    // Must come before the Delay below, or the queued Lose would be cancelled along with the older
    // calls.
    CancelDelayedCalls();
    AudioManager::Instance()->StopMusic();
    isEnded = true;
    SetStateUpdateSolver(false);
    if (levelOrder) {
        GameManager::CurrentLevelUse = levelOrder->LevelUse;
        GameManager::CurrentLevelType = levelOrder->LevelType;
    }
    if (levelConfig) GameManager::CurrentDifficultLevel = levelConfig->Difficulty;
    GameManager::CurrentLevel = DataManager::LevelPVPChallenge();
    if (isWin) {
        Win(loseBy);
        return;
    }
    if (timeDelay <= 0.0f) {
        Lose(loseBy);
        return;
    }
    const int attempt = attempt_;
    Delay(timeDelay, [this, attempt, loseBy] {
        if (attempt_ == attempt) Lose(loseBy);
    });
}

// Closes the attempt's tracking right away, since a win is final. After a time-out that waits for
// OnReviveResult, because a revived level goes on.
void LevelPVPChallengeController::Win(const std::string& loseBy) {
    GameManager::IsInGame = false;
    IsStarted = false;
    if (BattlePassManager* pass = controllers::Manager<BattlePassManager>())
        pass->AddProgress(static_cast<std::int16_t>(GameManager::CurrentPointBattlePass));
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Complete));
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(true, loseBy);
    if (EventRaceManager* race = controllers::Manager<EventRaceManager>()) race->UpdateEventOnCompleteLevel();
    if (ingameScreen) Screens().AnimationFadeOut({});
    ShowResult();
}

void LevelPVPChallengeController::ShowResult() {
    const float p = PlayerTime(timeTotalLevel, LevelTimer);
    // The mode gets the player's time before RandomWinLosePopup is asked for a result.
    Mode::TimePlayerWaiting(p);
    UIManager* ui = UIManager::Instance();
    if (Mode::stateMode == Mode::EStateModePVPChallenge::PLAYER_CHALLENGE) {
        if (PVPChallengeWinPopupUI* popup = ui->ShowPopup<PVPChallengeWinPopupUI>())
            popup->ShowUIWating(p);
        else
            engine::Log::Error("LevelPVPChallengeController: the win popup is not loaded");
        return;
    }
    float player = 0.0f;
    float bot = 0.0f;
    bool win = false;
    // Fills both times and the verdict. Clearing the board does not settle the challenge: when win
    // comes back false, the lose popup shows the two times through ShowLoseInWin.
    Mode::RandomWinLosePopup(player, bot, win);
    if (win) {
        if (PVPChallengeWinPopupUI* popup = ui->ShowPopup<PVPChallengeWinPopupUI>())
            popup->ShowUIWin(player, bot, true);
        else
            engine::Log::Error("LevelPVPChallengeController: the win popup is not loaded");
    } else if (PVPChallengeFalsePopupUI* popup = ui->ShowPopup<PVPChallengeFalsePopupUI>()) {
        popup->ShowLoseInWin(player, bot);
    } else {
        engine::Log::Error("LevelPVPChallengeController: the lose popup is not loaded");
    }
}

void LevelPVPChallengeController::Lose(const std::string& loseBy) {
    GameManager::Instance()->Pause();
    UIManager* ui = UIManager::Instance();
    UIRevivePVPChallengePopup* revive = ui->ShowPopup<UIRevivePVPChallengePopup>();
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Lose));
    engine::Ref<LevelPVPChallengeController> self(this);
    const int attempt = attempt_;
    // The popup may answer much later. An answer for a destroyed controller or an earlier attempt
    // does nothing.
    auto report = [self, attempt, loseBy](bool revived, int seconds) {
        if (self && self->attempt_ == attempt) self->OnReviveResult(revived, static_cast<float>(seconds), loseBy);
    };
    if (!revive) {
        engine::Log::Error("LevelPVPChallengeController: the revive popup is not loaded; the level is lost");
        // Without the popup nobody could answer and the game would stay paused, so the offer is
        // treated as refused.
        report(false, 0);
        return;
    }
    revive->SetCallBack("", report);
}

void LevelPVPChallengeController::OnReviveResult(bool revived, float seconds, const std::string& loseBy) {
    if (revived) {
        GameManager::Instance()->Resume();
        // Cleared before Revive, which can itself call OnFinishLevel; with the flag still set that
        // win would be ignored.
        isEnded = false;
        Revive(seconds);
        return;
    }
    ShowPopupController::OnLose();
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(false, loseBy);
    if (PVPChallengeFalsePopupUI* popup = UIManager::Instance()->ShowPopup<PVPChallengeFalsePopupUI>()) {
        popup->isGoMain = true;
        popup->showLose(true);
    } else {
        engine::Log::Error("LevelPVPChallengeController: the lose popup is not loaded; back to the menu");
        // Leaves the paused level even though there is no popup to do it.
        GameManager::Instance()->BackToMenu(true, -1, {});
    }
    // Counted here, after the revive is refused, so a time-out that is revived does not add to the
    // streak.
    DataManager::ConsecutiveLoseStreakModePVPChallenge(DataManager::ConsecutiveLoseStreakModePVPChallenge() + 1);
}

// The clock is replaced, not extended. If a 100 second level times out and is revived with 30,
// LevelTimer becomes 30.8 and the total 130; finishing with 10 left gives a player's time of 120,
// although 120.8 were played.
void LevelPVPChallengeController::Revive(float timeBonus) {
    if (timeBonus > LevelTimer) {
        LevelTimer = timeBonus + kReviveExtraSeconds;
        engine::Ref<LevelPVPChallengeController> self(this);
        // The time display catches up when the bonus animation calls back, or at once without an
        // in-game screen.
        auto landed = [self] {
            if (self) self->RefreshTimeDisplay();
        };
        if (ingameScreen)
            Screens().AnimBonusTime(kBonusAnimSeconds, static_cast<int>(timeBonus), false, 0.0f, -1, landed);
        else
            landed();
        AudioManager::Instance()->PlayMusicInGame();
        TrackingController::SetBonusTime(static_cast<int>(timeBonus));
    }
    ReviveTime.Raise(timeBonus);
    DataManager::SetRatioWinInPVP(true);
    timeTotalLevel += timeBonus;
    // The last rope may have gone while isEnded was set, when CheckWin's result was ignored.
    // Without this second look the level would go on with nothing left to clear.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "", 0.0f, ELoseBy::TIME);
}

// Clock and total grow alike: with 100 in total and 40 left the time used is 60, and after a bonus
// of 15 it is 115 - 55, still 60. Zero and negative values are ignored.
void LevelPVPChallengeController::BonusTime(int x, bool isShowNoti) {
    if (x <= 0) return;
    LevelTimer += static_cast<float>(x);
    // The bonus counts in the total, so the player's time stays the time used.
    timeTotalLevel += static_cast<float>(x);
    TrackingController::SetBonusTime(x);
    ShowBonusTime(this, x, isShowNoti);
}

void LevelPVPChallengeController::SetStateUpdateSolver(bool enabled) {
    SwitchSolverStepping(enabled, kSolverStopDelay, tw1);
}

bool LevelPVPChallengeController::IsLockedKnotExist() const { return GetLockedKnotExist() != nullptr; }

void LevelPVPChallengeController::Clear() { ClearBoard(components, _objectHolder.get()); }

void LevelPVPChallengeController::Deactive() {
    // Unhooked before the board is released: CheckWin takes a board without active ropes as won,
    // so a rope event during the teardown could end the level as a win.
    RemoveLoadEvents();
    ReleaseBoard(components);
    engine::Object::Destroy(gameObject());
}

} // namespace Vornic
