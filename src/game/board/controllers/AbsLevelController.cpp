/*
 * Holds the shared machinery of a level: its parts, its rope solver, its clocks and the actions of
 * the boosters. InitializeBoard empties the board state and hands the controller to each part
 * found; ReleaseBoard undoes this in reverse, clearing before disposing. The select, generate and
 * timer parts and the component list belong to the caller and are passed in by reference, while
 * the solver, ropes and holes are members. Boosters and delayed work finish through callbacks that
 * may run frames later, so these hold Refs and check them before use.
 */
#include "board/controllers/AbsLevelController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "board/building/CameraManager.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/LevelControllerLookups.h"
#include "core/ConfigManager.h"
#include "core/audio/AudioManager.h"
#include "core/EBoosterType.h"
#include "core/Observer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeStepper.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeRayHit.h"
#include "engine/tween/DOVirtual.h"
#include "flow/GameManager.h"
#include "mechanics/boosters/CutRope.h"
#include "mechanics/boosters/Scissors.h"
#include "mechanics/tutorials/ConfigTutorialBooster.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "sdk/TrackingController.h"
#include "ui/AUDIO_CLIP_NAME.h"

namespace Vornic {

// Finds a hole by its offset from RootPosition, or from the world origin when there is no root.
// Height is ignored and only x and z are compared, each within kPointTolerance; if several holes
// match, the first in listPoint wins.
PinPoint* AbsLevelController::GetPoint(const glm::vec3& position) const {
    const glm::vec3 origin = RootPosition ? RootPosition->position() : glm::vec3(0.0f);
    for (const engine::Ref<PinPoint>& ref : listPoint) {
        PinPoint* hole = ref.get();
        if (!hole) continue;
        const glm::vec3 local = hole->position() - origin;
        if (std::abs(local.x - position.x) <= kPointTolerance && std::abs(local.z - position.z) <= kPointTolerance)
            return hole;
    }
    return nullptr;
}

engine::RopeSolver* AbsLevelController::NewSolver(const engine::Prefab* solverTemplate, engine::Transform* parent) {
    engine::RopeSolver* solver = nullptr;
    if (solverTemplate) solver = engine::Instantiate<engine::RopeSolver>(*solverTemplate, parent);
    // Reached with no template, or when the template yields no solver. The stepper is added by
    // hand here because nothing else would supply one to a bare object.
    if (!solver) {
        engine::GameObject* go = engine::GameObject::Create("RopeSolver", parent);
        solver = go->AddComponent<engine::RopeSolver>();
        go->AddComponent<engine::RopeStepper>();
    }
    if (CameraManager* cameras = CameraManager::Instance()) solver->referenceCamera = cameras->mainCamera.get();
    return solver;
}

// Ropes, knot and selection are reset before CollectParts, because that call runs each part's
// Initialized, which must not see the previous board.
void AbsLevelController::InitializeBoard(engine::Ref<AbsLevelHandleSelect>& select, engine::Ref<AbsLevelGenerate>& generate,
                                         engine::Ref<AbsLevelHandleTimer>& timer,
                                         std::vector<engine::Ref<engine::Component>>& components) {
    listRope = {};
    currentKnot = {};
    ListSelectPinPoint.clear();
    CollectParts(select, generate, timer, components);
}

// The order matters: pending calls go first so none fires into a half-cleared board, and
// DisposeParts comes after Clear because it empties the component list. The solver is hidden, not
// destroyed, and PrepareSolver can wake it again.
void AbsLevelController::ReleaseBoard(std::vector<engine::Ref<engine::Component>>& components) {
    CancelDelayedCalls();
    Clear();
    DisposeParts(components);
    gameObject()->SetActive(false);
    if (ropeSolver) ropeSolver->gameObject()->SetActive(false);
}

// Reuses the solver across levels and creates one only when there is none, which is also the only
// time CurrentSolverIndex is reset here. The solver comes back active, at the origin, unrotated
// and with simulation off, so the caller has to switch simulation on once the ropes are ready.
engine::Transform* AbsLevelController::PrepareSolver(const engine::Prefab* solverTemplate) {
    if (!ropeSolver) {
        GameManager::CurrentSolverIndex = 0;
        ropeSolver = NewSolver(solverTemplate, transform());
    }
    engine::Transform* solverTransform = ropeSolver->transform();
    ropeSolver->gameObject()->SetActive(true);
    solverTransform->set_rotation(controllers::kIdentity);
    solverTransform->set_position(glm::vec3(0.0f));
    ropeSolver->set_simulate(false);
    return solverTransform;
}

// Toggles the stepper component and leaves the solver's simulate flag alone. Does nothing when the
// solver or its stepper is absent.
void AbsLevelController::SetSolverStepping(bool enabled) {
    if (!ropeSolver) return;
    if (auto* stepper = ropeSolver->GetComponent<engine::RopeStepper>()) stepper->set_enabled(enabled);
}

void AbsLevelController::CollectParts(engine::Ref<AbsLevelHandleSelect>& select, engine::Ref<AbsLevelGenerate>& generate,
                                      engine::Ref<AbsLevelHandleTimer>& timer,
                                      std::vector<engine::Ref<engine::Component>>& components) {
    components.clear();
    engine::GameObject* self = gameObject();
    // A part that is already set is kept; the child search only fills the gaps.
    if (!select) select = self->GetComponentInChildren<AbsLevelHandleSelect>(true);
    if (!generate) generate = self->GetComponentInChildren<AbsLevelGenerate>(true);
    if (!handleFreeRope) handleFreeRope = self->GetComponentInChildren<AbsLevelHandleFreeRope>(true);
    if (!handleShuffle) handleShuffle = self->GetComponentInChildren<AbsLevelHandleShuffle>(true);
    if (!timer) timer = self->GetComponentInChildren<AbsLevelHandleTimer>(true);
    // This order carries over into the component list, and so into the order of the Initialized,
    // Clear and Dispose calls.
    const std::pair<engine::Component*, const char*> parts[] = {
        {select.get(), "touch input"},          {generate.get(), "board builder"},
        {handleFreeRope.get(), "free-rope detector"}, {handleShuffle.get(), "shuffle part"},
        {timer.get(), "timer part"},
    };
    for (const auto& [part, what] : parts) {
        if (!part) {
            engine::Log::Warning(std::string(TypeName()) + ": no " + what + " found");
            continue;
        }
        components.emplace_back(part);
    }
    // A second pass, so that every part has been looked up before the first Initialized runs and a
    // part may ask the controller for another.
    for (const engine::Ref<engine::Component>& ref : components)
        if (auto* part = dynamic_cast<ILevelControllerComponent*>(ref.get())) part->Initialized(this);
}

// Parts are cleared first, while the board objects and the rope and hole lists still exist.
// OnLevelCleared comes last, so its listeners find both lists empty.
void AbsLevelController::ClearBoard(const std::vector<engine::Ref<engine::Component>>& components,
                                    engine::Transform* objectHolder) {
    for (const engine::Ref<engine::Component>& ref : components)
        if (auto* part = dynamic_cast<ILevelControllerComponent*>(ref.get())) part->Clear();
    if (objectHolder) {
        objectHolder->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Counting down keeps the remaining indices valid even if a child leaves its parent as
        // soon as it is destroyed.
        for (int i = objectHolder->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(objectHolder->GetChild(i)->gameObject());
    }
    listPoint.clear();
    listRope.clear();
    OnLevelCleared.Raise(this);
}

void AbsLevelController::DisposeParts(std::vector<engine::Ref<engine::Component>>& components) {
    for (const engine::Ref<engine::Component>& ref : components)
        if (auto* part = dynamic_cast<ILevelControllerComponent*>(ref.get())) part->Dispose();
    components.clear();
}

// Tells whether this frame's level logic may run. On a refused frame it also silences the
// countdown clock, which would otherwise keep ticking through a pause or past the end; StopLoop
// takes no clip name, so the check before it spares other loops.
bool AbsLevelController::FrameRuns(bool ended) const {
    if (GameManager::GameState == EGameState::RUNNING && !ended) return true;
    AudioManager* audio = AudioManager::Instance();
    if (audio->IsLooping(AUDIO_CLIP_NAME::SOUND_COUNTDOWN_CLOCK)) audio->StopLoop();
    return false;
}

void AbsLevelController::StepSlowTimer(float dt) {
    // Returning here once the timer is used up makes the finish notice go out once per freeze:
    // with 0.02 left and a dt of 0.03 the timer ends at -0.01 and notifies, and the next frame
    // stops at this line.
    if (SlowTimer <= 0.0f) return;
    SlowTimer -= dt;
    if (SlowTimer <= 0.0f)
        master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::FreezeTime), true);
}

