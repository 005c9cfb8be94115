/*
 * Runs one daily level from load to result. LoadLevel resets the clock and flags, starts the
 * board's generation and hands control back through a stored callback; StartLevel then shows the
 * tutorial or the offers before announcing that loading is complete. During play, rope events lead
 * to CheckWin and the countdown to UpdateTimer, and both end in OnFinishLevel, which lets one
 * result through per attempt. The attempt number, raised at each load, is what most delayed
 * callbacks compare to tell whether they still belong to the current board.
 */
#include "modes/daily/LevelControllerDailyChallenge.h"

#include "board/building/BackgroundChanger.h"
#include "board/building/CameraManager.h"
#include "board/controllers/BonusTimeDisplay.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelLoadSteps.h"
#include "board/controllers/LevelControllerLookups.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeSolver.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "mechanics/tutorials/UITutorial.h"
#include "modes/DailyChallengeManager.h"
#include "sdk/TrackingController.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

using controllers::AsPart;
using controllers::Screens;

engine::Transform* NewDailyHolder(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

} // namespace

DailyChallengeManager* LevelControllerDailyChallenge::Manager() {
    return controllers::Manager<DailyChallengeManager>();
}

void LevelControllerDailyChallenge::OnDestroy() {
    RemoveLoadEvents();
    CancelDelayedCalls();
}

// ---------------------------------------------------------------------------
// The parts and the holders

void LevelControllerDailyChallenge::Initialize() {
    InitializeBoard(handleSelect, levelGenerate, handleTimer, components);
}

// Null until the first LoadLevel creates the holder, whereas PointHolder creates its own on
// demand.
engine::Transform* LevelControllerDailyChallenge::ObjectHolder() { return _objectHolder.get(); }

engine::Transform* LevelControllerDailyChallenge::PointHolder() {
    if (!_pointHolder) _pointHolder = NewDailyHolder("PointHolder", transform());
    return _pointHolder.get();
}

// ---------------------------------------------------------------------------
// Loading a day's level

int LevelControllerDailyChallenge::LevelOfDay() const {
    // The manager maps the day to a level. Without one the day number serves as the level, so day
    // 12 plays level 12 and the error is logged.
    if (DailyChallengeManager* manager = Manager()) return manager->GetDayDataPlay(day).level;
    engine::Log::Error("LevelControllerDailyChallenge: no daily-challenge manager; day " + std::to_string(day) +
                       " plays level " + std::to_string(day));
    return day;
}

void LevelControllerDailyChallenge::RegisterLoadEvents() {
    // These callbacks capture a bare this, so the subscriptions must be gone before the object
    // dies; Deactive and OnDestroy both remove them.
    loadEvents_.Register([this](AbsRope* rope) { CheckWin(rope); }, [this] { boosterNavTimer = 0.0f; },
                         [this] { onPauseGame(); }, [this] { onResumeGame(); });
    hasRegisterEvent = loadEvents_.registered;
}

void LevelControllerDailyChallenge::RemoveLoadEvents() {
    loadEvents_.Remove();
    hasRegisterEvent = loadEvents_.registered;
}

