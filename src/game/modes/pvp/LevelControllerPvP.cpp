/*
 * Runs the player's side of a race against the simulated opponent, board after board in one match.
 * Initialize sets up the solver, the screen and the parts, LoadLevel resets the match and builds
 * its board, and StartLevel starts the clock and the opponent. Completed pulls lead to CheckWin,
 * which ends the match or slides in the next board through nextState and onSlideEnd. isEndState
 * closes the current board, matchDecided_ closes the match, and endMatch is where wins and losses
 * meet. Callbacks that may come late hold a Ref to the controller and test it first.
 */
#include "modes/pvp/LevelControllerPvP.h"

#include <glm/gtc/quaternion.hpp>

#include "board/building/BackgroundChanger.h"
#include "board/building/CameraManager.h"
#include "board/building/LevelLimits.h"
#include "board/building/PoolManager.h"
#include "board/building/PoolPinPoint.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/ILevelControllerComponent.h"
#include "core/DataUserManager.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeSolver.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "modes/PvPManager.h"
#include "modes/pvp/HandleOpponentPvPBehavior.h"
#include "modes/pvp/UIPvPEndLevel.h"
#include "modes/pvp/UIPvPIngameScreen.h"
#include "online/DataUser.h"
#include "sdk/TrackingController.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

constexpr const char* kPvPControllerLog = "LevelControllerPvP: ";
constexpr glm::quat kPvPIdentity{1.0f, 0.0f, 0.0f, 0.0f};

engine::Transform* NewPvPChild(const std::string& name, engine::Transform* parent) {
    engine::Transform* child = engine::GameObject::Create(name, parent)->transform();
    child->set_localPosition(glm::vec3(0.0f));
    child->set_localRotation(kPvPIdentity);
    return child;
}

// The cast gives null for an empty ref and for a component without the interface, so callers test
// the result.
ILevelControllerComponent* PvPPart(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<ILevelControllerComponent*>(ref.get());
}

} // namespace

void LevelControllerPvP::OnDestroy() {
    // The events outlive this object and their handlers hold a plain this pointer, so they must be
    // removed here.
    removeEvents();
    CancelDelayedCalls();
    engine::DOTween::Kill(this);
}

// ---------------------------------------------------------------------------
// Setting up

void LevelControllerPvP::registerEvents() {
    // One subscription per event: a second set would add a pull to ProgressRope twice.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    tokenPullComplete_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* rope) { CheckWin(rope); });
    tokenPull_ = AbsRope::OnRopePull.Subscribe([this](AbsRope* rope) { onRopePull(rope); });
    // Its value changes nothing visible in a race.
    tokenFinishBooster_ = master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1)
                              .Subscribe([](const master::ObserverValue&) {});
    tokenPause_ = GameManager::OnPause.Subscribe([this] { SetSolverStepping(false); });
    tokenResume_ = GameManager::OnResume.Subscribe([this] { SetSolverStepping(true); });
}

void LevelControllerPvP::removeEvents() {
    // Deactive and OnDestroy both come here; the second call finds the flag down and returns.
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    AbsRope::OnRopePullComplete.Unsubscribe(tokenPullComplete_);
    AbsRope::OnRopePull.Unsubscribe(tokenPull_);
    master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1).Unsubscribe(tokenFinishBooster_);
    GameManager::OnPause.Unsubscribe(tokenPause_);
    GameManager::OnResume.Unsubscribe(tokenResume_);
    tokenPullComplete_ = tokenPull_ = tokenFinishBooster_ = tokenPause_ = tokenResume_ = engine::kNoEventToken;
}