// Starts stepping at once but stops it only after stopDelay, so the ropes can settle. Each call
// first cancels the stop still pending, so a quick off and on leaves the solver running. Without
// an engine a request to stop has no effect.
void AbsLevelController::SwitchSolverStepping(bool enabled, float stopDelay, engine::DelayedCallId& pending) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (pending != 0 && engine) engine->CancelDelayedCall(pending);
    pending = 0;
    if (enabled) {
        SetSolverStepping(true);
        return;
    }
    if (!engine) return;
    engine::Ref<AbsLevelController> self(this);
    // The callback writes through this pointer, so pending must live as long as the controller, as
    // a member of it does; a local variable would dangle.
    engine::DelayedCallId* slot = &pending;
    pending = engine->DelayedCall(
        stopDelay,
        [self, slot] {
            if (!self) return;
            *slot = 0;
            self->SetSolverStepping(false);
        },
        false, engine::Ref<engine::Object>(this));
}

// True when every rope the tutorial names is still active and no more than NumberRopeCheck ropes
// are active in all. With ropes 0 and 2 named and a limit of 3, ropes 0, 2 and 4 pass, while a
// fourth active rope fails. An index outside listRope fails the check.
bool AbsLevelController::CheckRopeTutorial(const ConfigTutorialBooster& config) const {
    if (!config.HasRopeCheck()) return false;
    for (const int index : config.ListIDRopeCheck) {
        if (index < 0 || index >= static_cast<int>(listRope.size())) return false;
        const AbsRope* rope = listRope[static_cast<std::size_t>(index)].get();
        if (!rope || !rope->IsActive()) return false;
    }
    const auto active = std::count_if(listRope.begin(), listRope.end(),
                                      [](const engine::Ref<AbsRope>& rope) { return rope && rope->IsActive(); });
    return active <= config.NumberRopeCheck;
}

