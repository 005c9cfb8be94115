/*
 * Takes loose ropes off the board by passing work between the solver's two reports. Game events
 * set checkParticlesTimer, and while it is above zero a particle report starts ScanContacts, which
 * fills listRopeContact and listRopeFree and raises checkCollisionCount. A later collider report
 * sees that count and starts PullRopes, which takes the count back, pulls the free ropes and sets
 * availableToCheck again, so scans and pull passes take turns. Setup reads the solver from the
 * controller given to Initialized, so Initialized comes first; Clear undoes the subscriptions, and
 * the next Setup makes them anew.
 */
#include "board/controllers/LevelHandleFreeRope.h"

#include <algorithm>

#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTable.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace Vornic {

namespace {

using master::Observer;
using master::ObserverName;
using master::ObserverValue;

// select_rope: the knot's ropes were lifted / put down.
constexpr int kRopesLifted = 1;
constexpr int kRopesPutDown = 0;
// OnFinishBooster: the flip board has finished its shuffle.
constexpr int kFlipBoardFinished = 2;
constexpr int kNoBoosterFinished = -1;

// The particle behind a report body (a simplex index), -1 when the index
// names no simplex.
int ParticleOfSimplex(const engine::RopeSolver& solver, int simplex) {
    const std::vector<int>& simplices = solver.simplices();
    // The index comes from a contact report, so both ends are checked before it is used; callers
    // treat -1 as "skip this contact".
    if (simplex < 0 || simplex >= static_cast<int>(simplices.size())) return -1;
    return simplices[static_cast<std::size_t>(simplex)];
}

} // namespace

void LevelHandleFreeRope::Initialized(AbsLevelController* controller) { levelController = controller; }

// Can run again for a new level without a Clear in between: the event subscriptions are made once
// and kept, while the solver is compared each time and subscribed again only when it has changed.
void LevelHandleFreeRope::Setup() {
    listRopeContact.clear();
    listRopeFree.clear();
    if (!hasRegisterEvent) {
        hasRegisterEvent = true;
        // Each channel hands over its current value at once; the window state
        // is reset below, so an old value opens nothing.
        selectRopeToken_ = Observer::GetObservable(ObserverName::select_rope, kRopesPutDown)
                               .Subscribe([this](const ObserverValue& v) { onSelectKnot(v); });
        finishBoosterToken_ = Observer::GetObservable(ObserverName::OnFinishBooster, kNoBoosterFinished)
                                  .Subscribe([this](const ObserverValue& v) { onFinishBooster(v); });
        unlockClampToken_ = Observer::GetObservable(ObserverName::unlock_clamp)
                                .Subscribe([this](const ObserverValue& v) { onUnlockClaim(v); });
        releaseKnotToken_ = Observer::GetObservable(ObserverName::release_knot)
                                .Subscribe([this](const ObserverValue& v) { ReleaseKnot(v); });
        ropePullToken_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* rope) { OnRopePull(rope); });
    }
    // The controller may have made a new solver since the last level.
    engine::RopeSolver* solver = levelController ? levelController->ropeSolver.get() : nullptr;
    // The token test also lets the first Setup through when there is no solver: both pointers are
    // then null and equal, yet the warning still has to be logged.
    if (solver != subscribedSolver_.get() || !particleReportToken_) {
        UnsubscribeSolver();
        if (solver) SubscribeSolver(solver);
        else engine::Log::Warning("LevelHandleFreeRope: the level has no rope solver, no rope will come free");
    }
    // Must stay below the subscriptions: a select_rope value of 0 handed over at once runs
    // onSelectKnot, which sets the timer to 1.0, and this line takes that back.
    checkParticlesTimer = 0.0f;
    checkCollisionCount = 0;
    availableToCheck = true;
}

// Events are cut first, so none of them can open a window or start a routine while the rest is
// torn down. The timer and the scan count are left as they are, since Setup resets them.
void LevelHandleFreeRope::Clear() {
    Unregister();
    StopScanRoutine();
    StopPullRoutine();
    listRopeContact.clear();
    listRopeFree.clear();
}

void LevelHandleFreeRope::StopScan() {
    StopScanRoutine();
    StopPullRoutine();
    checkCollisionCount = 0;
    // A scan stopped halfway does not reach the pull pass that would set this flag again, so
    // without this line no further scan could start.
    availableToCheck = true;
}

void LevelHandleFreeRope::OnDestroy() { Unregister(); }