void LevelControllerPvP::Initialize() {
    GameManager* game = GameManager::Instance();
    pvpManager = game ? game->GetManagerComponent<PvPManager>() : nullptr;
    dataUserManager = master::DataUserManager::Instance();
    listRope = {};
    currentKnot = {};
    ListSelectPinPoint.clear();
    registerEvents();

    // The boards are generated before the parts are initialised, because the opponent part reads
    // them from the manager.
    if (PvPManager* manager = pvpManager.get())
        manager->GenerateLevelData();
    else
        engine::Log::Error(std::string(kPvPControllerLog) + "no PvP manager beside the game manager; the boards are empty");
    if (backgroundChanger) backgroundChanger->ChangeBackGround();

    const engine::Prefab* solver = solverTemplate;
    if (FPSController::PredictLowFPS(TotalRope)) {
        engine::Log::Info(engine::Format("PredictFPS: low, rope = {0}, averageFPS = {1}", TotalRope,
                                         FPSController::averageFPS));
        GameManager::CurrentSolverIndex = 1;
        solver = solverTemplateLow;
    } else {
        engine::Log::Info(engine::Format("PredictFPS: normal, rope = {0}", TotalRope));
        GameManager::CurrentSolverIndex = 0;
    }
    TotalRopeAllState = pvpManager ? pvpManager->GetTotalRopeAllState() : 0;
    // A solver from an earlier Initialize is removed, so the controller keeps only one.
    if (ropeSolver) engine::Object::Destroy(ropeSolver->gameObject());
    ropeSolver = NewSolver(solver, transform());
    ropeSolver->transform()->set_localPosition(glm::vec3(0.0f));
    ropeSolver->transform()->set_localRotation(kPvPIdentity);
    ropeSolver->set_simulate(false);

    UIManager* ui = UIManager::Instance();
    ingameScreen = ui ? ui->ShowScreen<UIPvPIngameScreen>() : nullptr;
    if (UIPvPIngameScreen* screen = ingameScreen.get())
        screen->Setup(this);
    else
        engine::Log::Error(std::string(kPvPControllerLog) + "the race screen is not loaded; the race plays without it");

    // The parts are collected first and initialised afterwards, in this order, which Setup, Clear
    // and Dispose keep too. A missing part costs a warning and the race goes on without it.
    components.clear();
    const std::pair<engine::Component*, const char*> parts[] = {
        {handleSelect.get(), "touch input"},          {levelGenerate.get(), "board builder"},
        {handleFreeRope.get(), "free-rope detector"}, {handleShuffle.get(), "shuffle part"},
        {opponentPvP.get(), "opponent part"},         {handleTimer.get(), "timer part"},
    };
    for (const auto& [part, what] : parts) {
        if (!part) {
            engine::Log::Warning(std::string(kPvPControllerLog) + "no " + what);
            continue;
        }
        components.emplace_back(part);
    }
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = PvPPart(ref)) part->Initialized(this);
}

// ---------------------------------------------------------------------------
// Loading the match and its boards

void LevelControllerPvP::LoadLevel(int, std::function<void()>) {
    // Calls and tweens left from an earlier match are stopped before the state is reset, since
    // they would otherwise act on the new match.
    CancelDelayedCalls();
    engine::DOTween::Kill(this);
    SlowTimer = 0.0f;
    isEndState = false;
    IsBlockAction = false;
    ProgressRope = 0.0f;
    StatePlay = StatePlayPvP::Playing;
    waitingOpponent_ = false;
    sliding_ = false;
    matchDecided_ = false;
    dataPlayer = dataUserManager ? dataUserManager->GetDataUser() : nullptr;
    if (!dataPlayer) dataPlayer = std::make_shared<DataUser>();
    dataBot = pvpManager ? pvpManager->GetOpponentData() : nullptr;
    if (!dataBot) dataBot = std::make_shared<DataUser>();
    if (UIPvPIngameScreen* screen = ingameScreen.get()) screen->SetDataUser(dataPlayer, dataBot);
    if (ropeSolver) ropeSolver->gameObject()->SetActive(true);
    engine::Ref<LevelControllerPvP> self(this);
    // The ropes begin to move only once the board is built. nextState passes another callback,
    // which leaves the solver stopped until the slide is over.
    loadLevel([self] {
        if (!self) return;
        if (self->ropeSolver) self->ropeSolver->set_simulate(true);
        if (self->_pointHolder) self->_pointHolder->gameObject()->SetActive(true);
    });
}