bool AbsLevelController::IsTutorialHintDue(const ConfigTutorialBooster& config) const {
    // The added 1 makes the hint due while the whole seconds left are at most TimeAction: for 10,
    // a timer of 10.99 is due and 11.0 is not. A TimeAction of 0 turns the clock condition off.
    return config.TimeAction > 0 && UITutorialBoosterPopup::IsActionTutorial &&
           LevelTimer < static_cast<float>(config.TimeAction + 1);
}

void AbsLevelController::AddRopeSequence(int index) {
    // Each rope index is recorded once, in the order of its first pull.
    if (std::find(listRopeSequence.begin(), listRopeSequence.end(), index) == listRopeSequence.end())
        listRopeSequence.push_back(index);
    const std::shared_ptr<ConfigTutorialBooster> config = GameManager::ConfigTutorialCurrent;
    if (!config) return;
    // At a pull the hint comes by the clock alone, or by the ropes alone.
    if (IsTutorialHintDue(*config) || (UITutorialBoosterPopup::IsActionTutorial && CheckRopeTutorial(*config)))
        UITutorialBoosterPopup::PlayActionTutorial();
}

void AbsLevelController::UpdateTimer() {
    // A running freeze suspends everything below: the countdown, the tutorial checks and the
    // UpdateTime event.
    if (SlowTimer > 0.0f) return;
    const float frameTime = engine::Time::deltaTime();
    // IsStopTime holds back LevelTimer alone; the tutorial checks and UpdateTime still run.
    if (!GameManager::IsStopTime) LevelTimer -= frameTime;
    if (const std::shared_ptr<ConfigTutorialBooster> config = GameManager::ConfigTutorialCurrent) {
        const bool ropesPass = CheckRopeTutorial(*config);
        // In the countdown a hint due by the clock still waits for its ropes.
        if (IsTutorialHintDue(*config) && (!config->HasRopeCheck() || ropesPass))
            UITutorialBoosterPopup::PlayActionTutorial();
        if (config->TimeCancel > 0 && UITutorialBoosterPopup::IsActionCancelTutorial &&
            LevelTimer < static_cast<float>(config->TimeCancel + 1)) {
            GameManager::IsCheckTimeTutorial = false;
            UITutorialBoosterPopup::PlayActionCancelTutorial();
        }
    }
    // Listeners receive the change in time as a negative number, ready to be added to a remaining
    // time.
    UpdateTime.Raise(-frameTime);
}