void LevelHandleFreeRope::Unregister() {
    // Makes a second call do nothing, as when OnDestroy follows Clear.
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    Observer::GetObservable(ObserverName::select_rope).Unsubscribe(selectRopeToken_);
    Observer::GetObservable(ObserverName::OnFinishBooster).Unsubscribe(finishBoosterToken_);
    Observer::GetObservable(ObserverName::unlock_clamp).Unsubscribe(unlockClampToken_);
    Observer::GetObservable(ObserverName::release_knot).Unsubscribe(releaseKnotToken_);
    AbsRope::OnRopePullComplete.Unsubscribe(ropePullToken_);
    selectRopeToken_ = finishBoosterToken_ = unlockClampToken_ = releaseKnotToken_ = ropePullToken_ =
        engine::kNoEventToken;
    UnsubscribeSolver();
}

void LevelHandleFreeRope::SubscribeSolver(engine::RopeSolver* solver) {
    // Remembered here because the controller may hold another solver by the time the tokens are
    // given back; they are only valid on the solver that issued them.
    subscribedSolver_ = solver;
    particleReportToken_ = solver->OnParticleCollision.Subscribe(
        [this](engine::RopeSolver& s, const engine::ContactList& c) { CheckParticle(s, c); });
    colliderReportToken_ = solver->OnCollision.Subscribe(
        [this](engine::RopeSolver& s, const engine::ContactList& c) { CheckCollision(s, c); });
}

void LevelHandleFreeRope::UnsubscribeSolver() {
    // If the solver is already gone there is nothing to unsubscribe from, and only the tokens are
    // reset.
    if (engine::RopeSolver* solver = subscribedSolver_.get()) {
        solver->OnParticleCollision.Unsubscribe(particleReportToken_);
        solver->OnCollision.Unsubscribe(colliderReportToken_);
    }
    subscribedSolver_ = nullptr;
    particleReportToken_ = colliderReportToken_ = 0;
}

// Stops the routine but leaves availableToCheck alone; a caller that does not start a new scan has
// to set the flag itself, as StopScan does.
void LevelHandleFreeRope::StopScanRoutine() {
    if (scanRoutine_) StopCoroutine(scanRoutine_);
    scanRoutine_ = 0;
}

void LevelHandleFreeRope::StopPullRoutine() {
    if (pullRoutine_) StopCoroutine(pullRoutine_);
    pullRoutine_ = 0;
}

// ------------------------------------------------------------ window events

void LevelHandleFreeRope::onSelectKnot(const ObserverValue& value) {
    // A value that is not a number reads as -1, which matches neither state and changes nothing.
    const int state = value.AsInt(-1);
    if (state == kRopesLifted) {
        // The ropes are moving: what a running scan found no longer holds.
        StopScan();
        checkCollisionCount = 0;
        checkParticlesTimer = 0.0f;
    } else if (state == kRopesPutDown) {
        availableToCheck = true;
        // Sets the window rather than adding to it, so two events close together still leave 1.0
        // second, not 2.0.
        checkParticlesTimer = kCheckWindowSeconds;
    }
}

void LevelHandleFreeRope::onFinishBooster(const ObserverValue& value) {
    if (value.AsInt(kNoBoosterFinished) == kFlipBoardFinished) checkParticlesTimer = kCheckWindowSeconds;
}

void LevelHandleFreeRope::onUnlockClaim(const ObserverValue& value) {
    if (!value.IsNull()) checkParticlesTimer = kCheckWindowSeconds;
}

// Starts the bookkeeping of a new move. LevelHandleSelect sends release_knot only for an accepted
// move, so a knot that is put back leaves both flags as they were.
void LevelHandleFreeRope::ReleaseKnot(const ObserverValue& /*value*/) {
    checkingPulledRope = false;
    ropePulled = false;
}

void LevelHandleFreeRope::OnRopePull(AbsRope* /*rope*/) {
    AbsLevelController* controller = levelController.get();
    // With a knot in hand the window stays shut, because a lift has just closed it and the ropes
    // are still moving.
    if (controller && !controller->currentKnot) checkParticlesTimer = kCheckWindowSeconds;
}

// ------------------------------------------------------------ reports

void LevelHandleFreeRope::CheckParticle(engine::RopeSolver& solver, const engine::ContactList& /*contacts*/) {
    AbsLevelController* controller = levelController.get();
    // While actions are blocked the method returns before the countdown, so the window keeps its
    // remaining time instead of running out unused.
    if (!controller || controller->IsBlockAction) return;
    // The timer loses one deltaTime per report. With 0.02 seconds a step, a window of 1.0 lasts
    // about 50 reports. Until the level has started nothing is subtracted, so an open window stays
    // open.
    if (controller->IsStarted) checkParticlesTimer -= engine::Time::deltaTime();
    // availableToCheck is false from the start of a scan until its pull pass, so one window can
    // hold several scans in a row but not two at once.
    if (checkParticlesTimer > 0.0f && availableToCheck) {
        StopScanRoutine();
        scanRoutine_ = StartCoroutine(ScanContacts(&solver));
    }
}

