#include "tests/support/rope_world.h"

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/FPSController.h"
#include "board/building/LevelGenerate.h"
#include "core/Observer.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace {

class RopeLengthTest : public RopeWorld {
protected:
    // A rope between (-1,0,0) and (1,0,0) whose second knot is dragged to x,
    // with the length control off so only the knot stretches it.
    Strung Stretched(float x) {
        Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
        s.rope->GetComponent<Vornic::RopeLengthController>()->set_enabled(false);
        s.second->transform()->set_position({x, 0.0f, 0.0f});
        return s;
    }
};

TEST_F(RopeLengthTest, StretchFlagAndRedColourFollowTheLengthRules) {
    Vornic::AbsRope::MAX_LENGTH = 4.0f;
    const glm::vec4 red(1, 0, 0, 1), own(0.0f, 0.5f, 1.0f, 1.0f);
    struct Case {
        float knotX;
        float lastLength;
        bool flagged;
        bool isRed;
    } cases[] = {
        {1.0f, 2.4f, false, false},   // at rest
        {2.4f, 2.4f, false, true},    // within 0.2 of the limit: red, not yet stretched
        {3.5f, 2.4f, true, true},     // beyond the limit and longer than at release
        {3.5f, 50.0f, false, true},   // released longer: never flagged while shorter than then
    };
    for (const Case& c : cases) {
        Strung s = Stretched(c.knotX);
        s.rope->LastLength(c.lastLength);
        s.rope->OnSelect();
        Run(0.5f);
        EXPECT_EQ(s.rope->CheckMaxLength(), c.flagged) << "x " << c.knotX << " length " << s.rope->Length();
        EXPECT_EQ(s.rope->shownColor() == red, c.isRed) << "x " << c.knotX << " length " << s.rope->Length();
        if (!c.isRed) {
            EXPECT_EQ(s.rope->shownColor(), own);
        }
        s.rope->OnUnselect();
        EXPECT_EQ(s.rope->shownColor(), own);
        EXPECT_FLOAT_EQ(s.rope->LastLength(), s.rope->PhysicsRope()->CalculateLength());
        EXPECT_GT(s.rope->TimeAction(), 0.4f);
        EXPECT_EQ(s.rope->CountAction(), 1);
        s.rope->Disappear();
        Run(kDt);
    }
}

TEST_F(RopeLengthTest, TheRendererShowsTheRedAtTheLimitAndTheOwnColourAfter) {
    Vornic::AbsRope::MAX_LENGTH = 4.0f;
    const glm::vec4 red(1, 0, 0, 1), own(0.0f, 0.5f, 1.0f, 1.0f);
    Strung s = Stretched(3.5f);
    auto* renderer = s.rope->gameObject()->AddComponent<engine::MeshRenderer>();
    s.rope->meshRenderer = renderer;
    auto drawn = [renderer] { return renderer->propertyBlock().GetColor(Vornic::LevelGenerate::colorID); };
    s.rope->OnSelect();
    Run(0.5f);
    EXPECT_EQ(drawn(), red);
    s.rope->OnUnselect();
    EXPECT_EQ(drawn(), own);
    EXPECT_EQ(s.rope->RopeColor(), own);
}

TEST_F(RopeLengthTest, DailyChallengeRopesShowGreyButKeepTheirColour) {
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(s.rope->shownColor(), s.rope->whiteColor);
    EXPECT_EQ(s.rope->RopeColor(), glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
    s.rope->OnSelect();
    s.rope->OnUnselect();
    EXPECT_EQ(s.rope->shownColor(), s.rope->whiteColor);
    GameManager::CurrentMode = EGameMode::Classic;
}

TEST_F(RopeLengthTest, HighlightPulsesTheOutlineUntilSwitchedOff) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    s.rope->EnableHighlight(true, 6.0f);
    EXPECT_FLOAT_EQ(s.rope->outlineWidth(), 2.0f);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Run(kDt);
        highest = std::max(highest, s.rope->outlineWidth());
        EXPECT_GE(s.rope->outlineWidth(), 2.0f - 1e-4f);
        EXPECT_LE(s.rope->outlineWidth(), 6.0f + 1e-4f);
    }
    EXPECT_GT(highest, 5.5f);
    s.rope->EnableHighlight(false, 6.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(s.rope->outlineWidth(), 3.0f);
}