void LevelControllerPvP::loadLevel(std::function<void()> onBuilt) {
    // The board is chosen by CurrentStageLevel alone, so nextState raises it before calling this.
    const int board = GameManager::CurrentStageLevel;
    if (ropeSolver) ropeSolver->set_simulate(false);
    IsStarted = false;

    // The old holder is kept so that it can slide out; onSlideEnd destroys it.
    prevStateHolder = currentStateHolder;
    // The board builder lays a board out around the origin: a later board is
    // built there and placed at kIncomingX once built, before its slide.
    engine::Transform* holder = NewPvPChild("StateHolder_" + std::to_string(board), transform());
    currentStateHolder = holder->gameObject();
    _objectHolder = NewPvPChild("ObjectHolder", holder);
    _pointHolder = NewPvPChild("PointHolder", holder);
    RootPosition = _objectHolder;
    if (ropeSolver) {
        // The solver moves under the new holder, so it slides in with the new board and is not
        // destroyed with the old one.
        ropeSolver->transform()->SetParent(holder, false);
        ropeSolver->transform()->set_localPosition(glm::vec3(0.0f));
    }

    levelData = pvpManager ? pvpManager->GetLevelData(board) : nullptr;
    // A missing or refused level becomes an empty one, so levelData is not null for the code
    // below.
    if (!levelData) {
        engine::Log::Error(std::string(kPvPControllerLog) + "board " + std::to_string(board) +
                           " has no level; an empty board is played");
        levelData = std::make_shared<DB_Level>();
    } else if (const std::optional<std::string> refusal = LevelLimits::Apply(*levelData)) {
        engine::Log::Error(std::string(kPvPControllerLog) + "board " + std::to_string(board) + " is refused (" +
                           *refusal + "); an empty board is played");
        levelData = std::make_shared<DB_Level>();
    }
    levelConfig = pvpManager ? pvpManager->GetLevelConfig(board) : std::nullopt;
    if (!levelConfig) levelConfig = DB_LevelConfig{};
    LevelTimer = static_cast<float>(levelConfig->TimeLimit);
    // A limit of 0 or less is replaced, because UpdateTimer would call such a board out of time at
    // once.
    if (levelConfig->TimeLimit <= 0) {
        engine::Log::Error(std::string(kPvPControllerLog) + "board " + std::to_string(board) + " gives the time limit " +
                           std::to_string(levelConfig->TimeLimit) + "; it is played with 100 s");
        LevelTimer = kDefaultTimeLimit;
    }
    GameManager::CurrentDifficultLevel = static_cast<std::uint8_t>(levelConfig->Difficulty);
    // This counts strands, not ropes: ropes of 2, 3 and 3 strands give 8. The opponent's rope list
    // uses the same measure.
    TotalRope = 0;
    for (const DB_Rope& rope : levelData->ropesdata()) TotalRope += rope.listparticles_size();

    if (UIPvPIngameScreen* screen = ingameScreen.get()) screen->UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = PvPPart(ref)) part->Setup();
    TrackingController::SetRequireStageLevel(static_cast<int>(LevelTimer), 0, TotalRope, 0);

    engine::Ref<LevelControllerPvP> self(this);
    // The hammer button depends on whether the board has a locked knot, which is known only after
    // the build.
    auto built = [self, onBuilt = std::move(onBuilt)] {
        if (!self) return;
        if (UIPvPIngameScreen* screen = self->ingameScreen.get())
            screen->SetHammerButton(self->GetLockedKnotExist() != nullptr);
        if (onBuilt) onBuilt();
    };
    if (levelGenerate) {
        levelGenerate->GenerateLevel(*levelData, built);
    } else {
        engine::Log::Error(std::string(kPvPControllerLog) + "no board builder; the board is played without ropes");
        built();
    }
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetPositionDefault();
}

// ---------------------------------------------------------------------------
// Starting and playing

void LevelControllerPvP::StartLevel() {
    engine::Ref<LevelControllerPvP> self(this);
    // The screen may call this later, so it checks that the match is still open. The clock and the
    // opponent start together here.
    auto start = [self] {
        if (!self || self->matchDecided_) return;
        self->StartTime();
        if (HandleOpponentPvPBehavior* opponent = self->opponentPvP.get()) opponent->StartBehavior();
    };
    if (UIPvPIngameScreen* screen = ingameScreen.get())
        screen->PrepareStart(start);
    else
        start();
}

