/*
 * Runs a classic level from loading to its win or final loss. LoadLevel resets the attempt and
 * starts the board build, OnBoardBuilt switches the simulation on, and StartLevel makes the
 * bonus-time offers before the level is announced as ready. Pulled-out ropes and the countdown
 * both lead to OnFinishLevel, which passes through a fade to Win or Lose, and a lost attempt can
 * still come back through Revive. Steps that wait for a screen, a popup or the builder hold a Ref
 * to the controller, and many also compare attempt_, so that a late answer does not touch a newer
 * level. LevelTimer, bonusTime and timeCacheLog have to change together, because the play time is
 * worked out from them.
 */
#include "board/controllers/LevelControllerLookups.h"
#include "board/controllers/LevelController.h"
#include "board/controllers/BonusTimeDisplay.h"

#include "mechanics/board_mechanics/RopeGeometry.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/building/CameraManager.h"
#include "board/controllers/FPSController.h"
#include "board/building/BackgroundChanger.h"
#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelLoadSteps.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "economy/HeartManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeStepper.h"
#include "events/EventGoldenManager.h"
#include "events/EventRaceManager.h"
#include "events/EventRaceManager2.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "meta/BattlePassManager.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "mechanics/tutorials/UITutorial.h"
#include "online/APIHub.h"
#include "online/LogEventApi.h"
#include "sdk/SdkUtil.h"
#include "sdk/LogEvent.h"
#include "sdk/SDKManager.h"
#include "sdk/TrackingController.h"
#include "shop/AbsIAPManager.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

using controllers::AsPart;
using controllers::Manager;
using controllers::Screens;

engine::Transform* NewHolder(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

// How the event log names a level's start: a retry after a loss is played again.
Myapi::LevelPassStatus StartStatus(const std::string& playType) {
    return playType == "replay" ? Myapi::LevelPassStatus::PlayRe : Myapi::LevelPassStatus::Play;
}

// How the event log names a level's end: a win, a loss, a level left for a
// retry, or a level given up for the menu.
Myapi::LevelPassStatus EndStatus(const std::string& result, const std::string& reason) {
    // The result is tested before the reason, so a win is a win whatever reason comes with it. A
    // reason other than the two settings ones, such as "out_of_time", falls through to Lose.
    if (result == "win") return Myapi::LevelPassStatus::Win;
    if (reason == "setting_retry") return Myapi::LevelPassStatus::End4Re;
    if (reason == "setting_quit") return Myapi::LevelPassStatus::EndOther;
    return Myapi::LevelPassStatus::Lose;
}

} // namespace

// ---------------------------------------------------------------------------
// Creation and the parts

void LevelController::Awake() {
    // While this flag is set the two handlers below do nothing, so a value delivered during
    // Subscribe itself is not logged as the end of a level. They also stay quiet until a level's
    // config is loaded.
    subscribing_ = true;
    settingToHome = master::Observer::GetObservable(master::ObserverName::setting_to_home)
                        .Subscribe([this](const master::ObserverValue&) {
                            if (subscribing_ || !levelConfig) return;
                            LogLevelEnd("lose", "setting_quit");
                        });
    retry = master::Observer::GetObservable(master::ObserverName::setting_retry)
                .Subscribe([this](const master::ObserverValue&) {
                    if (subscribing_ || !levelConfig) return;
                    LogLevelEnd("lose", "setting_retry");
                });
    subscribing_ = false;
    // Other modes' controllers raise the same event for their own levels.
    tokenLoadComplete_ = OnLoadLevelComplete.Subscribe([this](AbsLevelController* controller) {
        if (controller != this || !levelConfig) return;
        LogEvent::LogLevelPlay(AnalyticsLevel(), AnalyticsLevelUse(), AnalyticsLevelType(), AnalyticsPlayType(),
                               DataManager::ConsecutiveLevel(), AnalyticsMode(), AnalyticsRequireTime(), bonusTime,
                               static_cast<float>(personalizationTime));
        // Opens the SDK's record of the level, which LogLevelEnd closes again.
        OpenLevelInSdk();
    });
}

// The handlers registered in Awake and LoadLevel capture a bare this, so each has to be removed
// before the object goes away. The same holds for delayed calls such as the postponed loss.
void LevelController::OnDestroy() {
    master::Observer::GetObservable(master::ObserverName::setting_to_home).Unsubscribe(settingToHome);
    master::Observer::GetObservable(master::ObserverName::setting_retry).Unsubscribe(retry);
    OnLoadLevelComplete.Unsubscribe(tokenLoadComplete_);
    RemoveLoadEvents();
    AbsRope::OnRopePullComplete.Unsubscribe(tokenShuffeCheck_);
    CancelDelayedCalls();
}

