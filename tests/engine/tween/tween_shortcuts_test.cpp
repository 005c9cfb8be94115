/*
 * Checks the ready-made transform motions: punches, shakes, jumps, paths and plain moves. The
 * tests set a known start, launch a shortcut on the fixture's transform and step until its
 * duration is over. OnUpdate callbacks sample the transform after a step to catch extremes that
 * the final pose no longer shows. End poses are mostly compared exactly, since a motion has to
 * land on its target rather than near it, while mid-way values get tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "TweenTestFixture.h"
#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

using TweenShortcutTest = TweenTest;

TEST_F(TweenShortcutTest, PunchScaleSwingsOutByThePunchAndEndsOnTheStart) {
    tr->set_localScale(glm::vec3(1.0f));
    float peak = 0.0f;
    // Starts far above any scale expected here, so the first sample replaces it.
    float low = 10.0f;
    DOPunchScale(tr, glm::vec3(0.2f), 0.4f, 10, 1.0f).OnUpdate([&] {
        peak = std::max(peak, tr->localScale().x);
        low = std::min(low, tr->localScale().x);
    });
    Frames(24);
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    EXPECT_LT(low, 1.0f); // swings back past the start
    EXPECT_EQ(tr->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(DOTween::IsTweening(tr));
}

TEST_F(TweenShortcutTest, ShakesAreRepeatableFromASeedStayInTheirStrengthAndEndOnTheStart) {
    // Seeds the shared random state, resets the position and returns the sampled path. The shake
    // ends within the 30 frames, so its callback no longer runs once the locals it refers to are
    // gone.
    auto run = [&](std::uint32_t seed) {
        Random::InitState(seed);
        tr->set_position(glm::vec3(1.0f, 2.0f, 3.0f));
        std::vector<glm::vec3> path;
        float widest = 0.0f;
        DOShakePosition(tr, 0.5f, 0.3f, 10, 90.0f).SetEase(Ease::Linear).OnUpdate([&] {
            path.push_back(tr->position());
            widest = std::max(widest, glm::length(tr->position() - glm::vec3(1.0f, 2.0f, 3.0f)));
        });
        Frames(30);
        EXPECT_EQ(tr->position(), glm::vec3(1.0f, 2.0f, 3.0f));
        // The strength limits an axis, not the distance: with x, y and z each off by 0.3 the
        // length is 0.3 times the root of 3, about 0.52.
        EXPECT_LE(widest, 0.3f * std::sqrt(3.0f) + 1e-4f);
        EXPECT_GT(widest, 0.05f);
        return path;
    };
    const auto a = run(42);
    const auto b = run(42);
    const auto c = run(7);
    // Exact comparison is intended: the same seed must give the same samples bit for bit, and
    // another seed a different path.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    tr->set_localScale(glm::vec3(1.0f));
    DOShakeScale(tr, 0.3f, 0.1f);
    Frames(18);
    EXPECT_EQ(tr->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenShortcutTest, JumpRisesByItsPowerAndLandsExactlyOnTheEnd) {
    tr->set_position(glm::vec3(0.0f));
    const glm::vec3 end(4.0f, 0.0f, 2.0f);
    float top = 0.0f;
    Sequence s = DOJump(tr, end, 1.0f, 1, 0.5f).SetEase(Ease::Linear);
    s.OnUpdate([&] { top = std::max(top, tr->position().y); });
    // Frame 15 is half of the 0.5 s jump. The linear ease matters, as another curve could put the
    // half-way point at a different frame.
    Frames(15);
    EXPECT_NEAR(tr->position().x, 2.0f, 1e-3f); // even sideways travel
    EXPECT_NEAR(tr->position().y, 1.0f, 1e-3f); // at the top half way
    Frames(15);
    EXPECT_EQ(tr->position(), end);
    EXPECT_NEAR(top, 1.0f, 1e-3f);

    // Two jumps touch down half way.
    tr->set_localPosition(glm::vec3(0.0f));
    DOLocalJump(tr, glm::vec3(2.0f, 0.0f, 0.0f), 0.5f, 2, 1.0f).SetEase(Ease::Linear);
    // Two hops in 1 s take 0.5 s each, so frame 30 falls between them, on the ground.
    Frames(30);
    EXPECT_NEAR(tr->localPosition().y, 0.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(tr->localPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(TweenShortcutTest, PathsRunThroughTheirPointsAtAnEvenSpeed) {
    tr->set_position(glm::vec3(0.0f));
    // Two legs of length 3 and 1: three quarters of the way is the corner.
    DOPath(tr, {glm::vec3(3.0f, 0.0f, 0.0f), glm::vec3(3.0f, 1.0f, 0.0f)}, 1.0f).SetEase(Ease::Linear);
    // 45 of 60 frames cover 0.75 of the total length 4, which is 3 units. Equal time per leg would
    // have reached the corner at frame 30.
    Frames(45);
    EXPECT_NEAR(tr->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(tr->position().y, 0.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(tr->position(), glm::vec3(3.0f, 1.0f, 0.0f));

    // One cubic Bezier segment: the end, then the two control points.
    tr->set_localPosition(glm::vec3(0.0f));
    const glm::vec3 end(10.0f, 0.0f, 0.0f);
    float highest = 0.0f;
    DOLocalPath(tr, {end, glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(10.0f, 4.0f, 0.0f)}, 0.5f, PathType::CubicBezier)
        .SetEase(Ease::InQuart)
        .OnUpdate([&] { highest = std::max(highest, tr->localPosition().y); });
    Frames(30);
    EXPECT_EQ(tr->localPosition(), end);
    // With both controls at height 4 the curve's height is 12t(1 - t), which is 3 at t = 0.5.
    // Frames sample near that point, hence the tolerance.
    EXPECT_NEAR(highest, 3.0f, 0.1f); // the curve's top: 3/4 of the control height
}

TEST_F(TweenShortcutTest, MovesReachTheirEndsInWorldOrLocalValues) {
    Transform* child = GameObject::Create("child", tr)->transform();
    tr->set_position(glm::vec3(10.0f, 0.0f, 0.0f));
    DOLocalMoveY(tr, 3.0f, 0.2f);
    // Two moves run on one transform at once; each may change just its own axis, or it would undo
    // the other's progress.
    DOMoveZ(tr, -2.0f, 0.2f);
    Frames(12);
    EXPECT_EQ(tr->localPosition().y, 3.0f);
    EXPECT_EQ(tr->position().z, -2.0f);
    DOMove(child, glm::vec3(0.0f, 5.0f, 0.0f), 0.2f);
    // The 0.5 s delay outlasts the 12 frames below, so the parent stands still while the child is
    // moved in world space.
    DOLocalMove(tr, glm::vec3(1.0f), 0.1f).SetDelay(0.5f);
    Frames(12);
    EXPECT_NEAR(glm::length(child->position() - glm::vec3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-4f);
}

} // namespace