void LevelControllerDailyChallenge::LoadLevel(int dayOfMonth, std::function<void()> onDone) {
    day = dayOfMonth;
    const int level = LevelOfDay();
    RegisterLoadEvents();

    if (!_objectHolder) _objectHolder = NewDailyHolder("ObjectHolder", transform());
    PointHolder();
    IsBlockAction = false;
    if (backgroundChanger) backgroundChanger->ChangeBackGround();
    StopAllCoroutines();
    CancelDelayedCalls();
    RootPosition = transform();
    // From here on, callbacks holding the previous number return without acting. It must change
    // before anything below captures the new one.
    ++attempt_;

    controllers::LoadBoardData(StaticTypeName(), level, levelData, levelConfig);
    levelConfig->Difficulty = 0;
    GameManager::CurrentLevelUse = levelConfig->Level;
    GameManager::CurrentLevelType = kLevelType;
    GameManager::CurrentDifficultLevel = 0;

    // Despite its name the total counts rope particles: two ropes of 12 and 20 particles give 32.
    TotalRope = 0;
    for (const DB_Rope& rope : levelData->ropesdata()) TotalRope += rope.listparticles_size();

    engine::Transform* solverTransform = PrepareSolver(nullptr);
    SetStateUpdateSolver(true);

    ingameScreen = Screens().ShowIngameScreen();
    if (ingameScreen) Screens().AnimationFadeIn({});
    isEnded = false;
    IsStarted = false;
    boosterNavTimer = 0.0f;
    moveCount = -1;
    bonusTime = 0.0f;
    SlowTimer = 0.0f;

    // Without a time limit the clock is first drawn by the countdown.
    LevelTimer = static_cast<float>(levelConfig->TimeLimit);
    // A limit of 0 starts the clock at 100 s and isn't sent to the screen here; a limit of 90 is
    // used as it is and drawn at once.
    if (levelConfig->TimeLimit <= 0)
        LevelTimer = kDefaultTimeLimit;
    else if (ingameScreen)
        Screens().UpdateLevelTime(LevelTimer, false, SlowTimer > 0.0f);

    // The parts are set up once the clock, flags and solver are reset, so a part that reads them
    // sees the new attempt's values.
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Setup();
    if (ingameScreen) {
        Screens().SetupLevel(0);
        Screens().SetTextLevel(day);
    }
    // Tracking receives the configured limit, so a level without one reports 0 rather than the 100
    // s on the clock.
    TrackingController::OnStartGame(static_cast<float>(levelConfig->TimeLimit), -1.0f, "");

    controllers::AttachHolders(solverTransform, {ObjectHolder(), PointHolder()});

    // Stored before generation starts, so a build that finishes inside the GenerateBoard call
    // still finds its callback.
    onDone_ = std::move(onDone);
    const int attempt = attempt_;
    engine::Ref<LevelControllerDailyChallenge> self(this);
    auto built = [self, attempt] {
        if (self && self->attempt_ == attempt) self->OnBoardBuilt();
    };
    controllers::GenerateBoard(StaticTypeName(), levelGenerate.get(), *levelData, built);
    if (CameraManager* camera = CameraManager::Instance()) camera->SetPositionDefault();
}

void LevelControllerDailyChallenge::OnBoardBuilt() {
    if (ropeSolver) ropeSolver->set_simulate(true);
    if (ingameScreen) Screens().SetActiveHammer(IsLockedKnotExist());
    // The member is emptied before the call, so a callback that loads another level can store a
    // new one without it being wiped afterwards.
    if (std::function<void()> done = std::exchange(onDone_, nullptr)) done();
}

// ---------------------------------------------------------------------------
// Starting the level

void LevelControllerDailyChallenge::RaiseLoadLevelComplete() { OnLoadLevelComplete.Raise(this); }

void LevelControllerDailyChallenge::StartLevel() {
    const int level = LevelOfDay();
    engine::Ref<LevelControllerDailyChallenge> self(this);
    const int attempt = attempt_;
    // Both conditions are needed: the status must not be past the unlock popup, and the day's
    // level must be the tutorial one, whichever day that is. The status moves on before the screen
    // opens, and the bonus-time offer is skipped on this path.
    if (DailyChallengeManager::Status() <= DailyChallengeManager::kStatusUnlockShown && level == kTutorialLevel) {
        DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
        Screens().ShowDailyChallengeTutorial([self, attempt] {
            if (!self || self->attempt_ != attempt) return;
            self->RaiseLoadLevelComplete();
            UIManager* ui = UIManager::Instance();
            if (::UITutorial* tutorial = ui ? ui->UITutorial.get() : nullptr)
                tutorial->TutorialDailyChallenge(self.get());
            else
                engine::Log::Error("LevelControllerDailyChallenge: no tutorial overlay for the first daily level");
        });
        return;
    }
    auto offers = [self, attempt] {
        if (!self || self->attempt_ != attempt) return;
        // When the popup opens, the load-complete event waits for its callback, so the chosen
        // seconds are on the clock before listeners run. When it doesn't, or the feature is off,
        // the event is raised straight away. Either way a start raises it once.
        if (ConfigManager::IsLevelActiveBonusTime() &&
            Screens().ShowBonusTimePopup(self->day, [self, attempt](int x) {
                if (!self || self->attempt_ != attempt) return;
                self->BonusTime(x, false);
                self->RaiseLoadLevelComplete();
            }))
            return;
        self->RaiseLoadLevelComplete();
    };
    if (ingameScreen)
        Screens().SetDifficulty(0, offers);
    else
        offers();
}

