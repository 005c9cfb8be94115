// The scissors' flight: the path by the side of the tap, one cut and one
// arrival report per flight, and a cleared level ending a flight unreported.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/controllers/AbsLevelController.h"
#include "core/BezierCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "mechanics/boosters/Scissors.h"
#include "tests/support/Sandbox.h"

namespace {

class ScissorsTest : public SandboxTest {
protected:
    void SetUp() override {
        root_ = engine::GameObject::Create("ScissorsRoot");
        scissors_ = Vornic::Scissors::Build(root_->transform());
    }
    void TearDown() override { engine::Object::DestroyImmediate(root_); }

    // Adding 0.5 before the cast rounds to the nearest whole frame, so 0.4 s runs 24 frames and
    // 0.25 s runs 15; successive calls add up on the same flight.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    engine::GameObject* root_ = nullptr;
    Vornic::Scissors* scissors_ = nullptr;
};

} // namespace

TEST_F(ScissorsTest, ATapOnTheLeftHalfOrTheMiddleTakesTheRightHandPath) {
    // The middle, x = 0, belongs to the right-hand path; 0.01 checks that the switch comes
    // directly past it.
    const struct {
        float x;
        bool right;
    } cases[] = {{-3.0f, true}, {0.0f, true}, {0.01f, false}, {4.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const glm::vec3 target(c.x, 0.0f, 1.0f);
        // A flight may be started without an arrival callback.
        scissors_->Follow(target, 1.0f, nullptr);
        const BezierCurve* expected = c.right ? scissors_->rightPath.get() : scissors_->leftPath.get();
        EXPECT_EQ(scissors_->lastPath(), expected);
        EXPECT_EQ(expected->end, target) << "the scene's path keeps its moved end";
        // The cases share one pair of scissors, so the 1 s flight gets 1.2 s to end before the
        // next tap.
        Run(1.2f);
    }
}

TEST_F(ScissorsTest, AFlightOpensCutsOnceAndReportsItsArrivalOnce) {
    int arrivals = 0;
    const glm::vec3 target(1.5f, 0.0f, -2.0f);
    scissors_->Follow(target, 1.0f, [&arrivals] { ++arrivals; });
    EXPECT_TRUE(scissors_->animator->gameObject()->activeSelf()) << "the model shows for the flight";
    EXPECT_FLOAT_EQ(scissors_->transform()->localScale().x, Vornic::Scissors::kFlightStartScale);
    Run(0.4f);
    EXPECT_FALSE(scissors_->isOpen());
    // Now 0.65 s into the flight, so the opening falls between 0.4 s and here, while the cut is
    // still to come.
    Run(0.25f);
    EXPECT_TRUE(scissors_->isOpen()) << "open a little after half-way";
    EXPECT_FALSE(scissors_->isCut());
    EXPECT_EQ(arrivals, 0);
    // At 1.15 s the 1 s flight is over.
    Run(0.5f);
    EXPECT_TRUE(scissors_->isCut());
    EXPECT_FALSE(scissors_->isFlying());
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::length(scissors_->transform()->position() - target), 0.3f) << "the flight ends just short of its end";
    // The extra second gives a repeated report time to show up and the model time to vanish.
    Run(1.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(scissors_->animator->gameObject()->activeSelf()) << "the model shrinks away after the cut";
}

TEST_F(ScissorsTest, AClearedLevelStopsAFlightWithoutItsReport) {
    int arrivals = 0;
    scissors_->Follow(glm::vec3(-1.0f, 0.0f, 0.0f), 1.0f, [&arrivals] { ++arrivals; });
    Run(0.5f);
    // Without a flight under way here, the zero arrivals below would prove nothing.
    ASSERT_TRUE(scissors_->isFlying());
    Vornic::AbsLevelController::OnLevelCleared.Raise(nullptr);
    // This runs to 1.5 s, past the point where an uninterrupted flight would have cut and
    // reported.
    Run(1.0f);
    EXPECT_FALSE(scissors_->isFlying());
    EXPECT_FALSE(scissors_->isCut());
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(scissors_->animator->gameObject()->activeSelf());
}
