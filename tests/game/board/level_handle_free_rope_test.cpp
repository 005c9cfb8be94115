/*
 * Plays out small rope boards in a physics world to pin down when the free-rope detector pulls a
 * rope out of the level. A test strings ropes, loads the detector, then raises the notices the
 * game would raise and steps time. Such a notice sets checkParticlesTimer to one second; while
 * that window is open the detector scans for contacts and pulls ropes that nothing holds. Results
 * are read from the ropes' active flags, the controller's listRopeSequence and two lists filled by
 * subscriptions. Setup has to come before the notices, since a detector that is not subscribed
 * reacts to none of them.
 */
#include "tests/support/rope_world.h"

#include <functional>
#include <string>
#include <vector>

#include "board/controllers/LevelHandleFreeRope.h"
#include "core/Observer.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

using master::Observer;
using master::ObserverName;
using master::ObserverValue;
using Vornic::AbsRope;
using Vornic::KnotBase;
using Vornic::LevelHandleFreeRope;

namespace {

// A compound rope of two strands meeting on a shared middle knot, as far as
// the free-rope detector and a pull-out ask of it.
class TwoStrandRope : public AbsRope {
    COMPONENT(, TwoStrandRope)
public:
    // Filled by hand in the test. The strands are not put in the controller's list, so a pull
    // reaches them through PullBack below.
    std::vector<Vornic::Rope*> strands;

    // Empty because the test sets the index and wires the strands itself.
    void Initialize(int, Vornic::AbsLevelController*, const DB_Rope&, const engine::Material*,
                    const glm::vec4&) override {}
    void OnSelect() override {}
    void OnUnselect() override {}
    void ResetColor() override {}
    bool CheckMaxLength() override { return false; }
    // Goes inactive as a whole first, then releases each strand, so one pull on the compound takes
    // all its parts along.
    void PullBack() override {
        active = false;
        for (Vornic::Rope* strand : strands) strand->PullBack();
    }
    void Disappear() override { active = false; }
    int GetTotalRope() override { return static_cast<int>(strands.size()); }
    std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() override { return {}; }
    void ChangeSkin(int) override {}
    void EnableHighlight(bool, float) override {}
    std::vector<KnotBase*> Knots() override { return {}; }
    int Index() const override { return index; }
    void Index(int value) override { index = value; }
    bool IsActive() const override { return active; }
    void IsActive(bool value) override { active = value; }
    bool IsSelected() const override { return false; }
    void IsSelected(bool) override {}
    int ColorIndex() const override { return 0; }
    void ColorIndex(int) override {}
    glm::vec4 RopeColor() const override { return glm::vec4(1.0f); }
    void RopeColor(const glm::vec4&) override {}
    // Null makes this the top of the parent chain; each strand names it as parent instead.
    AbsRope* ParentRope() const override { return nullptr; }
    void ParentRope(AbsRope*) override {}