// Runs once per start: further calls return until IsStarted is reset. TotalRope and the solver
// should be in place by then, since they are handed to the frame rate tracking here.
void AbsLevelController::StartTime() {
    if (IsStarted) return;
    IsStarted = true;
    TrackingController::StartCountTime();
    FPSController::Instance()->StartTracking(TotalRope, ropeSolver.get());
}

void AbsLevelController::SlowTime() {
    const float seconds = static_cast<float>(ConfigManager::Instance()->GetTimeFreeze());
    // The freeze is set afresh, not extended, whereas bonusTime adds up over uses. With a 10
    // second freeze, a second use at 4 seconds left gives a SlowTimer of 10 and a bonusTime of 20.
    SlowTimer = seconds;
    bonusTime += seconds;
}

void AbsLevelController::ShuffleMap() {
    OnShuffle.Raise(true);
    engine::Ref<AbsLevelController> self(this);
    // The booster's end and OnShuffle(false) are announced even if the controller has gone by
    // then, so listeners that reacted to OnShuffle(true) are released; only the unblocking needs a
    // live controller.
    auto done = [self] {
        master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::FlipBoard), true);
        if (self) self->IsBlockAction = false;
        OnShuffle.Raise(false);
    };
    if (!handleShuffle) {
        // Without a shuffle part the board stays as it is; the booster still
        // ends so the board is not left blocked.
        engine::Log::Error("AbsLevelController: no shuffle part to flip the board");
        done();
        return;
    }
    handleShuffle->ShuffleMap(done);
}

// Picks the rope under the pointer and sends the scissors to it. False means that nothing was hit
// and nothing was announced or started; true means that the cut is under way, and IsBlockAction is
// cleared later, when the cut reports that it is done.
bool AbsLevelController::TryGetRope() {
    engine::RopeSolver* solver = ropeSolver.get();
    const CameraManager* cameras = CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    if (!solver || !camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RopeRayHit hit;
    if (!solver->Raycast(ray, kScissorRayFilter, kScissorRayDistance, kScissorRayThickness, hit)) return false;
    int start = 0;
    int size = 0;
    if (!solver->GetSimplexStartAndSize(hit.simplexIndex, start, size) || size < 1) return false;
    // The ray hits a simplex, which can span several particles; its first particle stands for the
    // hit from here on.
    const int particle = solver->simplices()[static_cast<std::size_t>(start)];
    engine::RopeActor* actor = solver->particleToActor(particle);
    AbsRope* rope = actor ? actor->GetComponent<AbsRope>() : nullptr;
    if (!rope) return false;
    const std::vector<engine::RopeElement>& elements = actor->elements();
    int element = -1;
    // Neighbouring elements share a particle, and the first one in order is cut: with elements
    // (3,4) and (4,5), a hit on particle 4 selects index 0.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].particle1 == particle || elements[i].particle2 == particle) {
            element = static_cast<int>(i);
            break;
        }
    // Only a cut that goes ahead is announced, so a miss defuses no bomb.
    if (element < 0) return false;
    // A rope that has a parent is announced as that parent, while the cut itself goes to the piece
    // that was hit.
    cutRopeAction.Raise(rope->ParentRope() ? rope->ParentRope() : rope);
    // Particle positions are relative to the solver, so they are converted to world space for the
    // scissors' flight.
    const glm::vec3 cutPoint = solver->transform()->TransformPoint(solver->positions()[static_cast<std::size_t>(particle)]);

    // The flight and the cut delay span many frames, in which the controller or the rope may be
    // destroyed, hence Refs and not plain pointers.
    engine::Ref<AbsLevelController> self(this);
    engine::Ref<AbsRope> target(rope);
    auto cut = [self, target, element] {
        AbsRope* hitRope = target.get();
        CutRope* cutter = hitRope ? hitRope->GetComponent<CutRope>() : nullptr;
        auto done = [self] {
            if (self) self->IsBlockAction = false;
        };
        if (!cutter) {
            engine::Log::Error("AbsLevelController: the cut rope has no cutter");
            done();
            return;
        }
        engine::DOVirtual::DelayedCall(kScissorCutDelay, [target, element, done] {
            AbsRope* stillThere = target.get();
            if (!stillThere) return;
            if (CutRope* c = stillThere->GetComponent<CutRope>()) c->CutRopeCustom(element, stillThere, done);
        }).SetId(cutter);
    };
    GameManager* game = GameManager::Instance();
    engine::GameObject* scissorsObject = game ? game->scissos.get() : nullptr;
    Scissors* scissors = scissorsObject ? scissorsObject->GetComponent<Scissors>() : nullptr;
    // Both branches run the same cut callback: after the flight when there are scissors, at once
    // when there are none.
    if (scissors)
        scissors->Follow(cutPoint, kScissorFlightSeconds, cut);
    else {
        engine::Log::Error("AbsLevelController: the game has no scissors; the rope is cut where it lies");
        cut();
    }
    return true;
}