void LevelControllerPvP::StartLevelFirst() {
    engine::Log::Error(std::string(kPvPControllerLog) + "StartLevelFirst is not implemented in a race");
}

void LevelControllerPvP::OnFinishLevel(bool, const std::string&, float, ELoseBy) {
    engine::Log::Warning("Not implement this function");
}

void LevelControllerPvP::Revive(float) { engine::Log::Warning("Not implement revive"); }

void LevelControllerPvP::onRopePull(AbsRope* rope) {
    if (!rope || matchDecided_) return;
    // The sum runs over the whole match and is not reset between boards, to fit TotalRopeAllState.
    ProgressRope += static_cast<float>(rope->GetTotalRope());
    UpdateProgressRope(ProgressRope, true);
}

void LevelControllerPvP::UpdateProgressRope(float progress, bool isPlayer) {
    UIPvPIngameScreen* screen = ingameScreen.get();
    if (!screen) return;
    // 12 of 48 strands give 0.25; a total of 0 gives 0 and avoids a division by zero.
    const float fraction = TotalRopeAllState > 0 ? progress / static_cast<float>(TotalRopeAllState) : 0.0f;
    screen->UpdateProgress(fraction, isPlayer);
}

// isEndState holds from the end of a board, IsBlockAction during a slide; onSlideEnd lifts both.
bool LevelControllerPvP::CanHandleSelect() { return !isEndState && !IsBlockAction; }

void LevelControllerPvP::Update() {
    // Waiting after its own time-out, the player hears the opponent's end.
    if (!waitingOpponent_ || matchDecided_) return;
    // The player waits here only while the opponent is on an earlier board. If the player stopped
    // on board 2, an opponent reaching board 2 wins, and one running out of time on board 1 loses.
    const HandleOpponentPvPBehavior* opponent = opponentPvP.get();
    if (!opponent || opponent->StatePlay == StatePlayPvP::Win) {
        onLose();
    } else if (opponent->StatePlay == StatePlayPvP::Lose) {
        onWin();
    } else if (opponent->CurrentState >= GameManager::CurrentStageLevel) {
        onLose();
    }
}

// ---------------------------------------------------------------------------
// Boards one after another

void LevelControllerPvP::CheckWin(AbsRope*) {
    if (isEndState || matchDecided_) return;
    for (const engine::Ref<AbsRope>& rope : listRope)
        if (rope && rope->IsActive()) return;
    isEndState = true;
    const HandleOpponentPvPBehavior* opponent = opponentPvP.get();
    // A missing opponent counts as out of time on board 0, so the first cleared board wins the
    // match.
    const StatePlayPvP other = opponent ? opponent->StatePlay : StatePlayPvP::Lose;
    const int otherBoard = opponent ? opponent->CurrentState : 0;
    // An opponent out of time is beaten only on its own board or a later one. If it stopped on
    // board 2 and the player clears board 1, none of the first three cases holds and the next
    // board follows.
    if (other == StatePlayPvP::Lose && GameManager::CurrentStageLevel >= otherBoard) {
        onWin();
    } else if (other == StatePlayPvP::Playing && GameManager::CurrentStageLevel >= kLastBoard) {
        onWin();
    } else if (other == StatePlayPvP::Win) {
        onLose();
    } else {
        nextState();
    }
}