void LevelController::Initialize() {
    InitializeBoard(handleSelect, levelGenerate, handleTimer, components);
}

// The holder is made on first use and kept for later levels, so calling this repeatedly gives the
// same transform.
engine::Transform* LevelController::ObjectHolder() {
    if (!_objectHolder) _objectHolder = NewHolder("ObjectHolder", transform());
    return _objectHolder.get();
}

engine::Transform* LevelController::PointHolder() {
    if (!_pointHolder) _pointHolder = NewHolder("PointHolder", transform());
    return _pointHolder.get();
}

// ---------------------------------------------------------------------------
// Loading a level

void LevelController::RegisterLoadEvents() {
    // The first handler checks for a win, the second restarts the wait for the booster hint, and
    // the last two pause and resume the level.
    loadEvents_.Register([this](AbsRope* rope) { CheckWin(rope); }, [this] { boosterNavTimer = 0.0f; },
                         [this] { onPauseGame(); }, [this] { onResumeGame(); });
    hasRegisterEvent = loadEvents_.registered;
}

void LevelController::RemoveLoadEvents() {
    loadEvents_.Remove();
    hasRegisterEvent = loadEvents_.registered;
}

// Prepares a fresh attempt in a fixed order: old callbacks are dropped, the level data is read,
// the clock and counters are set, the parts are set up and only then is the board built. It
// returns once the build is started; onDone is called from OnBoardBuilt.
void LevelController::LoadLevel(int level, std::function<void()> onDone) {
    RegisterLoadEvents();

    ObjectHolder();
    PointHolder();
    IsBlockAction = false;
    // Waits left over from the previous attempt go first, so that a delayed loss cannot end the
    // level being loaded now.
    StopAllCoroutines();
    CancelDelayedCalls();
    AbsRope::OnRopePullComplete.Unsubscribe(tokenShuffeCheck_);
    tokenShuffeCheck_ = engine::kNoEventToken;
    RootPosition = transform();
    // Callbacks remember the attempt they were made in. If attempt 3 is still building when
    // attempt 4 is loaded, the late end of build 3 finds a different number and is ignored.
    ++attempt_;

    levelOrder = DataLevelExtractor::GetLevelOrder(level);
    // Fills levelData and levelConfig, which the rest of this method dereferences.
    controllers::LoadBoardData(StaticTypeName(), level, levelData, levelConfig);
    DataManager::UpdateConsetiveLevel();
    engine::Log::Info("LevelController: level " + std::to_string(level) + " time limit " +
                      std::to_string(levelConfig->TimeLimit));

    // In a challenge the level in use comes from the challenge data, then from the level order,
    // and last from the plain level number. Outside a challenge the first of these is left out,
    // and the type comes from the level order, or is 0 without one.
    if (GameManager::StateLevelChallenge == 1) {
        const auto& challenge = DataLevelExtractor::DataLevelChallenge;
        GameManager::CurrentLevelUse = challenge ? challenge->LevelUse : (levelOrder ? levelOrder->LevelUse : level);
        GameManager::CurrentLevelType = 3;
    } else {
        GameManager::CurrentLevelUse = levelOrder ? levelOrder->LevelUse : level;
        GameManager::CurrentLevelType = levelOrder ? levelOrder->LevelType : 0;
    }
    GameManager::CurrentDifficultLevel = levelConfig->Difficulty;
    // Outside a challenge this replaces the difficulty just taken from the config; a challenge
    // keeps the config's value.
    if (GameManager::StateLevelChallenge != 1) GameManager::CurrentDifficultLevel = GameManager::GetDiffLevelCurrent();

    // Counts the points of all paths, not the ropes: two ropes with one path each of 5 and 7
    // points give 12.
    TotalRope = 0;
    for (const DB_Rope& rope : levelData->ropesdata())
        for (const DB_ParticleWrapper& path : rope.listparticles()) TotalRope += path.particles_size();

    engine::Transform* solverTransform = PrepareSolver(solverTemplate);
    // Stepping is on from here, but simulation stays off until OnBoardBuilt, so the ropes are not
    // simulated while the board is still being made.
    SetStateUpdateSolver(true);

    isEnded = false;
    IsStarted = false;
    timeCacheLog = 0.0f;
    boosterNavTimer = 0.0f;
    personalizationTime = 0;
    bonusTime = 0.0f;
    // Freeze time bought in an earlier attempt does not carry over.
    SlowTimer = 0.0f;

    // The config's limit is the starting value. A personal time replaces it outside challenges,
    // from the configured minimum level on, when the config has period times and the check
    // accepts. With a limit of 120 and a personal time of 150, both LevelTimer and
    // personalizationTime become 150; without one, LevelTimer stays 120 and personalizationTime 0.
    LevelTimer = static_cast<float>(levelConfig->TimeLimit);
    if (!levelConfig->PeriodTime.empty() && GameManager::StateLevelChallenge != 1 &&
        level >= ConfigManager::CF_MinLevelPersonalization()) {
        const auto table = DataLevelExtractor::GetTimeLevelPersonalize(level, levelConfig->PeriodTime);
        float personal = 0.0f;
        if (table && DataManager::Instance()->CheckPersonalizationTime(*table, true, personal)) {
            LevelTimer = personal;
            personalizationTime = static_cast<int>(personal);
        }
    }
    // A level without a usable time gets the default, since a countdown starting at 0 would be
    // lost on its first step.
    if (LevelTimer <= 0.0f) LevelTimer = kDefaultTimeLimit;

    // The answer is kept for the whole level: later steps test ingameScreen to decide whether to
    // wait for an animation or go on at once.
    ingameScreen = Screens().ShowIngameScreen();
    if (ingameScreen) Screens().AnimationFadeIn({});
    RefreshTimeDisplay();

    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Setup();

    listRopeSequence = {};

    if (ingameScreen) {
        Screens().SetupLevel(GameManager::CurrentDifficultLevel);
        Screens().SetTextLevel(level);
        Screens().SetupRollingDoorUI(levelData->mapdata());
    }

    // The configured limit and the personal time are reported separately, so the second is 0 when
    // no personal time was chosen.
    TrackingController::OnStartGame(static_cast<float>(levelConfig->TimeLimit),
                                    static_cast<float>(personalizationTime), "");

    controllers::AttachHolders(solverTransform, {ObjectHolder(), PointHolder()});
    // Holds all the seconds granted to this attempt, beginning with the time chosen above.
    // GetPlayTime subtracts the remaining seconds from it, so whatever adds to LevelTimer has to
    // add to this as well.
    timeCacheLog = LevelTimer;

    // Stored before the build is started, so that OnBoardBuilt finds it however early the build
    // ends.
    onDone_ = std::move(onDone);
    const int attempt = attempt_;
    engine::Ref<LevelController> self(this);
    auto built = [self, attempt] {
        if (self && self->attempt_ == attempt) self->OnBoardBuilt();
    };
    controllers::GenerateBoard(StaticTypeName(), levelGenerate.get(), *levelData, built);
    CameraManager::Instance()->SetPositionDefault();
    if (backgroundChanger) backgroundChanger->ChangeBackGround();
    // Tells listeners that loading has begun its build; the ropes may not exist yet. Code that
    // needs the finished board belongs behind onDone or OnLoadLevelComplete.
    OnLoadLevel.Raise();
}

