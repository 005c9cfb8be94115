#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "tests/game/board/KnotWorld.h"

using Vornic::Knot;

namespace {

class KnotFollowTest : public KnotWorld {
protected:
    // Picks the knot up and runs the lifting first follow.
    void PickUp(const glm::vec3& target) {
        knot_->OnSelect();
        Frames(1);
        EXPECT_FALSE(knot_->Follow(target));
    }
    bool Drag(const glm::vec3& target) {
        Frames(1);
        return knot_->Follow(target);
    }
    static float Horizontal(const glm::vec3& a, const glm::vec3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};

} // namespace

TEST(KnotSmoothDamp, ReachesTheGoalWithoutPassingIt) {
    float v = 0.0f;
    float x = 0.0f;
    float last = 0.0f;
    for (int i = 0; i < 120; ++i) {
        x = Vornic::SmoothDamp(x, 1.0f, v, 0.045f, 18.0f, 1.0f / 60.0f);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 1.0f);
        last = x;
    }
    EXPECT_NEAR(x, 1.0f, 1e-4f);
    // A goal behind the value is approached from above the same way.
    v = 0.0f;
    x = 1.0f;
    for (int i = 0; i < 120; ++i) x = Vornic::SmoothDamp(x, -1.0f, v, 0.045f, 18.0f, 1.0f / 60.0f);
    EXPECT_NEAR(x, -1.0f, 1e-4f);
}

TEST(KnotSmoothDamp, SpeedLimitCapsTheStep) {
    // Far goal: the clamped change keeps the first step near maxSpeed * dt.
    float v = 0.0f;
    const float dt = 1.0f / 60.0f;
    const float x = Vornic::SmoothDamp(0.0f, 100.0f, v, 0.06f, 12.0f, dt);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 12.0f * dt * 1.01f);
}

TEST_F(KnotFollowTest, FirstFollowLiftsTheKnotInPlaceThenItSmoothlyFollows) {
    AddRope(glm::vec3(0.0f, 0.0f, 0.0f));
    knot_->transform()->set_position(glm::vec3(0.0f, 0.0f, 0.0f));
    const glm::vec3 target(1.0f, 0.5f, 1.0f);
    PickUp(target);
    EXPECT_TRUE(knot_->hasTargetHistory());
    EXPECT_FLOAT_EQ(KnotAt().x, 0.0f);
    EXPECT_FLOAT_EQ(KnotAt().y, 0.5f);
    EXPECT_FLOAT_EQ(KnotAt().z, 0.0f);

    float lastGap = Horizontal(KnotAt(), target);
    for (int i = 0; i < 60; ++i) {
        EXPECT_FALSE(Drag(target));
        const float gap = Horizontal(KnotAt(), target);
        EXPECT_LE(gap, lastGap + 1e-6f) << "frame " << i;
        EXPECT_FLOAT_EQ(KnotAt().y, 0.5f);
        lastGap = gap;
    }
    // The deadzone holds the knot once its steps fall below 0.0018.
    EXPECT_LT(lastGap, 0.01f);
}

TEST_F(KnotFollowTest, SettlingWindowSlowsTheFirstFramesAfterPickUp) {
    AddRope(glm::vec3(0.0f));
    const glm::vec3 target(2.0f, 0.5f, 0.0f);
    // Fresh pick-up: speed limit 12 and slower smoothing for 0.12 s.
    PickUp(target);
    Drag(target);
    const float settlingStep = KnotAt().x;

    knot_->transform()->set_position(glm::vec3(0.0f));
    knot_->OnSelect();
    Frames(12);  // 0.2 s: the window is over
    knot_->Follow(target);
    Drag(target);
    const float freeStep = KnotAt().x;

    EXPECT_GT(settlingStep, 0.0f);
    EXPECT_LE(settlingStep, 12.0f * kFrame * 1.01f);
    EXPECT_GT(freeStep, settlingStep * 1.2f);
}