void LevelControllerPvP::nextState() {
    IsBlockAction = true;
    sliding_ = true;
    // The holes are set aside before Clear empties listPoint; they stay with the outgoing board
    // and go to the pool in onSlideEnd.
    previousPoints_ = listPoint;
    listPoint.clear();
    Clear();
    // The screen is told of the finished board before the index goes up, and loadLevel then reads
    // the new index.
    if (UIPvPIngameScreen* screen = ingameScreen.get()) screen->UpdateStateUser(true, GameManager::CurrentStageLevel, true);
    ++GameManager::CurrentStageLevel;
    engine::Ref<LevelControllerPvP> self(this);
    loadLevel([self] {
        if (!self) return;
        engine::Transform* incoming = self->currentStateHolder ? self->currentStateHolder->transform() : nullptr;
        engine::Transform* outgoing = self->prevStateHolder ? self->prevStateHolder->transform() : nullptr;
        if (incoming) incoming->set_localPosition(glm::vec3(kIncomingX, 0.0f, 0.0f));
        engine::Sequence slide = engine::DOTween::Sequence();
        // With this id, the DOTween::Kill(this) in Clear, LoadLevel and OnDestroy stops a running
        // slide.
        slide.SetId(self.get());
        // Both moves start at time 0, so one board leaves while the other arrives; the interval
        // below delays onSlideEnd a little longer.
        if (outgoing) slide.Insert(0.0f, engine::DOMoveX(outgoing, kOutgoingX, self->timeMove));
        if (incoming) slide.Insert(0.0f, engine::DOMoveX(incoming, 0.0f, self->timeMove).SetEase(self->curveMove));
        slide.AppendInterval(kAfterSlideSeconds);
        slide.OnComplete([self] {
            if (self) self->onSlideEnd();
        });
    });
}

void LevelControllerPvP::onSlideEnd() {
    sliding_ = false;
    if (ropeSolver) ropeSolver->set_simulate(true);
    isEndState = false;
    IsBlockAction = false;
    PoolManager* pools = engine::FindObjectOfType<PoolManager>();
    // The holes are released while the old holder still exists, because a hole destroyed with it
    // could no longer be reused.
    for (const engine::Ref<PinPoint>& hole : previousPoints_)
        if (PinPoint* point = hole.get(); point && pools && pools->poolPinPoint) pools->poolPinPoint->Pool().Release(point);
    previousPoints_.clear();
    if (prevStateHolder) engine::Object::Destroy(prevStateHolder.get());
    prevStateHolder = {};
    // An opponent win that came while the board slid in is decided now.
    if (const HandleOpponentPvPBehavior* opponent = opponentPvP.get();
        opponent && opponent->StatePlay == StatePlayPvP::Win) {
        onOpponentWon();
        return;
    }
    // The clock starts only after the slide; loadLevel has set LevelTimer and left IsStarted
    // false.
    StartTime();
}

// ---------------------------------------------------------------------------
// Time-out and the opponent's news

void LevelControllerPvP::UpdateTimer() {
    AbsLevelController::UpdateTimer();
    if (UIPvPIngameScreen* screen = ingameScreen.get()) screen->UpdateLevelTime(LevelTimer, IsStarted, SlowTimer > 0.0f);
    if (LevelTimer > 0.0f) return;
    // A frame can carry the timer below zero, and onOutOfTime shows this value again.
    LevelTimer = 0.0f;
    onOutOfTime();
}

void LevelControllerPvP::onOutOfTime() {
    if (isEndState || matchDecided_) return;
    IsStarted = false;
    isEndState = true;
    // The opponent's routine reads this state: from now on it wins by reaching the player's board,
    // even though matchDecided_ is still false.
    StatePlay = StatePlayPvP::Lose;
    engine::Ref<LevelControllerPvP> self(this);
    Delay(kClockStopDelay, [self] {
        if (self && self->handleTimer) self->handleTimer->StopTime();
    });
    UIPvPIngameScreen* screen = ingameScreen.get();
    auto after = [self] {
        if (!self || self->matchDecided_) return;
        const HandleOpponentPvPBehavior* opponent = self->opponentPvP.get();
        // The opponent is judged when the screen calls back, not at the time-out, so a board it
        // finished meanwhile counts. On the player's board or a later one it wins; an opponent
        // still playing on an earlier board is waited for.
        if (!opponent || opponent->StatePlay != StatePlayPvP::Playing ||
            opponent->CurrentState >= GameManager::CurrentStageLevel) {
            self->onLose();
            return;
        }
        if (UIPvPIngameScreen* shown = self->ingameScreen.get()) shown->WaittingOpponent();
        self->waitingOpponent_ = true;
    };
    if (!screen) {
        after();
        return;
    }
    screen->UpdateLevelTime(LevelTimer, false, false);
    screen->UpdateStateUser(true, GameManager::CurrentStageLevel, false);
    screen->OutOfTime(after);
}