void LevelController::OnBoardBuilt() {
    // The builder makes the ropes over several frames: they are all there now.
    total_items = static_cast<int>(listRope.size());
    // From now on CanHandleSelect can allow knots to be picked, because it requires a simulating
    // solver.
    if (ropeSolver) ropeSolver->set_simulate(true);
    if (ingameScreen) Screens().SetActiveHammer(IsLockedKnotExist());
    // The callback is moved out and the member emptied before the call, so it runs once, and a
    // callback that loads another level can store its own without having it wiped afterwards.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
    if (_rollingDoorMechanicManager && levelData)
        _rollingDoorMechanicManager->SetupData(&levelData->mapdata(), this);
    const bool disable = IsHaveMechanicKnotErrorShuffe();
    if (disable) {
        // The old token is dropped first, so a pull is not handled twice. The subscription is
        // needed only while the flip board is blocked, since pulling out the blocking rope may
        // free it.
        AbsRope::OnRopePullComplete.Unsubscribe(tokenShuffeCheck_);
        tokenShuffeCheck_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* rope) { CheckShuffeAfterPull(rope); });
    }
    Screens().SetStatusBoosterShuffe(disable);
}

bool LevelController::IsHaveMechanicKnotErrorShuffe() const {
    // A rolling door in motion blocks the flip board, and so does a shaped
    // knot whose shape cannot be flipped, while its rope is on the board.
    if (ingameScreen && Screens().isRolling()) return true;
    for (const auto& ref : listRope) {
        // The cast gives null for an empty entry and for a rope without a shape, so both are
        // passed over.
        const auto* geometry = dynamic_cast<const RopeGeometry*>(ref.get());
        if (geometry && geometry->IsActive() && geometry->BlocksFlipBoard()) return true;
    }
    return false;
}

// Works the answer out afresh over the whole board after each pull instead of looking at the
// pulled rope, because another shaped rope or a moving door may still block the flip.
void LevelController::CheckShuffeAfterPull(AbsRope*) {
    Screens().SetStatusBoosterShuffe(IsHaveMechanicKnotErrorShuffe());
}

// ---------------------------------------------------------------------------
// Starting a level

