/*
 * Plays a level as a series of boards, one after another, with a single rope solver for all of
 * them. Initialize gathers the parts, LoadLevel resets the attempt and LoadStage builds the board
 * that GameManager::CurrentStageLevel points at. A completed rope pull leads to CheckWin, which
 * goes on to NextStage or FinishLevel; UpdateTimer ends an attempt by time and may lead to Revive.
 * isEndState shuts out further wins and losses while either outcome is handled, and attempt_ lets
 * late callbacks notice that LoadLevel has run again. Initialize must come before LoadLevel,
 * because Setup reaches only the parts it collected.
 */
#include "board/controllers/LevelControllerLookups.h"
#include "board/controllers/LevelStageController.h"
#include "board/controllers/BonusTimeDisplay.h"

#include <glm/gtc/quaternion.hpp>

#include "board/building/BackgroundChanger.h"
#include "board/building/CameraManager.h"
#include "board/building/LevelLimits.h"
#include "board/building/PoolManager.h"
#include "board/building/PoolPinPoint.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/ILevelControllerComponent.h"
#include "board/controllers/ILevelScreens.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/DOTween.h"
#include "events/EventRaceManager.h"
#include "events/EventRaceManager2.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelStageTable.h"
#include "meta/BattlePassManager.h"
#include "sdk/TrackingController.h"

namespace Vornic {

namespace {

using controllers::AsPart;
using controllers::kIdentity;
using controllers::Manager;
using controllers::Screens;

constexpr const char* kLogPrefix = "LevelStageController: ";

engine::Transform* NewChild(const std::string& name, engine::Transform* parent) {
    engine::Transform* child = engine::GameObject::Create(name, parent)->transform();
    child->set_localPosition(glm::vec3(0.0f));
    child->set_localRotation(kIdentity);
    return child;
}

// A level without a stage row: one board of its own file and time.
DB_LevelStageConfig SingleBoard(int level) {
    DB_LevelStageConfig row;
    row.Level = level;
    const std::optional<DB_LevelOrder> order = DataLevelExtractor::GetLevelOrder(level);
    // With an order row the level borrows that row's file: level 12 with LevelUse 40 plays file
    // 40. Without one the level number itself is the file and the type is 0.
    row.LevelUse = {order ? order->LevelUse : level};
    row.LevelType = {order ? order->LevelType : 0};
    row.Personalize = {0};
    const std::optional<DB_LevelConfig> config = DataLevelExtractor::GetConfigLevel(level);
    // Looked up by level, not by the file used. A missing row gives 0, which under time rule 0
    // LoadStage turns into kDefaultTimeLimit.
    row.TimeTotal = config ? config->TimeLimit : 0;
    row.Difficulty = config ? config->Difficulty : 0;
    return row;
}

} // namespace

// ---------------------------------------------------------------------------
// Creation and the parts

void LevelStageController::OnDestroy() {
    // The subscriptions and NextStage's delayed call hold a bare this, so both must be gone before
    // the object is.
    RemoveEvents();
    CancelDelayedCalls();
}

void LevelStageController::RegisterEvents() {
    // Initialize and LoadLevel both come here. Without the flag a second pass would overwrite the
    // tokens, and the first subscriptions could no longer be removed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    tokenCheckWin_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* rope) { CheckWin(rope); });
    tokenPause_ = GameManager::OnPause.Subscribe([this] { SetSolverStepping(false); });
    tokenResume_ = GameManager::OnResume.Subscribe([this] { SetSolverStepping(true); });
}

void LevelStageController::RemoveEvents() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    AbsRope::OnRopePullComplete.Unsubscribe(tokenCheckWin_);
    GameManager::OnPause.Unsubscribe(tokenPause_);
    GameManager::OnResume.Unsubscribe(tokenResume_);
    tokenCheckWin_ = tokenPause_ = tokenResume_ = engine::kNoEventToken;
}