// Walks the ropes in listRope order and each rope's knots in their own order, and returns the
// first visible knot that satisfies pred, or null. Checking activeInHierarchy also passes over
// knots whose rope is hidden.
template <typename Pred>
KnotBase* AbsLevelController::FirstActiveKnot(Pred pred) const {
    for (const engine::Ref<AbsRope>& ref : listRope) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        for (KnotBase* knot : rope->Knots())
            if (knot && knot->gameObject()->activeInHierarchy() && pred(*knot)) return knot;
    }
    return nullptr;
}

KnotBase* AbsLevelController::GetIceKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isFreeze; });
}

KnotBase* AbsLevelController::GetBombKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isBomb(); });
}

KnotBase* AbsLevelController::GetLockedKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isLocked; });
}

// Looks up one knot by position and returns it only if it is visible and locked. knotIndex counts
// every entry of Knots(), hidden ones included, so the numbering does not shift when a knot is
// hidden.
KnotBase* AbsLevelController::GetKnotLockedInRope(int ropeIndex, int knotIndex) const {
    if (ropeIndex < 0 || ropeIndex >= static_cast<int>(listRope.size())) return nullptr;
    AbsRope* rope = listRope[static_cast<std::size_t>(ropeIndex)].get();
    if (!rope || !rope->IsActive()) return nullptr;
    const std::vector<KnotBase*> knots = rope->Knots();
    if (knotIndex < 0 || knotIndex >= static_cast<int>(knots.size())) return nullptr;
    KnotBase* knot = knots[static_cast<std::size_t>(knotIndex)];
    if (!knot || !knot->gameObject()->activeInHierarchy() || !knot->isLocked) return nullptr;
    return knot;
}

// The lock state is read at the time of the call, so switching on and switching off can reach
// different knots.
void AbsLevelController::EnableHightLightLockedKnotExist(bool isActive) {
    for (const engine::Ref<AbsRope>& ref : listRope) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        for (KnotBase* knot : rope->Knots())
            if (knot && knot->gameObject()->activeInHierarchy() && knot->isLocked) knot->ActiveHighLight(isActive);
    }
}

// Runs fn after the given time and remembers the id so that ReleaseBoard can cancel it. Without an
// engine, fn runs before this returns and the id is 0, so callers must be ready for the immediate
// call.
engine::DelayedCallId AbsLevelController::Delay(float seconds, std::function<void()> fn) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        fn();
        return 0;
    }
    const engine::DelayedCallId id = engine->DelayedCall(seconds, std::move(fn), false, engine::Ref<engine::Object>(this));
    // Ids are not removed when their call has run; they stay listed until CancelDelayedCalls
    // empties the list.
    delayedCalls_.push_back(id);
    return id;
}

// Covers the calls made through Delay. The pending stop of SwitchSolverStepping is not in this
// list and is tracked by its own id.
void AbsLevelController::CancelDelayedCalls() {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        for (engine::DelayedCallId id : delayedCalls_) engine->CancelDelayedCall(id);
    delayedCalls_.clear();
}

} // namespace Vornic