void LevelController::RaiseLoadLevelComplete() { OnLoadLevelComplete.Raise(this); }

// Shows the difficulty banner, then makes at most one kind of offer: the bonus-time tutorial, the
// streak bonus, or the plain bonus-time popup. Each branch leads to RaiseLoadLevelComplete, either
// directly or through the callback of its offer.
void LevelController::StartLevel() {
    engine::Ref<LevelController> self(this);
    const int attempt = attempt_;
    auto offers = [self, attempt] {
        if (!self || self->attempt_ != attempt) return;
        LevelController* c = self.get();
        const int difficulty = c->levelConfig ? c->levelConfig->Difficulty : 0;
        auto raise = [self] {
            if (self) self->RaiseLoadLevelComplete();
        };
        const std::optional<std::pair<int, int>> streak = Screens().GetStreakBonus();
        // The tutorials come before the streak and popup branches, so a player in one of them does
        // not get a second offer on top.
        if (GameManager::CurrentTutorial == kTutorialFreeBonusTime || GameManager::CurrentTutorial == kTutorialBuyBonusTime) {
            UIManager* ui = UIManager::Instance();
            ::UITutorial* tutorial = ui ? ui->UITutorial.get() : nullptr;
            if (!tutorial) {
                engine::Log::Error("LevelController: no tutorial overlay for the bonus-time tutorial");
                c->RaiseLoadLevelComplete();
                return;
            }
            if (GameManager::CurrentTutorial == kTutorialFreeBonusTime) {
                tutorial->Tutorial6([self, raise](int x) {
                    // The seconds are added before the level is announced as ready, because the
                    // handler set up in Awake logs bonusTime at that moment.
                    if (self) self->BonusTime(x, false);
                    raise();
                });
                return;
            }
            // The fallbacks -1 and 0 do not reach BonusTimeStreak, which is called only when
            // isStreak is true.
            const int stage = streak ? streak->first : -1;
            const int seconds = streak ? streak->second : 0;
            const bool isStreak = streak.has_value();
            // Unlike the free tutorial, this one does not hold the level back: it is announced as
            // ready right after the call, and seconds bought later are added when the answer
            // comes.
            tutorial->Tutorial7([self, isStreak, seconds, stage](int x) {
                if (!self) return;
                if (isStreak)
                    self->BonusTimeStreak(x, false, static_cast<float>(seconds), stage, {});
                else
                    self->BonusTime(x, false);
            });
            c->RaiseLoadLevelComplete();
            return;
        }
        if (streak) {
            const int stage = streak->first;
            const int seconds = streak->second;
            auto bought = [self, seconds, stage, raise](int x) {
                if (self) self->BonusTimeStreak(x, false, static_cast<float>(seconds), stage, raise);
            };
            // The difficulty is checked first, so the popup opens only where it is allowed. When
            // it returns false its callback is not called, and the line below has to carry the
            // level on.
            const bool offered = ConfigManager::IsActivePopupBonusTimeDiff(difficulty) &&
                                 Screens().ShowBonusTimeStreakPopup(DataManager::Level(), bought);
            // Without a popup the streak's own seconds are granted directly: stage 2 with 10
            // seconds adds 10 and passes 2 on to the animation.
            if (!offered) c->BonusTimeStreak(seconds, false, static_cast<float>(seconds), stage, raise);
            return;
        }
        // An opened popup takes over the announcement, so the method must leave here, or the level
        // would be announced twice. A popup closed without a purchase reports 0, which BonusTime
        // ignores before the level is announced.
        if (ConfigManager::IsLevelActiveBonusTime() && ConfigManager::IsActivePopupBonusTimeDiff(difficulty) &&
            Screens().ShowBonusTimePopup(DataManager::Level(), [self](int x) {
                if (!self) return;
                self->BonusTime(x, false);
                self->RaiseLoadLevelComplete();
            }))
            return;
        c->RaiseLoadLevelComplete();
    };
    if (ingameScreen)
        Screens().SetDifficulty(GameManager::CurrentDifficultLevel, offers);
    else
        offers();
}

// Makes no offers and takes the banner's difficulty straight from the level config.
void LevelController::StartLevelFirst() {
    engine::Ref<LevelController> self(this);
    auto raise = [self] {
        if (self) self->RaiseLoadLevelComplete();
    };
    const int difficulty = levelConfig ? levelConfig->Difficulty : 0;
    if (ingameScreen)
        Screens().SetDifficulty(difficulty, raise);
    else
        raise();
}

// ---------------------------------------------------------------------------
// Every frame