// The short start: no tutorial and no bonus-time offer, just the difficulty display when there is
// a screen, then the load-complete event.
void LevelControllerDailyChallenge::StartLevelFirst() {
    engine::Ref<LevelControllerDailyChallenge> self(this);
    auto raise = [self] {
        if (self) self->RaiseLoadLevelComplete();
    };
    if (ingameScreen)
        Screens().SetDifficulty(0, raise);
    else
        raise();
}

// ---------------------------------------------------------------------------
// Every frame

void LevelControllerDailyChallenge::Update() {
    if (!FrameRuns(isEnded)) return;
    const float dt = engine::Time::deltaTime();
    HandleBooster(dt);
    HandleBoosterHint(dt);
}

void LevelControllerDailyChallenge::HandleBooster(float dt) { StepSlowTimer(dt); }

void LevelControllerDailyChallenge::HandleBoosterHint(float dt) {
    controllers::StepBoosterHint(dt, kBoosterNavInterval, boosterNavTimer, ingameScreen);
}

void LevelControllerDailyChallenge::UpdateTimer() {
    if (GameManager::GameState != EGameState::RUNNING) return;
    AbsLevelController::UpdateTimer();
    RefreshTimeDisplay();
    // The base class has just advanced the countdown. An overshoot such as -0.01 is set to 0
    // before the loss, so Revive later compares its bonus with a clean 0. The zero delay makes
    // Lose run within this call.
    if (LevelTimer <= 0.0f) {
        LevelTimer = 0.0f;
        OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    }
}

void LevelControllerDailyChallenge::RefreshTimeDisplay() {
    if (ingameScreen) Screens().UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
}

bool LevelControllerDailyChallenge::CanHandleSelect() {
    if (!ingameScreen || IsBlockAction) return false;
    return !Screens().IsUsingScissorOrHammer();
}

// No counter goes down, as this mode has no move limit; listeners are only told that a knot moved.
void LevelControllerDailyChallenge::DecreaseMoveCount() { OnKnotMoved.Raise(); }

// ---------------------------------------------------------------------------
// The end of an attempt

void LevelControllerDailyChallenge::CheckWin(AbsRope*) {
    // The rope passed in is ignored. One active rope anywhere in the list keeps the level going,
    // and null entries are skipped. The lose type handed over below has no effect on a win.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "", 0.0f, ELoseBy::TIME);
}

void LevelControllerDailyChallenge::OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay,
                                                  ELoseBy typeLose) {
    // The first result stands: a timeout arriving after a win, or a second win check, stops here.
    // Only a new load or an accepted revive clears the flag.
    if (isEnded) return;
    StopAllCoroutines();
    CancelDelayedCalls();
    AudioManager::Instance()->StopMusic();
    isEnded = true;
    SetStateUpdateSolver(false);
    if (isWin) {
        Win(loseBy);
        return;
    }
    if (timeDelay <= 0.0f) {
        Lose(loseBy, typeLose);
        return;
    }
    const int attempt = attempt_;
    // The delayed call captures a bare this and relies on CancelDelayedCalls, which OnDestroy and
    // LoadLevel run, to drop it in time.
    Delay(timeDelay, [this, attempt, loseBy, typeLose] {
        if (attempt_ == attempt) Lose(loseBy, typeLose);
    });
}