void LevelStageController::Initialize() {
    listRope = {};
    ListSelectPinPoint.clear();
    currentKnot = {};
    RegisterEvents();
    if (backgroundChanger) backgroundChanger->ChangeBackGround();

    // A fresh solver for every play; the one of an earlier play goes.
    if (ropeSolver) engine::Object::Destroy(ropeSolver->gameObject());
    GameManager::CurrentSolverIndex = 0;
    ropeSolver = NewSolver(solverTemplate, transform());
    ropeSolver->transform()->set_localPosition(glm::vec3(0.0f));
    ropeSolver->transform()->set_localRotation(kIdentity);
    // Held still while there is no board; LoadLevel and NextStage switch it on in their callbacks
    // once the ropes are built.
    ropeSolver->set_simulate(false);

    ingameScreen = Screens().ShowIngameScreen();

    engine::GameObject* self = gameObject();
    if (!handleSelect) handleSelect = self->GetComponentInChildren<AbsLevelHandleSelect>(true);
    if (!levelGenerate) levelGenerate = self->GetComponentInChildren<AbsLevelGenerate>(true);
    if (!handleFreeRope) handleFreeRope = self->GetComponentInChildren<AbsLevelHandleFreeRope>(true);
    if (!handleShuffle) handleShuffle = self->GetComponentInChildren<AbsLevelHandleShuffle>(true);
    if (!handleTimer) handleTimer = self->GetComponentInChildren<AbsLevelHandleTimer>(true);
    components.clear();
    const std::pair<engine::Component*, const char*> parts[] = {
        {handleSelect.get(), "touch input"},          {levelGenerate.get(), "board builder"},
        {handleFreeRope.get(), "free-rope detector"}, {handleShuffle.get(), "shuffle part"},
        {handleTimer.get(), "timer part"},
    };
    // This order is also the order in which Initialized, Setup, Clear and Dispose reach the parts.
    // A missing part costs a warning and is left out, so the level goes on without it.
    for (const auto& [part, what] : parts) {
        if (!part) {
            engine::Log::Warning(std::string(kLogPrefix) + "no " + what + " found");
            continue;
        }
        components.emplace_back(part);
    }
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Initialized(this);
}

// ---------------------------------------------------------------------------
// Loading the level and its boards

void LevelStageController::LoadLevel(int level, std::function<void()> onDone) {
    RegisterEvents();
    CancelDelayedCalls();
    // Cancelling stops the delayed calls, but a builder or revive popup of the earlier attempt can
    // still answer. Their callbacks hold the old number and drop out when it differs.
    ++attempt_;
    if (!ropeSolver) {
        ropeSolver = NewSolver(solverTemplate, transform());
        ropeSolver->set_simulate(false);
    }
    ropeSolver->gameObject()->SetActive(true);

    levelStageConfig = LevelStageTable::Find(level);
    if (!levelStageConfig) {
        engine::Log::Info(std::string(kLogPrefix) + "level " + std::to_string(level) +
                          " has no stage row; it is played as one board");
        levelStageConfig = SingleBoard(level);
    }
    DataLevelExtractor::GetDataLevelStage(levelStageConfig->LevelUse, levelStageConfig->LevelType, levelConfig);
    StageMax = static_cast<int>(levelStageConfig->GetStageCount());
    levelData.assign(static_cast<std::size_t>(StageMax), nullptr);
    GameManager::CurrentStageLevel = 0;
    SlowTimer = 0.0f;
    bonusTime = 0.0f;
    isEndState = false;
    IsBlockAction = false;
    IsStarted = false;
    LevelTimer = 0.0f;
    previousPoints_.clear();
    if (ingameScreen) {
        Screens().SetupLevel(levelStageConfig->Difficulty);
        Screens().SetTextLevel(level);
    }
    engine::Log::Info(std::string(kLogPrefix) + "level " + std::to_string(level) + " of " +
                      std::to_string(StageMax) + " boards, time rule " +
                      std::to_string(GameManager::PersonalizeLevelStageType));

    engine::Ref<LevelStageController> self(this);
    LoadStage([self, onDone = std::move(onDone)] {
        if (!self) return;
        if (self->ropeSolver) self->ropeSolver->set_simulate(true);
        if (onDone) onDone();
    });
}

// Gives one board's seconds: the personal time when the row has a PeriodTime, its table is found
// and the check accepts it, otherwise the row's TimeLimit. A stage out of range or without a row
// gives 0, which adds nothing to the sum of time rule 1.
float LevelStageController::StageTime(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(levelConfig.size()) || !levelConfig[static_cast<std::size_t>(stage)])
        return 0.0f;
    const DB_LevelConfig& row = *levelConfig[static_cast<std::size_t>(stage)];
    if (!row.PeriodTime.empty()) {
        const auto table = DataLevelExtractor::GetTimeLevelPersonalize(GameManager::CurrentLevel, row.PeriodTime);
        float personal = 0.0f;
        if (table && DataManager::Instance()->CheckPersonalizationTime(*table, false, personal)) return personal;
    }
    return static_cast<float>(row.TimeLimit);
}