void LevelController::Update() {
    // A level that is paused, not yet started or ended stops here, so freeze seconds and the hint
    // wait stand still too.
    if (!FrameRuns(isEnded)) return;
    const float dt = engine::Time::deltaTime();
    StepSlowTimer(dt);
    boosterNavTimer += dt;
    // The wait starts again from 0 after each hint, so the hint repeats while the level runs.
    if (boosterNavTimer >= kBoosterNavInterval) {
        boosterNavTimer = 0.0f;
        StepBoosterHint();
    }
}

void LevelController::StepBoosterHint() {
    if (!ingameScreen) return;
    DataManager* data = DataManager::Instance();
    bool earlierLit = false;
    // The loop takes the booster types as consecutive numbers and uses each as the item id, so a
    // type added outside this range gets no hint.
    for (int id = static_cast<int>(EBoosterType::Scissor); id <= static_cast<int>(EBoosterType::Hammer); ++id) {
        if (data->GetItemData(ItemType::Booster, id).quantity < 1) continue;
        const auto type = static_cast<EBoosterType>(id);
        if (earlierLit) Screens().HighlightBooster(type, false);
        // Freezing time is suggested only when the countdown is down to kFreezeHintMaxTime or
        // less.
        if (type == EBoosterType::FreezeTime && LevelTimer > kFreezeHintMaxTime) continue;
        Screens().HighlightBooster(type, true);
        earlierLit = true;
    }
}

void LevelController::UpdateTimer() {
    AbsLevelController::UpdateTimer();
    if (LevelTimer <= 0.0f) {
        // A step can overshoot, for example from 0.01 to -0.006. Resetting to 0 before the finish
        // keeps the logged play time from exceeding the seconds granted.
        LevelTimer = 0.0f;
        OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    }
    // After the finish so the frame that runs out shows 0, not a time below it.
    RefreshTimeDisplay();
}

void LevelController::RefreshTimeDisplay() {
    if (!ingameScreen) return;
    // After the end the display stays at 0 with the clock stopped and the freeze look on, whatever
    // LevelTimer still holds.
    if (isEnded)
        Screens().UpdateLevelTime(0.0f, false, true);
    else
        Screens().UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
}

void LevelController::SetTimer(int time) {
    LevelTimer = static_cast<float>(time);
    RefreshTimeDisplay();
}

bool LevelController::CanHandleSelect() {
    // Picking needs the in-level screen and a simulating solver, which rules out the time while
    // the board is being built. A running booster blocks it through IsBlockAction or through the
    // tool check below.
    if (!ingameScreen || !ropeSolver || !ropeSolver->simulate() || IsBlockAction) return false;
    return !Screens().IsUsingScissorOrHammer();
}

void LevelController::DecreaseMoveCount() { OnKnotMoved.Raise(); }

// ---------------------------------------------------------------------------
// The end of an attempt

void LevelController::CheckWin(AbsRope*) {
    // One rope still on the board is enough to play on. Empty entries are skipped, so an empty
    // list counts as a won board.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "win", 0.0f, ELoseBy::TIME);
}

// Ends the attempt and starts the way to Win or Lose. The first cause counts: if the last rope
// leaves the board just before the time runs out, the later loss finds isEnded set and is dropped.
// A revive clears the flag, after which the attempt can end again.
void LevelController::OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) {
    if (isEnded) return;
    if (UIManager* ui = engine::FindObjectOfType<UIManager>())
        if (::UITutorial* tutorial = ui->UITutorial.get()) tutorial->DeActiveHandel();
    AbsRope::OnRopePullComplete.Unsubscribe(tokenShuffeCheck_);
    tokenShuffeCheck_ = engine::kNoEventToken;
    // Clears what is still waiting before the solver is told to stop below, because that stop is
    // itself postponed and has to survive this cleanup.
    StopAllCoroutines();
    CancelDelayedCalls();
    AudioManager::Instance()->StopMusic();
    isEnded = true;
    SetStateUpdateSolver(false);

    engine::Ref<LevelController> self(this);
    const int attempt = attempt_;
    // Runs when the fade-out has finished, possibly much later, so it checks that the same attempt
    // is still the current one.
    auto next = [self, attempt, isWin, loseBy, timeDelay, typeLose] {
        if (self && self->attempt_ == attempt) self->ContinueFinish(isWin, loseBy, timeDelay, typeLose);
    };
    if (ingameScreen)
        Screens().AnimationFadeOut(next);
    else
        next();
}

void LevelController::ContinueFinish(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) {
    if (isWin) {
        Win(loseBy);
        return;
    }
    // The delay applies to losses alone; a win has already gone on above.
    if (timeDelay > 0.0f) {
        const int attempt = attempt_;
        // The call belongs to this controller and is cancelled in OnDestroy, which is why it can
        // hold a bare this. The attempt check covers a level loaded in the meantime.
        Delay(timeDelay, [this, attempt, loseBy, typeLose] {
            if (attempt_ == attempt) Lose(loseBy, typeLose);
        });
        return;
    }
    Lose(loseBy, typeLose);
}