    bool active = true;
    int index = 0;
};

// Board with a detector on the controller's own object, plus recorders for the two signals the
// tests count: failed moves and completed pulls.
class FreeRopeTest : public RopeWorld {
protected:
    static constexpr float kGroundHeight = -0.15f;
    // Long enough for a scan and the pull pass after it on a small board
    // (physics steps at 50 Hz, frames at 60).
    static constexpr float kPassSeconds = 0.15f;
    // Mask and category bits of a knot's model collider. The ground uses them here and the blocker
    // spheres build the same filter, so ropes meet both alike.
    static constexpr std::uint32_t kBoardFilter =
        engine::CollisionFilter::FromBits(KnotBase::kModelColliderMask, KnotBase::kModelColliderCategoryBits);
    // The base world comes first, because it provides the controller that the detector is added
    // to.
    void SetUp() override {
        RopeWorld::SetUp();
        detector = controller->gameObject()->AddComponent<LevelHandleFreeRope>();
        detector->Initialized(controller);
        controller->handleFreeRope = detector;
        // Sixty seconds keeps the level well clear of the last half second, in which pulls are
        // held back. Together with IsStarted it gives a running clock, so the search window can
        // run down; tests that need another state change these two afterwards.
        controller->LevelTimer = 60.0f;
        controller->IsStarted = true;
        // The board the ropes lie on.
        engine::GameObject* ground = engine::GameObject::Create("Board");
        ground->transform()->set_position({0.0f, kGroundHeight, 0.0f});
        ground->AddComponent<engine::PlaneCollider>()->filter = kBoardFilter;
        pullFailToken = Observer::GetObservable(ObserverName::pull_fail)
                            .Subscribe([this](const ObserverValue& v) { pullFails.push_back(v); });
        // Records the rope whose exit has finished, which comes later than the moment it turns
        // inactive.
        completeToken = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* r) { completes.push_back(r); });
        // Counts start from zero even if subscribing delivered a value at once.
        pullFails.clear();
    }
    // Both signals are static and outlive the fixture, while the callbacks capture this. Left
    // subscribed, they would write into a destroyed test object during the next test.
    void TearDown() override {
        detector->Clear();
        Observer::GetObservable(ObserverName::pull_fail).Unsubscribe(pullFailToken);
        AbsRope::OnRopePullComplete.Unsubscribe(completeToken);
    }

    // A rope of the level: strung, listed on the controller.
    Strung Level(const std::string& name, glm::vec3 a, glm::vec3 b, int middle = 7) {
        // The index is the list size plus one, so the first rope is 1 and the next 2. The numbers
        // expected in listRopeSequence follow from the order of these calls.
        Strung s = String(name, a, b, static_cast<int>(controller->listRope.size()) + 1, 0, middle);
        controller->listRope.emplace_back(s.rope);
        return s;
    }
    // Two ropes crossing in the middle of the board.
    std::pair<Strung, Strung> Crossing() {
        // Braced initialisers run left to right, so X is listed before Y: indices 1 and 2 on an
        // empty board, 2 and 3 if one rope was added earlier.
        return {Level("X", {-2, 0, 0}, {2, 0, 0}), Level("Y", {0, 0, -2}, {0, 0, 2})};
    }
    // The board is loaded (subscriptions) and settles a moment.
    void Load() {
        // May be called again after more ropes are added, because a repeated Setup does not
        // subscribe twice.
        detector->Setup();
        Run(0.3f);
    }
    // A knot put down after it settled in its holes.
    static void PutDown() { Observer::Notify(ObserverName::select_rope, 0, true); }
    // The same channel as the put down, told apart by the value: 0 opens the window, 1 closes it
    // and stops a scan.
    static void PickUp() { Observer::Notify(ObserverName::select_rope, 1, true); }
    // Marks the start of a new move for the failure check. It does not replace the put down or
    // flip notice, which the tests still send to open the window.
    static void AcceptMove(KnotBase* knot) { Observer::Notify(ObserverName::release_knot, knot, true); }
    // The value 2 is the booster that opens the window; value 0 on the same channel does not.
    static void FlipBoardDone() { Observer::Notify(ObserverName::OnFinishBooster, 2, true); }
    void Frames(int n) { engine_.RunFrames(n, kDt); }

    LevelHandleFreeRope* detector = nullptr;
    std::vector<ObserverValue> pullFails;
    std::vector<AbsRope*> completes;
    engine::EventToken pullFailToken = engine::kNoEventToken, completeToken = engine::kNoEventToken;
};

} // namespace

// Two seconds without a notice must change nothing, then a single put down is enough.
TEST_F(FreeRopeTest, ALooseRopeWaitsForTheWindowThenLeaves) {
    Strung free = Level("Free", {-2, 0, 3}, {2, 0, 3});
    Load();
    Run(2.0f);
    EXPECT_TRUE(free.rope->IsActive()) << "no board change yet: nothing is searched";
    EXPECT_LE(detector->checkParticlesTimer, 0.0f);

    PutDown();
    // Checked before any frame runs, so the notice sets the timer directly and not at the next
    // update.
    EXPECT_EQ(detector->checkParticlesTimer, 1.0f);
    Run(kPassSeconds);
    EXPECT_FALSE(free.rope->IsActive());
    EXPECT_EQ(controller->listRopeSequence, std::vector<int>{1});
    // The rope is inactive as soon as it is pulled, but its completion signal arrives only when
    // the exit has played out.
    Run(1.0f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], free.rope);
    EXPECT_TRUE(pullFails.empty());
}