// Builds the board at CurrentStageLevel and calls onBuilt once the builder reports back, which may
// be after this returns. The index must be below StageMax, and LevelUse and LevelType need an
// entry for it.
void LevelStageController::LoadStage(std::function<void()> onBuilt) {
    const int stage = GameManager::CurrentStageLevel;
    const auto slot = static_cast<std::size_t>(stage);
    if (ropeSolver) ropeSolver->set_simulate(false);
    IsStarted = false;

    // The old holder lives on until NextStage's callback destroys it, so whatever still hangs
    // under it outlasts the build of the new board.
    prevStateHolder = currentStateHolder;
    engine::Transform* holder = NewChild("StateHolder_" + std::to_string(stage), transform());
    currentStateHolder = holder->gameObject();
    _objectHolder = NewChild("ObjectHolder", holder);
    _pointHolder = NewChild("PointHolder", holder);
    RootPosition = _objectHolder;
    if (ropeSolver) {
        // Moves the solver out of the old holder, which would otherwise take it along when it is
        // destroyed.
        ropeSolver->transform()->SetParent(holder, false);
        ropeSolver->transform()->set_localPosition(glm::vec3(0.0f));
    }

    // Every time rule plays the board's own file; the rule picks only the time.
    const int levelUse = levelStageConfig->LevelUse[slot];
    const int levelType = levelStageConfig->LevelType[slot];
    std::shared_ptr<DB_Level> data = DataLevelExtractor::LoadDataLevel(levelUse, levelType);
    if (!data) {
        engine::Log::Error(std::string(kLogPrefix) + "board " + std::to_string(stage) + " (file " +
                           std::to_string(levelUse) + ") does not load; an empty board is played");
        data = std::make_shared<DB_Level>();
    } else if (const std::optional<std::string> refusal = LevelLimits::Apply(*data)) {
        engine::Log::Error(std::string(kLogPrefix) + "board " + std::to_string(stage) + " is refused (" + *refusal +
                           "); an empty board is played");
        data = std::make_shared<DB_Level>();
    }
    // levelData shares ownership, so the board passed by reference to GenerateLevel outlives this
    // method even if the builder is still at work.
    levelData[slot] = data;
    GameManager::CurrentLevelUse = levelUse;
    GameManager::CurrentLevelType = levelType;

    // Rule 0 gives the whole level TimeTotal and rule 1 the sum of its boards, both set at board 0
    // only: boards of 60, 45 and 30 seconds start at 135, and whatever is left goes on into the
    // next board. Any other rule sets the time afresh for each board.
    switch (GameManager::PersonalizeLevelStageType) {
    case 0:
        if (stage == 0) LevelTimer = static_cast<float>(levelStageConfig->TimeTotal);
        break;
    case 1:
        if (stage == 0) {
            LevelTimer = 0.0f;
            for (int i = 0; i < StageMax; ++i) LevelTimer += StageTime(i);
        }
        break;
    default: LevelTimer = StageTime(stage); break;
    }
    if (stage == 0 && LevelTimer <= 0.0f) LevelTimer = kDefaultTimeLimit;

    RefreshTimeDisplay();
    // Counts rope particles over all paths, not ropes: two ropes with one path each, of 10 and 12
    // particles, give 22.
    TotalRope = 0;
    for (const DB_Rope& rope : data->ropesdata())
        for (const DB_ParticleWrapper& path : rope.listparticles()) TotalRope += path.particles_size();
    // Setup runs with the new holders, board data and time already in place, and before the
    // builder starts.
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Setup();
    const int required = slot < levelConfig.size() && levelConfig[slot] ? levelConfig[slot]->TimeLimit : 0;
    TrackingController::SetRequireStageLevel(required, static_cast<int>(StageTime(stage)), TotalRope, 0);

    const int attempt = attempt_;
    engine::Ref<LevelStageController> self(this);
    auto built = [self, attempt, onBuilt = std::move(onBuilt)] {
        // A build finished for an earlier attempt must not switch on the solver or report the
        // present one as ready.
        if (!self || self->attempt_ != attempt) return;
        if (self->ingameScreen) Screens().SetActiveHammer(self->GetLockedKnotExist() != nullptr);
        if (onBuilt) onBuilt();
    };
    if (levelGenerate) {
        levelGenerate->GenerateLevel(*data, built);
    } else {
        engine::Log::Error(std::string(kLogPrefix) + "no board builder; the board is played without ropes");
        built();
    }
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetPositionDefault();
}