// Books the win, rewards it and then opens the popup sequence. The finish event has to be raised
// before IncreaseLevel, because it passes DataManager::Level() as the level that was won.
void LevelController::Win(const std::string& loseBy) {
    DataManager* data = DataManager::Instance();
    DataManager::UpdateStreakLevel(true);
    LogLevelEnd("win", "");
    GameEvent::OnFinishLevel.Raise(DataManager::Level(), true, 0, EGameMode::Classic);
    OnWinLevelDifficult.Raise(GameManager::CurrentDifficultLevel);
    GameManager::IsInGame = false;
    IsStarted = false;
    if (HeartManager::IsActiveHeart() && GameManager::CacheAddHeart) data->AddHeart(1, "win_level", false, 0, false, "win_level");
    // A manager that is not there comes back as null, and its progress step is then simply left
    // out, as with the races below.
    if (auto* battlePass = Manager<BattlePassManager>())
        battlePass->AddProgress(static_cast<std::int16_t>(GameManager::CurrentPointBattlePass));
    DataManager::IncreaseLevel();
    if (EventGoldenManager* golden = EventGoldenManager::Current()) golden->AddQueue(1);
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Complete));
    FPSController::Instance()->EndTracking();
    // The conversion turns a negative stage into a very large index, so the one size check below
    // catches both ends and gives a play time of 0.
    const auto stage = static_cast<std::size_t>(TrackingController::CurrentStageLevel());
    const float played =
        stage < TrackingController::durationsPlays.size() ? static_cast<float>(TrackingController::durationsPlays[stage]) : 0.0f;
    if (levelConfig) {
        data->TrackingLevelChallenge(*levelConfig, played);
        data->TrackingLevelPoint(played, *levelConfig);
    }
    if (auto* race = Manager<EventRaceManager>()) race->UpdateEventOnCompleteLevel();
    if (auto* race = Manager<EventRaceManager2>()) race->UpdateEventOnCompleteLevel();
    APIHub::PostUpdatePlayer();
    Screens().LoadLevelRemote(false);
    TrackingController::OnEndGame(true, loseBy);
    Screens().ShowPopupOnWinGame();
    if (GameManager::CurrentLevel == 1 && GameManager::CurrentMode == EGameMode::Classic)
        if (auto* packs = Manager<AbsIAPManager>()) packs->ActivePack();
}

// Does not settle the loss yet. The game is paused and the revive popup asks first; the streak,
// the logs and the finish event wait for OnReviveResult.
void LevelController::Lose(const std::string& loseBy, ELoseBy typeLose) {
    OnLoseLevel.Raise();
    GameManager::Instance()->Pause();
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Lose));
    engine::Ref<LevelController> self(this);
    const int attempt = attempt_;
    auto result = [self, attempt, loseBy, typeLose](bool revived, float seconds) {
        if (self && self->attempt_ == attempt) self->OnReviveResult(revived, seconds, loseBy, typeLose);
    };
    Screens().ShowRevivePopup(typeLose, result);
}

// Either puts the same attempt back into play or makes the loss final. A final loss breaks the
// streak, logs the end and then replays the level or returns to the menu, depending on the hearts
// left.
void LevelController::OnReviveResult(bool revived, float seconds, const std::string& loseBy, ELoseBy typeLose) {
    if (revived) {
        // Grass that ended the attempt is removed before play goes on; the other causes need no
        // such step here.
        if (typeLose == ELoseBy::GRASS) GrassPinManager::Instance()->ClearAllGrass();
        engine::Ref<LevelController> self(this);
        auto goOn = [self, seconds] {
            if (!self) return;
            GameManager::Instance()->Resume();
            // Has to come before Revive, which may finish the level as a win; OnFinishLevel would
            // ignore that while isEnded is still set.
            self->isEnded = false;
            self->Revive(seconds);
            LogEvent::LogLevelSecondChance(self->AnalyticsLevel(), self->AnalyticsLevelUse(),
                                           self->AnalyticsLevelType(), "revive", seconds);
        };
        if (ingameScreen)
            Screens().AnimationFadeIn(goOn);
        else
            goOn();
        return;
    }

    DataManager::UpdateStreakLevel(false);
    LogLevelEnd("lose", loseBy);
    DataManager::LevelFirstTry(DataManager::Level());
    GameEvent::OnFinishLevel.Raise(DataManager::Level(), false, 0, EGameMode::Classic);
    Screens().OnLose();
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(false, loseBy);
    const std::int64_t now = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    // Both sides are times in milliseconds. A replay needs unlimited hearts that are still running
    // or at least one heart left; with an expired time and 0 hearts the player goes to the menu
    // and gets the heart offer.
    if (HeartManager::InfinityEndTime() >= now || DataManager::Heart() >= 1) {
        Screens().Play("replay");
        return;
    }
    // Captures nothing of the controller, so it can run in the menu after the board is gone.
    auto showOffer = [] {
        if (auto* packs = Manager<AbsIAPManager>()) packs->ShowPopupPromo(master::PackType::HeartOffers, "back_to_home", false);
    };
    Screens().BackToMenu(showOffer);
}

