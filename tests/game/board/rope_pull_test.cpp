/*
 * Follows a rope from PullBack or Disappear to its completion event, stepping simulated time and
 * checking the state at chosen moments. The fixture records the two static rope events in pulls
 * and completes, so a test can tell what happens within the call from what waits for the
 * animation. PullBack raises the pull event at once, moves one knot onto the other and completes
 * at 0.7 s, while Disappear completes without waiting. Battle pass points and the daily challenge
 * fade are checked along the same path.
 */
#include "tests/support/rope_world.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/Observer.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeActor.h"
#include "meta/BattlePassManager.h"
#include "meta/WrapKeyBattlePass.h"

namespace {

// A compound rope of three strands, as far as a strand asks its parent.
class ThreeStrandRope : public Vornic::Rope {
public:
    // A strand's credit depends on how many strands its parent reports, so a fixed 3 stands in for
    // a fully built compound rope.
    int GetTotalRope() override { return 3; }
};

class RopePullTest : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        // The events are static and the handlers capture this, so the tokens are kept for
        // TearDown; a handler left subscribed would write into a destroyed fixture.
        pullToken = Vornic::AbsRope::OnRopePull.Subscribe([this](Vornic::AbsRope* r) { pulls.push_back(r); });
        completeToken =
            Vornic::AbsRope::OnRopePullComplete.Subscribe([this](Vornic::AbsRope* r) { completes.push_back(r); });
    }
    void TearDown() override {
        Vornic::AbsRope::OnRopePull.Unsubscribe(pullToken);
        Vornic::AbsRope::OnRopePullComplete.Unsubscribe(completeToken);
    }
    std::vector<Vornic::AbsRope*> pulls, completes;
    engine::EventToken pullToken = engine::kNoEventToken, completeToken = engine::kNoEventToken;
};

TEST_F(RopePullTest, PullOutRunsOnceAndRaisesItsEventsOnce) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0}, 7);
    s.rope->PullBack();
    s.rope->PullBack();  // the detector and the scissors at once
    // No frame has run yet: the flag, the event, the sequence entry and the inactive knots all
    // come from the PullBack call itself.
    EXPECT_FALSE(s.rope->IsActive());
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_EQ(pulls[0], s.rope);
    EXPECT_EQ(controller->listRopeSequence, std::vector<int>{7});
    EXPECT_EQ(s.rope->PhysicsRope()->collisionFilter(), engine::CollisionFilter::Make(0, 15));
    EXPECT_FALSE(s.first->isActive);
    EXPECT_FALSE(s.second->isActive);

    Run(0.6f);
    EXPECT_TRUE(completes.empty()) << "the animation takes 0.7 s";
    EXPECT_TRUE(s.rope->gameObject()->activeSelf());
    // The total is now 0.9 s, past the 0.7 s end, so completion and the hiding of the rope and
    // knots must both have happened.
    Run(0.3f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], s.rope);
    EXPECT_FALSE(s.rope->gameObject()->activeSelf());
    EXPECT_FALSE(s.first->gameObject()->activeSelf());
    EXPECT_TRUE(s.first->ListPinPoint.empty());
    // A further second would bring out a late duplicate from the second PullBack.
    Run(1.0f);
    EXPECT_EQ(completes.size(), 1u);
    EXPECT_EQ(pulls.size(), 1u);
}

TEST_F(RopePullTest, TheKnotWithFewerRopesFliesOntoTheSharedOne) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    // The first knot is shared with another rope: the second one moves.
    s.first->ropes.emplace_back(MakeRope("Other"));
    // The first knot now holds two ropes against one, so it must stay exactly where it is, which
    // is why its position is compared without a tolerance.
    const glm::vec3 firstAt = s.first->position();
    s.rope->PullBack();
    Run(0.5f);  // the jump ends at 0.4 s
    EXPECT_EQ(s.first->position(), firstAt);
    // The flying knot comes to rest half a unit above the shared one, not inside it.
    EXPECT_LT(glm::distance(s.second->position(), firstAt + glm::vec3(0, 0.5f, 0)), 0.05f);
}