TEST_F(KnotFollowTest, LeadRunsAheadOfAMovingFingerByItsShareOfTheSpeed) {
    AddRope(glm::vec3(0.0f));
    // The finger sweeps along x at 3 units per second, 2 units in all
    // (within the rope's reach); returns how far the knot trails it.
    auto sweep = [&](float lead) {
        knot_->transform()->set_position(glm::vec3(0.0f));
        knot_->OnSelect();
        knot_->predictiveLead = lead;
        Frames(12);  // past the settling window
        glm::vec3 target(0.0f, 0.5f, 0.0f);
        knot_->Follow(target);
        for (int i = 0; i < 40; ++i) {
            target.x += 3.0f * kFrame;
            Drag(target);
        }
        return target.x - KnotAt().x;
    };
    const float withoutLead = sweep(0.0f);
    const float withLead = sweep(0.015f);
    EXPECT_GT(withoutLead, 0.05f);
    // In the steady sweep the goal runs 0.015 s * 3 ahead of the finger.
    EXPECT_NEAR(withoutLead - withLead, 0.015f * 3.0f, 0.003f);
}

TEST_F(KnotFollowTest, NoLeadInsideTheSettlingWindow) {
    AddRope(glm::vec3(0.0f));
    auto firstSteps = [&](float lead) {
        knot_->transform()->set_position(glm::vec3(0.0f));
        knot_->OnSelect();
        knot_->predictiveLead = lead;
        glm::vec3 target(0.0f, 0.5f, 0.0f);
        Frames(1);
        knot_->Follow(target);
        for (int i = 0; i < 4; ++i) {  // 4 frames: still within 0.12 s
            target.x += 3.0f * kFrame;
            Drag(target);
        }
        return KnotAt().x;
    };
    EXPECT_FLOAT_EQ(firstSteps(0.0f), firstSteps(0.5f));
}

TEST_F(KnotFollowTest, ATinyMoveInsideTheDeadzoneLeavesTheKnotStill) {
    AddRope(glm::vec3(0.0f));
    knot_->transform()->set_position(glm::vec3(1.0f, 0.0f, 0.0f));
    PickUp(glm::vec3(1.0f, 0.5f, 0.0f));
    for (int i = 0; i < 30; ++i) Drag(glm::vec3(1.0f, 0.5f, 0.0f));
    const glm::vec3 rest = KnotAt();
    // A finger step of 0.0005 moves the smoothed knot by less than 0.0018.
    Drag(rest + glm::vec3(0.0005f, 0.0f, 0.0f));
    EXPECT_EQ(KnotAt(), rest);
}

TEST_F(KnotFollowTest, DraggingPastTheReachPullsBackOntoTheSphere) {
    FakeRope* rope = AddRope(glm::vec3(0.0f, 0.5f, 0.0f));
    rope->maxLength = true;
    knot_->transform()->set_position(glm::vec3(3.0f, 0.0f, 0.0f));
    PickUp(glm::vec3(6.0f, 0.5f, 0.0f));
    bool flag = false;
    for (int i = 0; i < 60; ++i) flag = Drag(glm::vec3(6.0f, 0.5f, 0.0f));
    EXPECT_TRUE(flag);
    EXPECT_NEAR(glm::length(KnotAt() - glm::vec3(0.0f, 0.5f, 0.0f)), 3.2f, 1e-3f);
    // Back inside the reach the knot follows freely and the flag drops.
    for (int i = 0; i < 60; ++i) flag = Drag(glm::vec3(2.0f, 0.5f, 0.0f));
    EXPECT_FALSE(flag);
    EXPECT_NEAR(KnotAt().x, 2.0f, 0.01f);
}

// The soft clamp of a knot with one rope, anchor at the origin at knot height.
struct SoftCase {
    const char* name;
    float distance;    // of the wanted point from the anchor
    bool settling;     // within 0.12 s of the pick-up
    bool ropeAtLimit;  // what the rope reports
    float expected;    // distance of the clamped point from the anchor
    bool flag;
};

class KnotSoftClampTest : public KnotFollowTest, public ::testing::WithParamInterface<SoftCase> {};