void LevelController::Revive(float timeBonus) {
    // Time is raised to the bonus, not added to what is left. At 0 seconds a bonus of 30 gives 31,
    // and timeCacheLog grows by 31 too, so the play time stays as it was. With 40 seconds left the
    // same bonus changes nothing.
    if (timeBonus > LevelTimer) {
        LevelTimer = timeBonus + 1.0f;
        bonusTime += timeBonus;
        timeCacheLog += timeBonus + 1.0f;
        engine::Ref<LevelController> self(this);
        // The extra second is taken off for the display, so a bonus of 30 reads as 30 and not 31.
        auto shown = [self] {
            if (self && self->ingameScreen)
                Screens().UpdateLevelTime(self->LevelTimer - 1.0f, self->IsStarted, self->SlowTimer > 0.0f);
        };
        if (ingameScreen)
            Screens().AnimBonusTime(kBonusAnimSeconds, static_cast<int>(timeBonus), false, 0.0f, -1, shown);
        else
            shown();
        TrackingController::SetBonusTime(static_cast<int>(timeBonus));
    }
    // The music stopped when the attempt ended; every revive brings it back.
    AudioManager::Instance()->PlayMusicInGame();
    ReviveTime.Raise(timeBonus);
    // A rope pulled out after the loss could not win the level, since OnFinishLevel ignores calls
    // while isEnded is set. If the board has become empty that way, the win is given here.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    OnFinishLevel(true, "win", 0.0f, ELoseBy::TIME);
}

// ---------------------------------------------------------------------------
// Bonus time

void LevelController::BonusTime(int x, bool isShowNoti) {
    if (x <= 0) return;
    // All three sums grow by the same amount, which leaves the play time alone: with 120 granted
    // and 100 left, 15 more seconds give 135 and 115, and the difference is still 20.
    bonusTime += static_cast<float>(x);
    LevelTimer += static_cast<float>(x);
    timeCacheLog += static_cast<float>(x);
    TrackingController::SetBonusTime(x);
    ShowBonusTime(this, x, isShowNoti);
}

// Adds the seconds like BonusTime, but plays the streak animation and reports through onCompleted.
// StartLevel uses that report to announce the level, so it has to come even when no seconds are
// added.
void LevelController::BonusTimeStreak(int x, bool isShowNoti, float timeStreak, int streakIndex,
                                      std::function<void()> onCompleted) {
    auto complete = [onCompleted] {
        if (onCompleted) onCompleted();
    };
    // Nothing is added or animated, yet the completion still follows after the usual wait, so a
    // popup closed without a purchase does not hold up the level.
    if (x < 1) {
        Delay(kStreakCompleteDelay, complete);
        return;
    }
    bonusTime += static_cast<float>(x);
    LevelTimer += static_cast<float>(x);
    timeCacheLog += static_cast<float>(x);
    TrackingController::SetBonusTime(x);
    engine::Ref<LevelController> self(this);
    // The step to run after the animation is passed in, because the two branches below differ in
    // what waits for it. Without a screen the display is refreshed and that step runs at once.
    auto animate = [self, x, timeStreak, streakIndex](std::function<void()> after) {
        if (!self) return;
        if (self->ingameScreen) {
            Screens().AnimBonusTime(kBonusAnimSeconds, x, true, timeStreak, streakIndex, [self, after] {
                if (!self) return;
                self->RefreshTimeDisplay();
                if (after) after();
            });
        } else {
            self->RefreshTimeDisplay();
            if (after) after();
        }
    };
    // The extra wait is a delayed call of the controller, so it is dropped when the attempt ends
    // or another level is loaded.
    auto completeLater = [self, complete] {
        if (self) self->Delay(kStreakCompleteDelay, complete);
    };
    if (isShowNoti && ingameScreen) {
        // After the notice the completion follows without waiting for the animation.
        Screens().ShowNotiBonusTime(x, [animate, completeLater] {
            // The empty function means that nothing follows this animation; the completion is
            // started separately on the next line.
            animate({});
            completeLater();
        });
    } else {
        animate(completeLater);
    }
}

// ---------------------------------------------------------------------------
// Pause, stepping, clearing

void LevelController::onPauseGame() {
    // Clearing this makes Update stop at its first check, so the level's frame work rests during
    // the pause.
    IsStarted = false;
    SetStateUpdateSolver(false);
}