TEST_F(RopePullTest, OnATieTheSecondKnotFliesUnlessItIsHeld) {
    // Each knot holds one rope here. Unlocked, the second knot jumps; locked, it stays and the
    // first jumps instead.
    struct Case {
        bool secondLocked;
        bool secondJumps;
    } cases[] = {{false, true}, {true, false}};
    // Each case is strung 3 units further along z, clear of the rope and knots the previous case
    // left on the board.
    float z = 0.0f;
    for (const Case& c : cases) {
        Strung s = String("R" + std::to_string(z), {-1, 0, z}, {1, 0, z});
        s.second->isLocked = c.secondLocked;
        const glm::vec3 firstAt = s.first->position(), secondAt = s.second->position();
        s.rope->PullBack();
        Run(0.5f);
        const Vornic::Knot* still = c.secondJumps ? s.first : s.second;
        const Vornic::Knot* jumped = c.secondJumps ? s.second : s.first;
        EXPECT_EQ(still->position(), c.secondJumps ? firstAt : secondAt) << c.secondLocked;
        const glm::vec3 goal = (c.secondJumps ? firstAt : secondAt) + glm::vec3(0, 0.5f, 0);
        EXPECT_LT(glm::distance(jumped->position(), goal), 0.05f) << c.secondLocked;
        z += 3.0f;
    }
}

TEST_F(RopePullTest, DailyChallengeFadesTheRealColourInBeforeTheAnimation) {
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    ASSERT_EQ(s.rope->shownColor(), s.rope->whiteColor);
    s.rope->PullBack();
    EXPECT_EQ(pulls.size(), 1u);
    Run(0.35f);
    // The real colour is already shown at 0.35 s, while completion is still outstanding.
    EXPECT_EQ(s.rope->shownColor(), s.rope->RopeColor());
    // This brings the time to 0.95 s. Without the fade the 0.7 s animation would have completed by
    // now; the last run, to 1.15 s, leaves room for both.
    Run(0.6f);
    EXPECT_TRUE(completes.empty()) << "the animation starts after the fade";
    Run(0.2f);
    EXPECT_EQ(completes.size(), 1u);
    GameManager::CurrentMode = EGameMode::Classic;
}

TEST_F(RopePullTest, DisappearWhilePullingCompletesOnce) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    s.rope->PullBack();
    Run(0.2f);
    // Called 0.2 s into the 0.7 s animation. Both routes lead to completion, yet the event may be
    // raised once only, and the pull event is not raised again.
    s.rope->Disappear();
    Run(1.0f);
    EXPECT_EQ(pulls.size(), 1u);
    EXPECT_EQ(completes.size(), 1u);
}

TEST_F(RopePullTest, DisappearSkipsTheAnimationAndThePoints) {
    GameManager::IsActiveBattlePass = true;
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0}, 4);
    s.rope->Disappear();
    // Both events arrive within the call, with no time run. The battle pass is switched on above
    // so that the zero points below mean something.
    EXPECT_EQ(pulls.size(), 1u);
    EXPECT_EQ(completes.size(), 1u);
    EXPECT_TRUE(controller->listRopeSequence.empty());
    EXPECT_EQ(GameManager::CurrentPointBattlePass, 0);
}

TEST_F(RopePullTest, BattlePassCreditsFivePerPhysicsRope) {
    GameManager::IsActiveBattlePass = true;
    std::vector<int> claims;
    auto channel = master::Observer::GetObservable(master::ObserverName::visual_claim_battlepass_point);
    const engine::EventToken token = channel.Subscribe([&](const master::ObserverValue& v) {
        if (auto wrap = v.AsRecord<WrapKeyBattlePass>()) claims.push_back(wrap->value);
    });
    // Drops anything the subscription itself may have delivered, so that claims holds just the
    // announcements made by the pulls below.
    claims.clear();

    Strung single = String("Single", {-1, 0, 0}, {1, 0, 0}, 1);
    single.rope->PullBack();
    Run(1.0f);
    EXPECT_EQ(GameManager::CurrentPointBattlePass, 5);
    EXPECT_EQ(claims, std::vector<int>{5});

    // Three strands of one compound rope: 5 each, 15 in all, announced once by strand 0.
    engine::GameObject* parentObject = engine::GameObject::Create("Compound", solver->transform());
    auto* parent = parentObject->AddComponent<ThreeStrandRope>();
    for (int i = 0; i < 3; ++i) {
        // Gives z = 2, 4 and 6, away from the single rope at z = 0; the strands take the ids 2, 3
        // and 4.
        const float z = 2.0f + 2.0f * static_cast<float>(i);
        AddHole({-1, 0, z});
        AddHole({1, 0, z});
        Vornic::Rope* strand = MakeRope("Strand" + std::to_string(i));
        strand->SubIndex = i;
        strand->ParentRope(parent);
        strand->SetRopeProperty(AddKnot("a" + std::to_string(i), {-1, 0, z}), AddKnot("b" + std::to_string(i), {1, 0, z}));
        strand->Initialize(2 + i, controller, Record({{-1, 0, z}, {0, 0, z}, {1, 0, z}}), nullptr, glm::vec4(1.0f));
        strand->PullBack();
    }
    Run(1.0f);
    // The single rope's 5 and three strands at 5 each make 20, but claims gains one entry of 15
    // rather than three of 5.
    EXPECT_EQ(GameManager::CurrentPointBattlePass, 5 + 15);
    EXPECT_EQ(claims, (std::vector<int>{5, 15}));
    // The handler captures the local claims by reference, so it must be gone before the test
    // returns.
    channel.Unsubscribe(token);
}