void LevelControllerPvP::OpponentDone() {
    // During a slide the win is decided when the slide ends; while the player
    // waits after a time-out, Update hears it.
    if (isEndState || matchDecided_) return;
    onOpponentWon();
}

void LevelControllerPvP::onOpponentWon() {
    IsStarted = false;
    // The board is closed at once so that CheckWin cannot decide a win while the screen shows the
    // opponent's; the loss is recorded when the screen calls back.
    isEndState = true;
    engine::Ref<LevelControllerPvP> self(this);
    auto lose = [self] {
        if (self) self->onLose();
    };
    if (UIPvPIngameScreen* screen = ingameScreen.get())
        screen->OnOpponentWin(lose);
    else
        lose();
}

void LevelControllerPvP::OpponentCompleteState() {
    // The opponent's routine calls this before it raises CurrentState, so the index is that of the
    // board just finished.
    const HandleOpponentPvPBehavior* opponent = opponentPvP.get();
    if (UIPvPIngameScreen* screen = ingameScreen.get(); screen && opponent)
        screen->UpdateStateUser(false, opponent->CurrentState, true);
}

void LevelControllerPvP::OpponentTimeOut() {
    const HandleOpponentPvPBehavior* opponent = opponentPvP.get();
    if (UIPvPIngameScreen* screen = ingameScreen.get(); screen && opponent)
        screen->UpdateStateUser(false, opponent->CurrentState, false);
}

// ---------------------------------------------------------------------------
// The end of the match

void LevelControllerPvP::onWin() { endMatch(true); }

void LevelControllerPvP::onLose() { endMatch(false); }

void LevelControllerPvP::endMatch(bool won) {
    // A cleared board, a time-out and an opponent's win can come close together; the first to
    // arrive decides, and the result is recorded once.
    if (matchDecided_) return;
    matchDecided_ = true;
    waitingOpponent_ = false;
    isEndState = true;
    if (handleTimer) handleTimer->StopTime();
    if (UIPvPIngameScreen* screen = ingameScreen.get()) screen->UpdateLevelTime(LevelTimer, false, false);
    IsStarted = false;
    // The opponent's routine reads this on its next frame to end itself.
    StatePlay = won ? StatePlayPvP::Win : StatePlayPvP::Lose;
    if (PvPManager* manager = pvpManager.get()) {
        if (won)
            manager->SetConsecutiveWin();
        else
            manager->SetConsecutiveLose();
    }
    UIManager* ui = UIManager::Instance();
    UIPvPEndLevel* popup = ui ? ui->ShowPopup<UIPvPEndLevel>() : nullptr;
    // The end popup takes over from here; without it the menu is opened directly.
    if (!popup) {
        engine::Log::Error(std::string(kPvPControllerLog) + "the end popup is not loaded; the game returns to the menu");
        if (GameManager* game = GameManager::Instance()) game->BackToMenu(true, UIPvPEndLevel::kMenuTab, {});
        return;
    }
    popup->Setup(won);
}

// ---------------------------------------------------------------------------
// Clearing and leaving

void LevelControllerPvP::Clear() {
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = PvPPart(ref)) part->Clear();
    listRope.clear();
    listPoint.clear();
    // This also stops a slide, so nextState calls Clear before it creates one.
    engine::DOTween::Kill(this);
    OnLevelCleared.Raise(this);
}

void LevelControllerPvP::Deactive() {
    sliding_ = false;
    waitingOpponent_ = false;
    // Clear kills a running slide, so onSlideEnd will not come and its hole release is done below
    // instead.
    Clear();
    // The holes of a board left half-way are not lost to the pool.
    PoolManager* pools = engine::FindObjectOfType<PoolManager>();
    for (const engine::Ref<PinPoint>& hole : previousPoints_)
        if (PinPoint* point = hole.get(); point && pools && pools->poolPinPoint) pools->poolPinPoint->Pool().Release(point);
    previousPoints_.clear();
    removeEvents();
    CancelDelayedCalls();
    // Dispose goes through the list, so the list is emptied only afterwards.
    for (const engine::Ref<engine::Component>& ref : components)
        if (ILevelControllerComponent* part = PvPPart(ref)) part->Dispose();
    components.clear();
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

} // namespace Vornic