void LevelController::onResumeGame() {
    IsStarted = true;
    SetStateUpdateSolver(true);
}

// Switching on works at once, while switching off waits kSolverStopDelay seconds. The pending
// switch-off is kept in tw1, so a resume inside that time replaces it and the ropes go on moving.
void LevelController::SetStateUpdateSolver(bool enabled) { SwitchSolverStepping(enabled, kSolverStopDelay, tw1); }

// Passes the member itself and not ObjectHolder(), so clearing does not create a holder when there
// is none yet.
void LevelController::Clear() { ClearBoard(components, _objectHolder.get()); }

void LevelController::Deactive() {
    // The listeners go before the board is cleared. CheckWin takes an empty rope list as a win, so
    // a rope event raised during the clearing must not reach it.
    RemoveLoadEvents();
    AbsRope::OnRopePullComplete.Unsubscribe(tokenShuffeCheck_);
    tokenShuffeCheck_ = engine::kNoEventToken;
    ReleaseBoard(components);
}

// ---------------------------------------------------------------------------
// Queries and analytics

bool LevelController::IsLockedKnotExist() const { return GetLockedKnotExist() != nullptr; }

// Seconds granted minus seconds left: 120 granted and 45 left give 75. Frozen time is not counted,
// since the countdown stands still meanwhile.
float LevelController::GetPlayTime() const {
    const float played = timeCacheLog - LevelTimer;
    engine::Log::Info("LevelController: play time " + std::to_string(played));
    return played;
}

// Joins the rope numbers in pull order, so 3, 0 and 5 become "3, 0, 5"; without any pull the text
// is empty.
std::string LevelController::GetRopeSequence() const {
    std::string text;
    for (int index : listRopeSequence) {
        if (!text.empty()) text += ", ";
        text += std::to_string(index);
    }
    return text;
}

int LevelController::AnalyticsLevel() const { return GameManager::CurrentLevel; }
int LevelController::AnalyticsLevelUse() const { return GameManager::CurrentLevelUse; }
int LevelController::AnalyticsLevelType() const { return GameManager::CurrentLevelType; }
std::string LevelController::AnalyticsPlayType() const { return GameManager::StatePlay; }
std::string LevelController::AnalyticsMode() const { return std::string(engine::EnumToString(GameManager::CurrentMode)); }
// Gives the config's own limit, even when a personal or default time was used for the countdown.
float LevelController::AnalyticsRequireTime() const {
    return levelConfig ? static_cast<float>(levelConfig->TimeLimit) : 0.0f;
}

// Writes the end to the event log and closes the SDK's record. A win has no reason, so its result
// "win" is passed on as the place where the level ended.
void LevelController::LogLevelEnd(const std::string& result, const std::string& reason) {
    LogEvent::LogLevelEnd(AnalyticsLevel(), AnalyticsLevelUse(), AnalyticsLevelType(), GetPlayTime(),
                          AnalyticsPlayType(), DataManager::ConsecutiveLevel(), AnalyticsMode(), result, reason,
                          AnalyticsRequireTime(), bonusTime, static_cast<float>(personalizationTime),
                          GetRopeSequence());
    CloseLevelInSdk(EndStatus(result, reason), reason.empty() ? result : reason);
}

void LevelController::OpenLevelInSdk() {
    zentrik::sdk::SDKManager* sdk = zentrik::sdk::SDKManager::Instance.get();
    // Without an SDK the open flag stays false, and CloseLevelInSdk then has nothing to do.
    if (!sdk) return;
    sdk->onPlayGame(AnalyticsLevel(), static_cast<int>(StartStatus(AnalyticsPlayType())), AnalyticsPlayType(),
                    AnalyticsMode(), GameManager::CurrentDifficultLevel);
    levelOpenInSdk_ = true;
}

void LevelController::CloseLevelInSdk(Myapi::LevelPassStatus status, const std::string& where) {
    if (!levelOpenInSdk_) return;
    // Cleared before the report, so each opened level is closed once, even if a second end is
    // logged for it.
    levelOpenInSdk_ = false;
    if (zentrik::sdk::SDKManager* sdk = zentrik::sdk::SDKManager::Instance.get())
        sdk->onEndGame(static_cast<int>(status), where);
}

// Adds how many ropes the level had and how many items are cleared, but leaves the SDK's record
// open; closing that belongs to LogLevelEnd.
void LevelController::LogLevelExit(const std::string& play_type) {
    LogEvent::LogLevelExit(AnalyticsLevel(), play_type, DataManager::ConsecutiveLevel(), DataManager::ConsecutiveLose(),
                           DataManager::ConsecutiveExit(), GetPlayTime(), total_items, clear_items(),
                           GetRopeSequence());
}

} // namespace Vornic