// Each rope is held by its contact with the other, so both end up in the contact list and none in
// the free list.
TEST_F(FreeRopeTest, CrossingRopesStayAndTheWindowRunsDownWithTheClock) {
    auto [x, y] = Crossing();
    Load();
    PutDown();
    Run(0.5f);
    EXPECT_TRUE(x.rope->IsActive());
    EXPECT_TRUE(y.rope->IsActive());
    ASSERT_EQ(detector->listRopeContact.size(), 2u);
    EXPECT_TRUE(detector->listRopeFree.empty());
    EXPECT_GT(detector->checkParticlesTimer, 0.0f);
    // 0.5 s have gone and about 0.5 s are left, so another 0.6 s takes the timer past zero.
    Run(0.6f);
    EXPECT_LE(detector->checkParticlesTimer, 0.0f) << "one second of running clock closes the window";
    // Gives a scan that began just before the window closed the frames it needs to finish.
    Frames(10);
    EXPECT_FALSE(detector->IsScanning());
    EXPECT_TRUE(x.rope->IsActive());
    EXPECT_TRUE(y.rope->IsActive());
}

TEST_F(FreeRopeTest, WithTheClockStoppedTheWindowStaysOpen) {
    controller->IsStarted = false;  // no knot picked, no booster used yet
    auto [x, y] = Crossing();
    Load();
    FlipBoardDone();
    // Three times the length of the window: with a running clock it would have closed long before.
    Run(3.0f);
    EXPECT_EQ(detector->checkParticlesTimer, 1.0f);
    EXPECT_TRUE(x.rope->IsActive());

    // The rope crossing it leaves: the one left behind goes in a later scan
    // of the window that is still open.
    y.rope->Disappear();
    Run(kPassSeconds);
    EXPECT_FALSE(x.rope->IsActive());
}

TEST_F(FreeRopeTest, ARopeTouchingOneBeingPulledOutWaitsForItToLeave) {
    auto [x, y] = Crossing();
    Load();
    // Pulled before the put down, so y is already inactive when the scan runs, yet its particles
    // still lie across x.
    y.rope->PullBack();  // the scissors release it; it still lies across x
    PutDown();
    Run(kPassSeconds);
    EXPECT_TRUE(x.rope->IsActive()) << "a rope on its way out still counts as touching";
    EXPECT_TRUE(completes.empty());

    // Once it has left, the window opens again and the one left behind goes.
    detector->checkParticlesTimer = 0.0f;
    // The timer was just set to zero, so it is y's completion signal that opens the window again,
    // with no knot held.
    Run(0.8f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], y.rope);
    Run(kPassSeconds);
    EXPECT_FALSE(x.rope->IsActive());
    // y comes first because its own PullBack recorded index 2, before the detector pulled x with
    // index 1.
    EXPECT_EQ(controller->listRopeSequence, (std::vector<int>{2, 1}));
}