TEST_P(KnotSoftClampTest, PullsBackInProportionToTheOvershoot) {
    const SoftCase c = GetParam();
    FakeRope* rope = AddRope(glm::vec3(0.0f, 0.5f, 0.0f));
    rope->maxLength = c.ropeAtLimit;
    knot_->OnSelect();
    if (!c.settling) Frames(12);
    // Diagonal, to see that the direction is kept.
    const glm::vec3 dir = glm::normalize(glm::vec3(3.0f, 0.0f, 4.0f));
    const glm::vec3 want = glm::vec3(0.0f, 0.5f, 0.0f) + dir * c.distance;
    auto [result, flag] = knot_->SoftClampPosition(want);
    EXPECT_NEAR(glm::length(result - glm::vec3(0.0f, 0.5f, 0.0f)), c.expected, 1e-4f) << c.name;
    EXPECT_NEAR(result.x / result.z, 0.75f, 1e-4f) << c.name;
    EXPECT_FLOAT_EQ(result.y, 0.5f) << c.name;
    EXPECT_EQ(flag, c.flag) << c.name;
}

// margin 0.08 (0.128 while settling), blend power 2: overshoot o pulls back
// by o * min(o / margin, 1)^2.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnotSoftClampTest,
    ::testing::Values(SoftCase{"inside", 3.0f, false, true, 3.0f, false},
                      SoftCase{"on the sphere", 3.2f, false, true, 3.2f, false},
                      SoftCase{"half the margin", 3.24f, false, false, 3.24f - 0.04f * 0.25f, false},
                      SoftCase{"full margin", 3.28f, false, true, 3.2f, true},
                      SoftCase{"far out", 5.0f, false, true, 3.2f, true},
                      SoftCase{"settling, 0.08 over", 3.28f, true, true, 3.28f - 0.08f * 0.390625f, true},
                      SoftCase{"settling, full margin", 3.328f, true, false, 3.2f, false}),
    [](const auto& soft) {
        std::string name = soft.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(KnotFollowTest, ReachFollowsTheRadiusOfTheLevel) {
    AddRope(glm::vec3(0.0f, 0.5f, 0.0f));
    Vornic::AbsRope::RADIUS = 2.0f;
    Frames(12);
    auto [result, flag] = knot_->SoftClampPosition(glm::vec3(4.0f, 0.5f, 0.0f));
    EXPECT_NEAR(result.x, 2.0f, 1e-5f);
    EXPECT_FALSE(flag);
}

TEST_F(KnotFollowTest, SharedKnotCreepsTowardsTheGoalOfItsRopes) {
    FakeRope* a = AddRope(glm::vec3(0.0f, 0.5f, 0.0f));
    FakeRope* b = AddRope(glm::vec3(4.5f, 0.5f, 1.0f));
    b->maxLength = true;
    knot_->transform()->set_position(glm::vec3(4.5f, 0.5f, 0.0f));
    Frames(12);
    // Rope a's anchor is 4.5 away (limit 0.8 * 5 = 4), rope b's within.
    auto [result, flag] = knot_->SoftClampPosition(glm::vec3(4.5f, 0.5f, 0.0f));
    EXPECT_TRUE(flag);
    EXPECT_NEAR(result.x, 4.5f - 0.5f * 0.003f, 1e-5f);
    EXPECT_NEAR(result.z, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(result.y, 0.5f);
    // Within every limit: unchanged, the flag still the ropes' or.
    a->maxLength = false;
    b->maxLength = false;
    auto [free, freeFlag] = knot_->SoftClampPosition(glm::vec3(3.0f, 0.5f, 0.5f));
    EXPECT_EQ(free, glm::vec3(3.0f, 0.5f, 0.5f));
    EXPECT_FALSE(freeFlag);
}

TEST_F(KnotFollowTest, HardClampLastAnchorWinsForOneRope) {
    FakeRope* rope = AddRope(glm::vec3(0.0f, 0.5f, 0.0f));
    rope->maxLength = true;
    auto [result, flag] = knot_->ClampPosition2(glm::vec3(0.0f, 0.5f, 5.0f));
    EXPECT_NEAR(result.z, 3.2f, 1e-5f);
    EXPECT_NEAR(result.x, 0.0f, 1e-6f);
    EXPECT_TRUE(flag);
}