// ---------------------------------------------------------------------------
// Boards one after another

void LevelStageController::CheckWin(AbsRope*) {
    // isEndState stays up from the last rope until the next board is built, so pulls reported in
    // between cannot count a second board.
    if (isEndState) return;
    // The rope in the event is not consulted: a single active rope in the list keeps the board
    // open, while empty references count as gone.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    isEndState = true;
    // Raised before the test, so it is the number of boards done: with StageMax 3, finishing index
    // 2 gives 3 and ends the level, while 1 or 2 is the index of the board to load.
    ++GameManager::CurrentStageLevel;
    if (GameManager::CurrentStageLevel < StageMax)
        NextStage();
    else
        FinishLevel();
}

void LevelStageController::NextStage() {
    IsBlockAction = true;
    // The holes are set aside and the list emptied before Clear, so the parts' Clear no longer
    // finds them in listPoint; they go back to the pool once the next board is built.
    previousPoints_ = listPoint;
    listPoint.clear();
    Clear();
    const int attempt = attempt_;
    Delay(kNextBoardDelay, [this, attempt] {
        if (attempt_ != attempt) return;
        if (obj) obj->SetActive(false);
        for (const engine::Ref<engine::ParticleSystem>& effect : particleSystems)
            if (effect) effect->Play();
        engine::Ref<LevelStageController> self(this);
        LoadStage([self] {
            if (!self) return;
            if (self->ropeSolver) self->ropeSolver->set_simulate(true);
            // Input and win checks open only now, with the ropes of the new board built. Opened
            // earlier, CheckWin could meet the emptied listRope and skip the board.
            self->isEndState = false;
            self->IsBlockAction = false;
            self->StartTime();
            PoolManager* pools = engine::FindObjectOfType<PoolManager>();
            for (const engine::Ref<PinPoint>& hole : self->previousPoints_)
                if (PinPoint* point = hole.get(); point && pools && pools->poolPinPoint)
                    pools->poolPinPoint->Pool().Release(point);
            self->previousPoints_.clear();
            if (self->prevStateHolder) engine::Object::Destroy(self->prevStateHolder.get());
            self->prevStateHolder = {};
        });
    });
}

void LevelStageController::FinishLevel() {
    if (handleTimer) handleTimer->StopTime();
    IsStarted = false;
    if (ingameScreen) Screens().UpdateLevelTime(LevelTimer, false, false);
    WinLevel();
}

void LevelStageController::WinLevel() {
    DataManager* data = DataManager::Instance();
    if (auto* battlePass = Manager<BattlePassManager>())
        battlePass->AddProgress(static_cast<std::int16_t>(GameManager::CurrentPointBattlePass));
    DataManager::IncreaseLevel();
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Complete));
    FPSController::Instance()->EndTracking();
    const auto lastStage = static_cast<std::size_t>(StageMax > 0 ? StageMax - 1 : 0);
    if (lastStage < levelConfig.size() && levelConfig[lastStage]) {
        // A negative index becomes a huge unsigned one and fails the bounds test, so it counts as
        // 0 seconds played, as does a stage with no duration recorded.
        const auto stage = static_cast<std::size_t>(TrackingController::CurrentStageLevel());
        const float played = stage < TrackingController::durationsPlays.size()
                                 ? static_cast<float>(TrackingController::durationsPlays[stage])
                                 : 0.0f;
        data->TrackingLevelPoint(played, *levelConfig[lastStage]);
    }
    TrackingController::OnEndGame(true, "win");
    if (auto* race = Manager<EventRaceManager>()) race->UpdateEventOnCompleteLevel();
    if (auto* race = Manager<EventRaceManager2>()) race->UpdateEventOnCompleteLevel();
    Screens().ShowPopupOnWinGame();
}

// ---------------------------------------------------------------------------
// The countdown, revives and bonus time

void LevelStageController::RefreshTimeDisplay() {
    if (ingameScreen) Screens().UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
}