TEST_F(RopeLengthTest, DraggedTautRopePaysOutByTheDragRule) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    auto* control = s.rope->GetComponent<Vornic::RopeLengthController>();
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
    EXPECT_TRUE(control->isHasRopeSelect);
    EXPECT_GE(control->delTime, 0.05f);
    EXPECT_LE(control->delTime, 0.1f);
    s.rope->OnSelect();
    s.second->transform()->set_position({2.5f, 0.0f, 0.0f});
    const float before = s.rope->PhysicsRope()->restLength();
    Run(1.0f);
    EXPECT_GT(s.rope->PhysicsRope()->restLength(), before + 0.5f) << "the dragged rope pays out";
    ASSERT_TRUE(control->smoother) << "the rope's own path smoother";
    EXPECT_EQ(control->smoother->drawingState, Vornic::RopeLengthController::kSmootherAll);

    // One pass by hand: taut and longer than asked, the rule asks for 60% of the gap.
    engine::RopeActor* actor = s.rope->PhysicsRope();
    control->length = actor->CalculateLength() - 0.5f;
    control->timeUpdate = -100.0f;
    const float L = actor->CalculateLength();
    const float expected = control->length + (L - control->length) * 0.6f;
    control->HandleLength();
    EXPECT_NEAR(control->length, expected, 1e-4f);
    EXPECT_FLOAT_EQ(s.rope->Length(), L);
    EXPECT_NEAR(actor->restLength(), expected, 0.05f);

    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
    EXPECT_FALSE(control->isHasRopeSelect);
    EXPECT_GE(control->delTime, 0.2f);
    EXPECT_LE(control->delTime, 0.3f);
}

TEST_F(RopeLengthTest, NoAdjustmentAtTheFloorOrWhileActionsAreBlocked) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    auto* control = s.rope->GetComponent<Vornic::RopeLengthController>();
    engine::RopeCursor* cursor = s.rope->RopeCursor();
    EXPECT_EQ(control->MinParticle, cursor->cursorElementIndex() + 2);
    engine::RopeActor* actor = s.rope->PhysicsRope();

    // Asked shorter than it is while at its particle floor: the rope keeps its length.
    control->MinParticle = actor->activeParticleCount();
    control->length = actor->CalculateLength() + 1.0f;
    s.rope->OnSelect();
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
    const float rest = actor->restLength();
    control->timeUpdate = -100.0f;
    control->HandleLength();
    EXPECT_FLOAT_EQ(actor->restLength(), rest);

    // While the controller blocks actions nothing changes, however stretched.
    control->MinParticle = 0;
    s.second->transform()->set_position({3.0f, 0.0f, 0.0f});
    controller->IsBlockAction = true;
    Run(1.0f);
    EXPECT_FLOAT_EQ(actor->restLength(), rest);
    controller->IsBlockAction = false;
    Run(1.0f);
    EXPECT_GT(actor->restLength(), rest);
    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
}

TEST_F(RopeLengthTest, OnASlowMachineADraggedRopeStopsGrowingAtTheParticleBudget) {
    // A dense rope: 40 particles between its knots.
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0}, 1, 0, 40);
    auto* control = s.rope->GetComponent<Vornic::RopeLengthController>();
    engine::RopeActor* actor = s.rope->PhysicsRope();
    const int particles = actor->activeParticleCount();
    ASSERT_GE(particles, 40);
    // A level of 10 path points: a ceiling of 80 particles a rope.
    Vornic::FPSController* fps = Vornic::FPSController::Instance();
    fps->StartTracking(10, solver);
    ASSERT_FALSE(fps->PredictMaxParticle(particles)) << "a smooth machine lets the rope grow";

    // A slow machine: frames of 1/20 s take the budget down to its floor of 30.
    engine_.RunFrames(60, 1.0f / 20.0f);
    EXPECT_FLOAT_EQ(fps->averageParticle, Vornic::FPSController::kBudgetFloor);
    ASSERT_TRUE(fps->PredictMaxParticle(actor->activeParticleCount()));

    // The knot dragged away: taut and longer than asked, the rope holds.
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
    s.rope->OnSelect();
    s.second->transform()->set_position({2.5f, 0.0f, 0.0f});
    const float rest = actor->restLength();
    const int before = actor->activeParticleCount();
    engine_.RunFrames(20, 1.0f / 20.0f);
    EXPECT_FLOAT_EQ(actor->restLength(), rest) << "no pay-out past the budget";
    EXPECT_EQ(actor->activeParticleCount(), before);

    // One pass by hand shows the same stop, and the idle rule's stop at the
    // budget draws the rope simplified.
    control->length = actor->CalculateLength() - 0.5f;
    control->timeUpdate = -100.0f;
    const float asked = control->length;
    control->HandleLength();
    EXPECT_FLOAT_EQ(control->length, asked);
    s.rope->OnUnselect();
    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
    control->smoother->drawingState = Vornic::RopeLengthController::kSmootherAll;
    control->length = actor->CalculateLength() - 0.5f;
    control->timeUpdate = -100.0f;
    control->HandleLength();
    EXPECT_EQ(control->smoother->drawingState, Vornic::RopeLengthController::kSmootherSimplified);
    EXPECT_FLOAT_EQ(actor->restLength(), rest);

    // Smooth frames again raise the budget to the ceiling: the dragged rope pays out.
    engine_.RunFrames(200, kDt);
    EXPECT_FLOAT_EQ(fps->averageParticle, 80.0f);
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
    s.rope->OnSelect();
    Run(1.0f);
    EXPECT_GT(actor->restLength(), rest + 0.3f);
    fps->EndTracking();
}

} // namespace