TEST_F(RopePullTest, NoPointsWithoutTheBattlePass) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    s.rope->PullBack();
    Run(1.0f);
    EXPECT_EQ(GameManager::CurrentPointBattlePass, 0);
}

} // namespace

namespace {

// What the pull-out shows at one moment of its run.
struct PullFrame {
    float at;           // seconds since PullBack
    float restLength;   // of the physics rope
    float knotGap;      // between the acting knot and its jump target, flat on the board
    bool drawn;         // the rope's renderer is on
};

} // namespace

TEST_F(RopePullTest, ThePullOutReelsTheRopeInAsTheKnotJumpsThenHidesItAndCompletesOnTime) {
    Strung s = String("R", {-2, 0, 0}, {2, 0, 0});
    // The renderer the rope is drawn by, as the rope template gives it.
    s.rope->meshRenderer = s.rope->gameObject()->AddComponent<engine::MeshRenderer>();
    // Both knots hold one rope and neither is locked, so the tie rule sends the second; the first
    // is the fixed point that gaps are measured from.
    const glm::vec3 anchorAt = s.first->position();
    const float startRest = s.rope->PhysicsRope()->restLength();
    ASSERT_GT(startRest, 3.5f);
    s.rope->PullBack();
    std::vector<PullFrame> frames;
    for (int f = 1; f <= 50; ++f) {
        engine_.Step(kDt);
        const glm::vec3 gap = s.second->position() - anchorAt;
        // The gap leaves out y because the knot lands half a unit above its target, and a full
        // distance would never reach zero.
        frames.push_back({static_cast<float>(f) * kDt, s.rope->PhysicsRope()->restLength(), std::hypot(gap.x, gap.z),
                          s.rope->meshRenderer->enabled()});
        // Stopping in the frame that completes makes the last sample's time the completion time,
        // which the final check relies on.
        if (!completes.empty()) break;
    }
    auto frameAt = [&frames](float t) {
        // Picks the first sample at or after t, with 1e-4 s of slack for rounding in f * kDt. A
        // time past the end gives the last sample.
        for (const PullFrame& f : frames)
            if (f.at >= t - 1e-4f) return f;
        return frames.back();
    };
    // The knot waits 0.1 s, then jumps onto the other knot by 0.4 s.
    EXPECT_NEAR(frameAt(0.08f).knotGap, 4.0f, 0.05f);
    EXPECT_LT(frameAt(0.25f).knotGap, frameAt(0.15f).knotGap);
    EXPECT_LT(frameAt(0.42f).knotGap, 0.05f);
    // The rope is reeled in after the knot while it is seen: never longer
    // from frame to frame, and far shorter when it is hidden.
    for (std::size_t i = 1; i < frames.size() && frames[i].at < 0.24f; ++i)
        EXPECT_LE(frames[i].restLength, frames[i - 1].restLength + 1e-4f) << frames[i].at;
    // At least a tenth of the resting length has been reeled in just before the rope is hidden.
    EXPECT_LT(frameAt(0.26f).restLength, startRest * 0.9f);
    // Seen until 0.27 s, hidden after; complete at 0.7 s and not before.
    EXPECT_TRUE(frameAt(0.25f).drawn);
    // The samples at 0.25 s and 0.29 s sit on either side of the 0.27 s switch, 0.02 s clear of it
    // so that frame rounding cannot matter.
    EXPECT_FALSE(frameAt(0.29f).drawn);
    ASSERT_EQ(completes.size(), 1u);
    // The end can be seen only on a frame boundary, so one and a half frames of error are allowed.
    EXPECT_NEAR(frames.back().at, 0.7f, 1.5f * kDt);
}