// Indices follow the listing order: A 1, X 2, Y 3, B 4, C 5. The crossing pair stays, which leaves
// 1, 4, 5 for the first pass.
TEST_F(FreeRopeTest, EveryLooseRopeGoesInOnePassInRopeOrder) {
    Level("A", {-2, 0, -3}, {2, 0, -3});
    auto [x, y] = Crossing();
    Level("B", {-2, 0, 3}, {2, 0, 3});
    // Runs along z at x = 3.5, clear of the other ropes, which end at x = 2.
    Level("C", {3.5f, 0, -2}, {3.5f, 0, 2});
    Load();
    PutDown();
    Run(kPassSeconds);
    EXPECT_EQ(controller->listRopeSequence, (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(x.rope->IsActive());
    EXPECT_TRUE(y.rope->IsActive());

    // The last ropes leave once the crossing is undone: then no rope of the
    // level is active, which is what the controller's win check looks for.
    y.rope->Disappear();
    Run(1.0f);
    // X adds its index 2. Y's index 3 is missing because Disappear removes a rope without
    // recording a pull, although its exit still counts among the five completions.
    EXPECT_EQ(controller->listRopeSequence, (std::vector<int>{1, 4, 5, 2}));
    for (const auto& rope : controller->listRope) EXPECT_FALSE(rope->IsActive());
    EXPECT_EQ(completes.size(), 5u) << "each rope leaves once";
}

// The same sphere is tried on two layers, so the layer alone decides whether the rope is held.
TEST_F(FreeRopeTest, BlockingObjectsHoldALooseRope) {
    const int blockLayer = engine::LayerMask::NameToLayer("ObjectBlock");
    // Without this layer the first case would prove nothing, so the test stops here.
    ASSERT_GE(blockLayer, 0);
    struct Case {
        const char* name;
        int layer;
        bool stays;
    } cases[] = {{"ObjectBlock", blockLayer, true}, {"Default", 0, false}};
    float z = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strung s = Level(std::string("R_") + c.name, {-2, 0, z}, {2, 0, z});
        engine::GameObject* go = engine::GameObject::Create(std::string("Blocker_") + c.name);
        go->set_layer(c.layer);
        // The object reaches up into the rope strung over it.
        go->transform()->set_position({0.0f, -0.25f, z});
        // Centre at -0.25 plus radius 0.3 puts the top at 0.05, above the height 0 at which the
        // rope is strung.
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->filter = engine::CollisionFilter::FromBits(KnotBase::kModelColliderMask,
                                                          KnotBase::kModelColliderCategoryBits);
        detector->Setup();
        Run(1.0f);  // the rope lies on the object
        PutDown();
        Run(0.3f);
        EXPECT_EQ(s.rope->IsActive(), c.stays);
        if (c.stays) {
            // Taken away, the object no longer holds the rope.
            engine::Object::Destroy(go);
            PutDown();
            Run(0.3f);
            EXPECT_FALSE(s.rope->IsActive());
        }
        // Moves the next rope 4 units along z, away from what the previous case left behind.
        z += 4.0f;
    }
}

// The limit itself is excluded: 0.5 s left holds the rope and 0.51 s lets it go. With 0.3 s left a
// positive SlowTimer lifts the limit.
TEST_F(FreeRopeTest, NothingLeavesInTheLastHalfSecondUnlessTimeIsFrozen) {
    struct Case {
        float timer;
        float slow;
        bool pulled;
    } cases[] = {{0.5f, 0.0f, false}, {0.51f, 0.0f, true}, {0.3f, 2.0f, true}};
    float z = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer << " slow " << c.slow);
        Strung s = Level("R" + std::to_string(z), {-2, 0, z}, {2, 0, z});
        Load();
        // Because the value stands still, 0.51 stays above the limit for the whole pass; a running
        // countdown would be near 0.36 by its end.
        controller->LevelTimer = c.timer;  // the controller's countdown does not run here
        controller->SlowTimer = c.slow;
        PutDown();
        Run(kPassSeconds);
        EXPECT_EQ(!s.rope->IsActive(), c.pulled);
        s.rope->Disappear();
        z += 3.0f;
    }
}

TEST_F(FreeRopeTest, ABlockedActionSuspendsTheSearch) {
    Strung s = Level("Free", {-2, 0, 0}, {2, 0, 0});
    Load();
    controller->IsBlockAction = true;  // scissors armed
    PutDown();
    // Twice the window's length, so a timer that kept running would be past zero here.
    Run(2.0f);
    EXPECT_TRUE(s.rope->IsActive());
    EXPECT_EQ(detector->checkParticlesTimer, 1.0f) << "the window does not run down either";
    // Needs no new notice, since the window was kept open at its full second.
    controller->IsBlockAction = false;
    Run(kPassSeconds);
    EXPECT_FALSE(s.rope->IsActive());
}

TEST_F(FreeRopeTest, AMoveThatFreesNothingSendsPullFailOnce) {
    auto [x, y] = Crossing();
    Load();
    AcceptMove(x.first);
    PutDown();
    // Steps single frames to stop right where the check begins, so that the waits below are
    // measured from that point.
    for (int i = 0; i < 10 && !detector->checkingPulledRope; ++i) Frames(1);
    ASSERT_TRUE(detector->checkingPulledRope) << "the first pull pass starts the check";
    // Nothing is sent after 0.15 s, but it has been after 0.25 s. The delay leaves a rope time to
    // be pulled before the move counts as failed.
    Run(0.15f);
    EXPECT_TRUE(pullFails.empty());
    Run(0.1f);
    ASSERT_EQ(pullFails.size(), 1u);
    EXPECT_TRUE(pullFails[0].IsNull()) << "no knot is held";

    // More passes of the same move send nothing more.
    PutDown();
    // Long enough for this window to close, so the next part starts with no search running.
    Run(1.2f);
    EXPECT_EQ(pullFails.size(), 1u);

    // The next move that frees nothing sends it again, with the held knot.
    controller->currentKnot = y.first;
    // A newly accepted move arms the check again; the put down above did not.
    AcceptMove(y.first);
    FlipBoardDone();
    Run(0.5f);
    ASSERT_EQ(pullFails.size(), 2u);
    // The notice carries the knot in currentKnot, which was null for the first move.
    EXPECT_EQ(pullFails[1].AsObject<KnotBase>(), y.first);
}