void LevelHandleFreeRope::CheckCollision(engine::RopeSolver& solver, const engine::ContactList& /*contacts*/) {
    AbsLevelController* controller = levelController.get();
    // The window timer is not asked here: a scan that ends just after the window has closed still
    // gets its pull pass.
    if (!controller || controller->IsBlockAction || checkCollisionCount < 1) return;
    StopPullRoutine();
    pullRoutine_ = StartCoroutine(PullRopes(&solver));
    // checkingPulledRope stays true until the next release_knot, so a move starts one fail check
    // however many pull passes it gets.
    if (!checkingPulledRope && ReportsPullFail()) StartCoroutine(CheckPullFail());
}

// ------------------------------------------------------------ routines

engine::Routine LevelHandleFreeRope::ScanContacts(engine::Ref<engine::RopeSolver> solverRef) {
    availableToCheck = false;
    co_await engine::EndOfFrame();

    listRopeContact.clear();
    listRopeFree.clear();
    engine::RopeSolver* solver = solverRef.get();
    if (!solver) {
        scanRoutine_ = 0;
        // The gate has to be opened on this early exit too, as no pull pass will follow to do it.
        availableToCheck = true;
        co_return;
    }
    // The walk reads the report of the step it began with, a slice a frame:
    // a contact that a later step lists at a place already walked is not missed.
    scanContacts_.assign(solver->particleContacts().begin(), solver->particleContacts().end());
    const std::size_t slice = scanContacts_.size() / kScanSlices;
    std::size_t breakIndex = slice;
    for (std::size_t i = 0; i < scanContacts_.size(); ++i) {
        // Read again for each contact, since the solver may have gone during a pause of the walk.
        solver = solverRef.get();
        if (!solver) {
            scanRoutine_ = 0;
            availableToCheck = true;
            co_return;
        }
        const engine::Contact contact = scanContacts_[i];
        // A gap of 0.05 counts as touching, and so does a negative distance, where the surfaces
        // overlap; 0.1 or more does not.
        if (contact.distance >= kTouchDistance) continue;
        const int particleA = ParticleOfSimplex(*solver, contact.bodyA);
        const int particleB = ParticleOfSimplex(*solver, contact.bodyB);
        if (particleA < 0 || particleB < 0) continue;
        engine::RopeActor* actorA = solver->particleToActor(particleA);
        engine::RopeActor* actorB = solver->particleToActor(particleB);
        if (!actorA || !actorB) continue;
        // Contacts of a rope with itself are passed over, as a rope does not hold itself.
        if (actorA != actorB) {
            AbsRope* ropeA = BoardRopeOf(actorA);
            AbsRope* ropeB = BoardRopeOf(actorB);
            if (!ropeA || !ropeB) continue;
            // Two strands of one compound rope do not hold each other.
            if (ropeA == ropeB) continue;
            // Both sides of the contact are marked, since each holds the other. Contains keeps a
            // rope with many contacts from being listed more than once.
            for (AbsRope* rope : {ropeA, ropeB})
                if (rope->IsActive() && !Contains(listRopeContact, rope)) listRopeContact.emplace_back(rope);
        }
        if (i == breakIndex) {
            co_await engine::NextFrame();
            breakIndex = i + slice;
        }
    }

    // Raised before listRopeFree is filled, which is fine because there is no co_await from here
    // to the end, so no report can run in between. availableToCheck stays false: the results now
    // wait for PullRopes.
    ++checkCollisionCount;
    if (AbsLevelController* controller = levelController.get())
        for (const engine::Ref<AbsRope>& ref : controller->listRope) {
            AbsRope* rope = ref.get();
            if (rope && rope->IsActive() && IsRopeFree(*rope)) listRopeFree.emplace_back(rope);
        }
    scanRoutine_ = 0;
}