void LevelStageController::UpdateTimer() {
    AbsLevelController::UpdateTimer();
    RefreshTimeDisplay();
    if (LevelTimer > 0.0f) return;
    // Clamped so that the overshoot of the last frame does not remain; LevelHandleTimer does not
    // step a negative time.
    LevelTimer = 0.0f;
    if (isEndState) return;
    IsStarted = false;
    isEndState = true;
    engine::Ref<LevelStageController> self(this);
    Delay(kClockStopDelay, [self] {
        if (self && self->handleTimer) self->handleTimer->StopTime();
    });
    GameManager::Instance()->Pause();
    const int attempt = attempt_;
    Screens().ShowRevivePopup(ELoseBy::TIME, [self, attempt](bool revived, float seconds) {
        if (self && self->attempt_ == attempt) self->OnReviveResult(revived, seconds);
    });
    AudioManager::Instance()->PlayOneShot(std::string_view(SFX_Lose));
}

void LevelStageController::OnReviveResult(bool revived, float seconds) {
    if (revived) {
        GameManager::Instance()->Resume();
        // Must be down before Revive, whose closing CheckWin returns at once while it is up.
        isEndState = false;
        Revive(seconds);
        return;
    }
    Screens().OnLose();
    FPSController::Instance()->EndTracking();
    TrackingController::OnEndGame(false, "out_of_time");
    Screens().Play("replay");
}

void LevelStageController::Revive(float timeBonus) {
    // Sets the time instead of adding to it, and only upward: with 0 left a bonus of 30 gives 30
    // plus kReviveExtra, with 40 left it stays 40.
    if (timeBonus > LevelTimer) {
        LevelTimer = timeBonus + kReviveExtra;
        engine::Ref<LevelStageController> self(this);
        auto shown = [self] {
            if (self) self->RefreshTimeDisplay();
        };
        if (ingameScreen)
            Screens().AnimBonusTime(kBonusAnimSeconds, static_cast<int>(timeBonus), false, 0.0f, -1, shown);
        else
            shown();
        TrackingController::SetBonusTime(static_cast<int>(timeBonus));
    }
    AudioManager::Instance()->PlayMusicInGame();
    ReviveTime.Raise(timeBonus);
    // The last rope may have finished its pull while isEndState blocked CheckWin, and no further
    // event would come; with no active rope left the win is checked here.
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    CheckWin(nullptr);
}

void LevelStageController::BonusTime(int x, bool isShowNoti) {
    if (x <= 0) return;
    // Unlike Revive this adds to the time left: 12.5 seconds and a bonus of 10 give 22.5.
    LevelTimer += static_cast<float>(x);
    TrackingController::SetBonusTime(x);
    ShowBonusTime(this, x, isShowNoti);
}

// ---------------------------------------------------------------------------
// Queries, the end of an attempt, clearing

bool LevelStageController::CanHandleSelect() {
    return !isEndState && !IsBlockAction && !Screens().IsUsingScissorOrHammer();
}

void LevelStageController::OnFinishLevel(bool, const std::string&, float, ELoseBy) {
    engine::Log::Debug("Not implement in level stage");
}

// Runs between boards and at the end of play, so it leaves the solver, the holders and
// previousPoints_ alone. OnLevelCleared is raised last, when both lists are already empty.
void LevelStageController::Clear() {
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Clear();
    listRope.clear();
    listPoint.clear();
    engine::DOTween::Kill(this);
    OnLevelCleared.Raise(this);
}

void LevelStageController::Deactive() {
    // Comes first, so that a pending NextStage cannot load a board into a controller being taken
    // apart.
    CancelDelayedCalls();
    Clear();
    // The holes of a board left half-way are not lost to the pool.
    PoolManager* pools = engine::FindObjectOfType<PoolManager>();
    for (const engine::Ref<PinPoint>& hole : previousPoints_)
        if (PinPoint* point = hole.get(); point && pools && pools->poolPinPoint) pools->poolPinPoint->Pool().Release(point);
    previousPoints_.clear();
    RemoveEvents();
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = AsPart(ref)) part->Dispose();
    components.clear();
    // The boards' holders go, with the solver under the newest; the next
    // play makes a fresh solver. The scene keeps this controller for that
    // play: it is switched off, not destroyed.
    if (ropeSolver) {
        ropeSolver->gameObject()->SetActive(false);
        engine::Object::Destroy(ropeSolver->gameObject());
    }
    ropeSolver = {};
    for (const engine::Ref<engine::GameObject>& holder : {prevStateHolder, currentStateHolder})
        if (holder) engine::Object::Destroy(holder.get());
    // Left set, currentStateHolder would become prevStateHolder at the next LoadStage and refer to
    // a destroyed holder.
    prevStateHolder = currentStateHolder = {};
    _objectHolder = _pointHolder = {};
    gameObject()->SetActive(false);
}


} // namespace Vornic