// A crossing pair stays on the board, so it is the one pulled rope that keeps the notice from
// being sent.
TEST_F(FreeRopeTest, AMoveThatFreesARopeSendsNoPullFail) {
    Crossing();
    Strung free = Level("Free", {-2, 0, 3}, {2, 0, 3});
    Load();
    AcceptMove(free.first);
    PutDown();
    Run(0.5f);
    EXPECT_FALSE(free.rope->IsActive());
    EXPECT_TRUE(detector->ropePulled);
    EXPECT_TRUE(pullFails.empty());
}

TEST_F(FreeRopeTest, TheDraggedKnotsRopesStay) {
    Strung s = Level("Held", {-2, 0, 0}, {2, 0, 0});
    Load();
    // Held by its second end, and no other rope is near, so the held knot is all that keeps this
    // rope in place.
    controller->currentKnot = s.second;
    FlipBoardDone();
    Run(0.5f);
    EXPECT_TRUE(s.rope->IsActive());
    controller->currentKnot = nullptr;
    PutDown();
    Run(kPassSeconds);
    EXPECT_FALSE(s.rope->IsActive());
}

// Strand0 and Strand1 share knotM, and only the compound is in the level's list. The detector
// therefore has to trace strands to their parent, both for the held knot and for contacts.
TEST_F(FreeRopeTest, ACompoundRopeIsHeldThroughAnyOfItsKnotsAndItsStrandsDoNotHoldIt) {
    engine::GameObject* go = engine::GameObject::Create("Compound", solver->transform());
    auto* compound = go->AddComponent<TwoStrandRope>();
    // Matches the index given to both strands below, and what Level would give the first rope.
    compound->index = 1;
    controller->listRope.emplace_back(compound);
    const glm::vec3 a{-3, 0, 0}, m{0, 0, 0}, b{3, 0, 0};
    AddHole(a);
    AddHole(m);
    AddHole(b);
    Vornic::Knot* knotA = AddKnot("knotA", a);
    Vornic::Knot* knotM = AddKnot("knotM", m);
    Vornic::Knot* knotB = AddKnot("knotB", b);
    const std::pair<Vornic::Knot*, Vornic::Knot*> ends[] = {{knotA, knotM}, {knotM, knotB}};
    for (int i = 0; i < 2; ++i) {
        Vornic::Rope* strand = MakeRope("Strand" + std::to_string(i));
        strand->SubIndex = i;
        // Set before Initialize, so the strand already belongs to the compound when it is built.
        strand->ParentRope(compound);
        strand->SetRopeProperty(ends[i].first, ends[i].second);
        const glm::vec3 p = ends[i].first->position(), q = ends[i].second->position();
        // Five particles at the quarter points: for the first strand x = -3, -2.25, -1.5, -0.75
        // and 0.
        strand->Initialize(1, controller, Record({p, p + (q - p) * 0.25f, p + (q - p) * 0.5f, p + (q - p) * 0.75f, q}),
                           nullptr, glm::vec4(1.0f));
        compound->strands.push_back(strand);
    }
    Load();

    // The knot being dragged lists only the first strand; the compound rope
    // in the level's list must stay while it is dragged.
    controller->currentKnot = knotA;
    FlipBoardDone();
    Run(0.5f);
    EXPECT_TRUE(compound->IsActive());
    EXPECT_TRUE(compound->strands[0]->IsActive());

    // Let go: the strands meet at the middle knot but do not hold each other.
    controller->currentKnot = nullptr;
    PutDown();
    Run(kPassSeconds);
    // The strands touch at the middle knot, but contact inside one compound is not listed, so
    // nothing holds it.
    EXPECT_TRUE(detector->listRopeContact.empty());
    EXPECT_FALSE(compound->IsActive());
    EXPECT_FALSE(compound->strands[0]->IsActive());
    EXPECT_FALSE(compound->strands[1]->IsActive());
}