engine::Routine LevelHandleFreeRope::PullRopes(engine::Ref<engine::RopeSolver> solverRef) {
    // Uses up one finished scan, so one scan leads to one pull pass.
    --checkCollisionCount;
    AbsLevelController* controller = levelController.get();
    engine::RopeSolver* solver = solverRef.get();
    if (controller && solver) {
        // Ropes resting against a blocking object stay on the board.
        std::vector<const AbsRope*>& blocked = blockedScratch_;
        blocked.clear();
        const int blockLayer = engine::LayerMask::NameToLayer(kBlockLayerName);
        for (const engine::Contact& contact : solver->colliderContacts()) {
            if (contact.distance > kTouchDistance) continue;
            // In this report bodyA is the rope's simplex and bodyB a collider handle, unlike the
            // particle report, where both are simplices.
            engine::Collider* collider = engine::ColliderTable::Get(contact.bodyB);
            if (!collider) continue;
            const int particle = ParticleOfSimplex(*solver, contact.bodyA);
            engine::RopeActor* actor = particle < 0 ? nullptr : solver->particleToActor(particle);
            if (!actor) continue;
            // Colliders on other layers, such as a plain floor, do not keep a rope. A rope may be
            // pushed several times; the list is only searched, so repeats do no harm.
            if (collider->gameObject()->layer() == blockLayer)
                if (const AbsRope* rope = BoardRopeOf(actor)) blocked.push_back(rope);
        }

        if (MayPullNow(*controller)) {
            // A pull raises events whose listeners run now; walk a copy.
            std::vector<engine::Ref<AbsRope>>& candidates = candidateScratch_;
            candidates.assign(listRopeFree.begin(), listRopeFree.end());
            for (const engine::Ref<AbsRope>& ref : candidates) {
                AbsRope* rope = ref.get();
                // Checked again because the rope may have gone or been switched off since the
                // scan, or by a listener of an earlier pull in this same loop.
                if (!rope || !rope->IsActive() || IsHeldByCurrentKnot(rope)) continue;
                if (std::find(blocked.begin(), blocked.end(), rope) != blocked.end()) continue;
                rope->PullBack();
                ropePulled = true;
            }
        }
    }
    // Reached even when the controller or solver is missing or the clock forbids pulling, so the
    // next scan is not locked out.
    availableToCheck = true;
    co_await engine::NextFrame();
    pullRoutine_ = 0;
}

engine::Routine LevelHandleFreeRope::CheckPullFail() {
    checkingPulledRope = true;
    co_await engine::WaitForSeconds(kPullFailDelay);
    // Later passes within the delay count as well: if the first pass pulls nothing and one 0.1
    // seconds later pulls a rope, no pull_fail is sent.
    if (ropePulled) co_return;
    AbsLevelController* controller = levelController.get();
    KnotBase* knot = controller ? controller->currentKnot.get() : nullptr;
    // The knot may be null here, when none is in hand at the end of the delay.
    Observer::Notify(ObserverName::pull_fail, knot, true);
}

// ------------------------------------------------------------ helpers

bool LevelHandleFreeRope::IsRopeFree(AbsRope& rope) const { return !Contains(listRopeContact, &rope); }

bool LevelHandleFreeRope::MayPullNow(const AbsLevelController& controller) const {
    // With no freeze time, 0.6 seconds left allows a pull and exactly 0.5 does not; with SlowTimer
    // at 0.1, even 0.3 seconds left allows it.
    return controller.LevelTimer > kMinTimeToPull || controller.SlowTimer > 0.0f;
}

AbsRope* LevelHandleFreeRope::BoardRopeOf(engine::RopeActor* actor) {
    AbsRope* rope = actor->gameObject()->GetComponent<AbsRope>();
    if (!rope) return nullptr;
    if (AbsRope* parent = rope->ParentRope()) return parent;
    return rope;
}

bool LevelHandleFreeRope::IsHeldByCurrentKnot(const AbsRope* rope) const {
    AbsLevelController* controller = levelController.get();
    KnotBase* knot = controller ? controller->currentKnot.get() : nullptr;
    if (!knot) return false;
    // A knot lists the strands that end on it; the pull candidates are board
    // ropes, so a strand's compound rope counts as held too.
    for (const engine::Ref<AbsRope>& ref : knot->Ropes()) {
        const AbsRope* held = ref.get();
        if (!held) continue;
        // ParentRope covers the strand case: a knot listing one strand also keeps the compound
        // rope, which is what the candidate list holds.
        if (held == rope || held->ParentRope() == rope) return true;
    }
    return false;
}

bool LevelHandleFreeRope::Contains(const std::vector<engine::Ref<AbsRope>>& list, const AbsRope* rope) {
    for (const engine::Ref<AbsRope>& ref : list)
        if (ref.get() == rope) return true;
    return false;
}

} // namespace Vornic