void LevelControllerDailyChallenge::Win(const std::string& loseBy) {
    GameManager::IsInGame = false;
    IsStarted = false;
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Complete));
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(true, loseBy);
    // The day is recorded before the finish screen opens, so a screen that reads the record finds
    // the day completed.
    if (DailyChallengeManager* manager = Manager())
        manager->CompleteDay(day);
    else
        engine::Log::Error("LevelControllerDailyChallenge: no daily-challenge manager; day " + std::to_string(day) +
                           " is not recorded as completed");
    Screens().ShowDailyChallengeFinishScreen();
}

void LevelControllerDailyChallenge::Lose(const std::string& loseBy, ELoseBy typeLose) {
    // The game stays paused while the revive popup waits for an answer; accepting resumes it in
    // OnReviveResult.
    GameManager::Instance()->Pause();
    engine::Ref<LevelControllerDailyChallenge> self(this);
    const int attempt = attempt_;
    Screens().ShowRevivePopup(typeLose, [self, attempt, loseBy](bool revived, float seconds) {
        if (self && self->attempt_ == attempt) self->OnReviveResult(revived, seconds, loseBy);
    });
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Lose));
}

void LevelControllerDailyChallenge::OnReviveResult(bool revived, float seconds, const std::string& loseBy) {
    if (revived) {
        GameManager::Instance()->Resume();
        // Must be cleared before Revive, which may itself find the board empty and call
        // OnFinishLevel; with the flag still set, that win would be dropped.
        isEnded = false;
        Revive(seconds);
        return;
    }
    // The attempt is counted only here, when the revive is declined, so a loss followed by a
    // revive adds nothing to the day's count.
    if (DailyChallengeManager* manager = Manager()) manager->AddCountPlayDay(day);
    Screens().OnLose();
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(false, loseBy);
    Screens().BackToMenu([] { Screens().ShowDailyChallengePopup(); });
}

void LevelControllerDailyChallenge::Revive(float timeBonus) {
    // The clock is set, not added to. With 0 s left and a 30 s bonus it becomes 30.8 s, while the
    // bonus total grows by 30. With 40 s left the same bonus changes neither, though the event
    // below is still raised.
    if (timeBonus > LevelTimer) {
        LevelTimer = timeBonus + kReviveExtraSeconds;
        bonusTime += timeBonus;
        engine::Ref<LevelControllerDailyChallenge> self(this);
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
    // A board whose last rope has already gone is won at once after the revive, since no further
    // pull would trigger CheckWin.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "", 0.0f, ELoseBy::TIME);
}

void LevelControllerDailyChallenge::BonusTime(int x, bool isShowNoti) {
    // Unlike Revive, this adds to the running clock: 100 s and an offer of 10 give 110. Zero or
    // less, such as a declined offer, changes nothing.
    if (x <= 0) return;
    LevelTimer += static_cast<float>(x);
    bonusTime += static_cast<float>(x);
    TrackingController::SetBonusTime(x);
    ShowBonusTime(this, x, isShowNoti);
}

// ---------------------------------------------------------------------------
// Pause, stepping, clearing

void LevelControllerDailyChallenge::onPauseGame() { SetStateUpdateSolver(false); }

void LevelControllerDailyChallenge::onResumeGame() { SetStateUpdateSolver(true); }

void LevelControllerDailyChallenge::SetStateUpdateSolver(bool enabled) {
    SwitchSolverStepping(enabled, kSolverStopDelay, tw1);
}

bool LevelControllerDailyChallenge::IsLockedKnotExist() const { return GetLockedKnotExist() != nullptr; }

void LevelControllerDailyChallenge::Clear() { ClearBoard(components, _objectHolder.get()); }

// Unsubscribing comes first, so no load event reaches the controller while its board is being
// released. The object itself goes last.
void LevelControllerDailyChallenge::Deactive() {
    RemoveLoadEvents();
    ReleaseBoard(components);
    engine::Object::Destroy(gameObject());
}

} // namespace Vornic