TEST_F(FreeRopeTest, PickingAKnotStopsARunningScan) {
    // A busy board, so that a scan takes frames, and one loose rope.
    auto [x, y] = Crossing();
    // Lies 0.3 beside X and also crosses Y, which adds contacts for the scan to work through.
    Level("X2", {-2, 0, 0.3f}, {2, 0, 0.3f});
    Strung free = Level("Free", {-2, 0, 3.5f}, {2, 0, 3.5f});
    Load();
    struct Case {
        const char* name;
        bool throughChannel;  // the knot's pick-up notice, or the touch input's own call
    } cases[] = {{"select_rope 1", true}, {"StopScan", false}};
    // Both ways of stopping must leave the same state. The crossing's knot is still held when the
    // second case starts, which does not keep a new scan from running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutDown();
        // The scan begins a few frames after the notice at most; the loop ends as soon as it is
        // caught midway.
        for (int i = 0; i < 5 && !detector->IsScanning(); ++i) Frames(1);
        ASSERT_TRUE(detector->IsScanning()) << "the scan pauses at a quarter of the contact list";
        // The player picks a knot of the crossing while the scan runs.
        controller->currentKnot = x.first;
        if (c.throughChannel) {
            PickUp();
        } else {
            detector->StopScan();
            // StopScan ends the running scan but is not relied on to close the window, so the
            // timer is cleared here. Otherwise a new scan could pull the free rope during the wait
            // below.
            detector->checkParticlesTimer = 0.0f;
        }
        EXPECT_FALSE(detector->IsScanning());
        Run(0.5f);
        EXPECT_TRUE(free.rope->IsActive()) << "nothing is pulled on what the stopped scan saw";
        EXPECT_EQ(detector->checkCollisionCount, 0);
    }
    // Put down, the search starts afresh.
    controller->currentKnot = nullptr;
    PutDown();
    // Longer than kPassSeconds, since a scan of this board is spread over several frames.
    Run(0.3f);
    EXPECT_FALSE(free.rope->IsActive());
}

TEST_F(FreeRopeTest, ClearDropsEverySubscription) {
    Strung s = Level("Free", {-2, 0, 0}, {2, 0, 0});
    // Counts are compared with these starting values, so other subscribers on the solver do not
    // matter.
    const std::size_t particleBefore = solver->OnParticleCollision.SubscriberCount();
    const std::size_t colliderBefore = solver->OnCollision.SubscriberCount();
    detector->Setup();
    detector->Setup();  // a second load subscribes nothing twice
    EXPECT_EQ(solver->OnParticleCollision.SubscriberCount(), particleBefore + 1);
    EXPECT_EQ(solver->OnCollision.SubscriberCount(), colliderBefore + 1);
    detector->Clear();
    EXPECT_EQ(solver->OnParticleCollision.SubscriberCount(), particleBefore);
    EXPECT_EQ(solver->OnCollision.SubscriberCount(), colliderBefore);
    // Cleared along with the subscriptions, so that a later Setup can register again, as the end
    // of this test shows.
    EXPECT_FALSE(detector->hasRegisterEvent);
    PutDown();
    Run(0.5f);
    EXPECT_TRUE(s.rope->IsActive()) << "a cleared detector hears nothing";

    detector->Setup();
    PutDown();
    Run(kPassSeconds);
    EXPECT_FALSE(s.rope->IsActive());
}

// No frame runs between clearing the timer and reading it, so each result comes from the raised
// notice alone and can be compared exactly with 1 or 0.
TEST_F(FreeRopeTest, WhatOpensAndClosesTheWindow) {
    Strung s = Level("R", {-2, 0, 0}, {2, 0, 0});
    Load();
    // Only a payload for the unlock notice; it has no clamp component.
    engine::GameObject* clamp = engine::GameObject::Create("Clamp");
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool opens;
    } cases[] = {
        {"knot put down", [] { PutDown(); }, true},
        {"flip board finished", [] { FlipBoardDone(); }, true},
        {"another booster finished", [] { Observer::Notify(ObserverName::OnFinishBooster, 0, true); }, false},
        {"clamp opened", [&] { Observer::Notify(ObserverName::unlock_clamp, clamp, true); }, true},
        {"a rope left, no knot held", [&] { AbsRope::OnRopePullComplete.Raise(s.rope); }, true},
        {"a rope left while a knot is held",
         [&] {
             // The knot is held just for this one signal, which then must not open the window.
             controller->currentKnot = s.first;
             AbsRope::OnRopePullComplete.Raise(s.rope);
             controller->currentKnot = nullptr;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detector->checkParticlesTimer = 0.0f;
        c.raise();
        EXPECT_EQ(detector->checkParticlesTimer, c.opens ? 1.0f : 0.0f);
    }
    // A planted count, so that the reset to zero made by the pick-up can be seen without running a
    // scan.
    detector->checkCollisionCount = 1;
    PickUp();
    EXPECT_EQ(detector->checkParticlesTimer, 0.0f);
    EXPECT_EQ(detector->checkCollisionCount, 0);
}
