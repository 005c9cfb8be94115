#pragma once
// The free-rope detector of a level controller. It finds the ropes that have
// come loose, touching no other rope, not held by the dragged knot and not
// resting against a blocking object, and pulls them off the board.
//
// It reads only the rope solver's two contact reports, and only inside a
// short window opened by what can free a rope: a knot put down, a rope that
// has left the board, a finished flip-board shuffle, an opened clamp. The
// window runs down only while the level clock runs. A particle report starts
// a scan that marks the ropes touching another rope (spread over frames on a
// busy board); the next collider report runs a pull pass over the others.
// A move that frees nothing sends the pull_fail notice, on which grass spreads.

#include <cstdint>
#include <vector>

#include "board/controllers/AbsLevelHandleFreeRope.h"
#include "core/ObserverValue.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "engine/rope/Contact.h"

namespace engine {
class RopeActor;
class RopeSolver;
} // namespace engine

namespace Vornic {

class AbsLevelController;
class AbsRope;

class LevelHandleFreeRope : public AbsLevelHandleFreeRope {
    COMPONENT(Vornic, LevelHandleFreeRope)
public:
    // Seconds a board change keeps the search open.
    static constexpr float kCheckWindowSeconds = 1.0f;
    // Two ropes, or a rope and a blocking object, closer than this (board
    // units, surface to surface) touch.
    static constexpr float kTouchDistance = 0.1f;
    // With this much countdown left or less (seconds, no freeze time) nothing
    // is pulled any more: the level is about to be lost on time.
    static constexpr float kMinTimeToPull = 0.5f;
    // Seconds after the first pull pass of a move before a move that freed
    // nothing is told (pull_fail).
    static constexpr float kPullFailDelay = 0.2f;
    // A scan pauses for a frame at every this-many-th part of the contact list.
    static constexpr int kScanSlices = 4;
    // Colliders on this layer keep a loose rope that rests on them on the board.
    static constexpr const char* kBlockLayerName = "ObjectBlock";

    engine::Ref<AbsLevelController> levelController;
    // Ropes seen touching another rope in the last scan (a strand stands for
    // its compound rope), in the order found.
    std::vector<engine::Ref<AbsRope>> listRopeContact;
    // The active ropes of the level not in listRopeContact, in rope-list
    // order: the pull candidates.
    std::vector<engine::Ref<AbsRope>> listRopeFree;
    bool hasRegisterEvent = false;
    // The search window: scans start only while it is above 0.
    float checkParticlesTimer = 0.0f;
    // Finished scans not yet used by a pull pass.
    int checkCollisionCount = 0;
    // No scan waits for its pull pass; a new scan may start.
    bool availableToCheck = true;
    // A pull-fail check has been started since the last accepted move.
    bool checkingPulledRope = false;
    // A pull pass pulled at least one rope since the last accepted move.
    bool ropePulled = false;

    void Initialized(AbsLevelController* controller) override;
    void Setup() override;
    void Clear() override;
    // A knot was picked: a scan still running, or one waiting for its pull
    // pass, is dropped, and the next window starts afresh.
    void StopScan() override;

    // The solver's reports (subscribed by Setup).
    void CheckParticle(engine::RopeSolver& solver, const engine::ContactList& contacts);
    void CheckCollision(engine::RopeSolver& solver, const engine::ContactList& contacts);

    bool IsScanning() const { return scanRoutine_ != 0; }

protected:
    void OnDestroy() override;
    // Whether a scanned rope (active, in the controller's rope list) may be
    // pulled: here, that it touches no other rope.
    virtual bool IsRopeFree(AbsRope& rope) const;
    // Whether the clock still lets a pull pass pull: more than kMinTimeToPull
    // left, or freeze time running.
    virtual bool MayPullNow(const AbsLevelController& controller) const;
    // Whether a move that freed nothing is told (pull_fail).
    virtual bool ReportsPullFail() const { return true; }
    static bool Contains(const std::vector<engine::Ref<AbsRope>>& list, const AbsRope* rope);

private:
    // Window events.
    void onSelectKnot(const master::ObserverValue& value);
    void onFinishBooster(const master::ObserverValue& value);
    void onUnlockClaim(const master::ObserverValue& value);
    void ReleaseKnot(const master::ObserverValue& value);
    void OnRopePull(AbsRope* rope);

    engine::Routine ScanContacts(engine::Ref<engine::RopeSolver> solver);
    engine::Routine PullRopes(engine::Ref<engine::RopeSolver> solver);
    engine::Routine CheckPullFail();

    void StopScanRoutine();
    void StopPullRoutine();
    void Unregister();
    void SubscribeSolver(engine::RopeSolver* solver);
    void UnsubscribeSolver();
    // The board rope a solver rope belongs to (its compound rope for a strand).
    static AbsRope* BoardRopeOf(engine::RopeActor* actor);
    // One of the ropes of the knot being dragged (a strand's compound counts).
    bool IsHeldByCurrentKnot(const AbsRope* rope) const;

    engine::RoutineId scanRoutine_ = 0;
    engine::RoutineId pullRoutine_ = 0;
    engine::EventToken selectRopeToken_ = engine::kNoEventToken;
    engine::EventToken finishBoosterToken_ = engine::kNoEventToken;
    engine::EventToken unlockClampToken_ = engine::kNoEventToken;
    engine::EventToken releaseKnotToken_ = engine::kNoEventToken;
    engine::EventToken ropePullToken_ = engine::kNoEventToken;
    engine::Ref<engine::RopeSolver> subscribedSolver_;
    engine::EventToken particleReportToken_ = engine::kNoEventToken;
    engine::EventToken colliderReportToken_ = engine::kNoEventToken;
    // The particle report a scan walks, taken when the scan begins: a scan
    // spread over frames sees every contact of one step, none moved past
    // the walk by a later step's report.
    engine::ContactList scanContacts_;
    // Working lists of the pull pass, kept so a pass allocates nothing once grown.
    std::vector<const AbsRope*> blockedScratch_;
    std::vector<engine::Ref<AbsRope>> candidateScratch_;
};

} // namespace Vornic
