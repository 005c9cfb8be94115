/*
 * Checks how a pin holds the end particles of a rope to a knot transform. Binding records where
 * the particles sit in the knot's frame, and each step then puts them back there, so moving the
 * knot carries them along. The tests differ in what triggers the binding: a new target,
 * re-enabling, or the blueprint loading after the pin was set up.
 */
#include "RopeBoardFixture.h"

#include "engine/core/Object.h"

namespace rope_test {
namespace {

class RopeAttachmentTest : public RopeBoard {
protected:
    // Elements run from the rope's start to its end, and their particle numbers index the solver's
    // arrays directly, as Position() expects.
    int FirstParticle(const TestRope& r) const { return r.actor->elements().front().particle1; }
    int LastParticle(const TestRope& r) const { return r.actor->elements().back().particle2; }
};

TEST_F(RopeAttachmentTest, AttachedGroupsFollowTheirTransformsWithTheirOffsets) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // The start knot sits 0.1 to the side of its particle: that offset is kept.
    r.startKnot->set_position({-1.0f, 0.0f, 0.1f});
    r.startPin->set_target(r.startKnot);  // binds again from where the particles are
    solver->gravity = glm::vec3(0.0f);
    Run(0.1f);
    EXPECT_NEAR(glm::distance(Position(FirstParticle(r)), glm::vec3(-1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);

    // Move and turn the knot: the particle moves with the knot's frame.
    r.startKnot->set_position({-0.5f, 0.5f, 0.0f});
    r.startKnot->set_eulerAngles({0.0f, 90.0f, 0.0f});
    Run(0.1f);
    // The particle stayed at z 0 while the knot went to z 0.1, so its recorded offset is -0.1
    // along the knot's Z; the quarter turn swings that onto world X.
    const glm::vec3 expected = r.startKnot->TransformPoint({0.0f, 0.0f, -0.1f});
    EXPECT_NEAR(glm::distance(Position(FirstParticle(r)), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Position(LastParticle(r)), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(RopeAttachmentTest, DisabledOrDestroyedAttachmentsLetTheirParticlesFall) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_NEAR(Position(FirstParticle(r)).y, 0.0f, 1e-5f);
    r.startPin->set_enabled(false);
    EXPECT_FALSE(r.startPin->isBound());
    Run(0.5f);
    EXPECT_LT(Position(FirstParticle(r)).y, -0.5f);
    EXPECT_NEAR(Position(LastParticle(r)).y, 0.0f, 1e-5f) << "the other end still hangs";

    // The pointer in r.endPin dangles from here on. With the start pin still disabled, nothing
    // holds either end.
    Object::DestroyImmediate(r.endPin);
    Run(0.5f);
    EXPECT_LT(Position(LastParticle(r)).y, -0.5f);
}

TEST_F(RopeAttachmentTest, ReenabledAttachmentHoldsTheParticleWhereItIsNow) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    r.startPin->set_enabled(false);
    Run(0.3f);
    // Taken before re-enabling, since the knot is still at the old height: a pin that kept its
    // first offset would pull the particle back up there.
    const glm::vec3 fallen = Position(FirstParticle(r));
    r.startPin->set_enabled(true);
    EXPECT_TRUE(r.startPin->isBound());
    Run(0.5f);
    EXPECT_NEAR(glm::distance(Position(FirstParticle(r)), fallen), 0.0f, 1e-5f);
}

TEST_F(RopeAttachmentTest, AttachmentsMadeBeforeTheRopeLoadsBindWhenItLoads) {
    // The board builds its attachments before it hands the rope its blueprint,
    // and moves the knot onto its hole in between.
    GameObject* object = GameObject::Create("R", solverObject->transform());
    auto* actor = object->AddComponent<RopeActor>();
    Transform* knot = GameObject::Create("Knot", solverObject->transform())->transform();
    auto* pin = object->AddComponent<ParticleAttachment>();
    pin->set_target(knot);
    pin->set_particleGroup(0);
    EXPECT_FALSE(pin->isBound());
    // Had the offset been measured with the knot still at the origin, the particle would end at x
    // -2 instead of -1.
    knot->set_position({-1.0f, 0.0f, 0.0f});
    RopePathBlueprint bp;
    for (float x : {-1.0f, 1.0f}) {
        RopeControlPoint cp;
        cp.position = {x, 0.0f, 0.0f};
        cp.filter = kBody;
        bp.AddControlPoint(cp);
    }
    ASSERT_TRUE(bp.Generate());
    actor->SetBlueprint(bp);
    EXPECT_TRUE(pin->isBound());
    knot->set_position({-1.0f, 1.0f, 0.0f});
    Run(0.2f);
    EXPECT_NEAR(glm::distance(Position(actor->elements().front().particle1), glm::vec3(-1.0f, 1.0f, 0.0f)), 0.0f,
                1e-5f);
}

} // namespace
} // namespace rope_test
