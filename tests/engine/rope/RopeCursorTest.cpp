#include <cmath>

#include "RopeBoardFixture.h"

namespace rope_test {
namespace {

class RopeCursorTest : public RopeBoard {};

TEST_F(RopeCursorTest, PayingOutAddsPooledParticlesAtTheCursorElement) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kBody, kEnd1, true, 20);
    const int particles = r.actor->activeParticleCount();
    const int elements = static_cast<int>(r.actor->elements().size());
    const int cursor = r.cursor->cursorElementIndex();
    EXPECT_EQ(cursor, elements / 2);  // cursorMu 0.5
    const RopeElement before = r.actor->elements()[static_cast<std::size_t>(cursor - 1)];

    ASSERT_TRUE(r.cursor->ChangeLength(r.actor->restLength() + 1.0f));
    EXPECT_NEAR(r.actor->restLength(), 3.0f, 1e-4f);
    EXPECT_EQ(r.actor->activeParticleCount(), particles + 5);  // 1 unit at a spacing of 0.2
    EXPECT_EQ(static_cast<int>(r.actor->elements().size()), elements + 5);
    EXPECT_EQ(static_cast<int>(solver->simplices().size()), r.actor->activeParticleCount());
    // Elements before the cursor are untouched; the chain stays linked.
    const RopeElement& same = r.actor->elements()[static_cast<std::size_t>(cursor - 1)];
    EXPECT_EQ(same.particle1, before.particle1);
    EXPECT_EQ(same.particle2, before.particle2);
    for (std::size_t k = 1; k < r.actor->elements().size(); ++k)
        EXPECT_EQ(r.actor->elements()[k].particle1, r.actor->elements()[k - 1].particle2);
    // New particles belong to the rope.
    for (int i : solver->simplices()) EXPECT_EQ(solver->particleToActor(i), r.actor);
}

TEST_F(RopeCursorTest, PoolRunsOutAndTheRopeStopsGrowing) {
    // Two spares at a spacing of 0.2: a 2-unit rope can reach 2.4, no more,
    // however often and however much more is asked.
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kBody, kEnd1, true, 2);
    const int particles = r.actor->activeParticleCount();
    for (float asked : {4.0f, 8.0f, 1e20f}) {
        ASSERT_TRUE(r.cursor->ChangeLength(asked));
        EXPECT_EQ(r.actor->activeParticleCount(), particles + 2) << asked;
        EXPECT_NEAR(r.actor->restLength(), 2.4f, 1e-4f) << asked;
        for (const RopeElement& e : r.actor->elements()) EXPECT_LE(e.restLength, 0.2f + 1e-4f) << asked;
    }
    // The stretched rope stays finite under the solver.
    Run(1.0f);
    for (int i : solver->simplices()) EXPECT_TRUE(std::isfinite(glm::length(Position(i))));
}

TEST_F(RopeCursorTest, ReelingInNeverLeavesFewerThanCursorIndexPlusTwoParticles) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const int floor = r.cursor->cursorElementIndex() + 2;
    for (float length : {1.5f, 1.0f, 0.5f, 0.1f, 0.0f, -1.0f}) {
        ASSERT_TRUE(r.cursor->ChangeLength(length));
        EXPECT_GE(r.actor->activeParticleCount(), floor) << length;
        solver->Step(kDt);
    }
    EXPECT_EQ(r.actor->activeParticleCount(), floor);
    EXPECT_EQ(static_cast<int>(r.actor->elements().size()), floor - 1);
    // The end particle stays, still pinned to its knot.
    EXPECT_NEAR(glm::distance(Position(r.actor->elements().back().particle2), r.endKnot->position()), 0.0f, 1e-5f);
    // Paying out again takes the particles back from the pool.
    ASSERT_TRUE(r.cursor->ChangeLength(2.0f));
    EXPECT_NEAR(r.actor->restLength(), 2.0f, 1e-4f);
    EXPECT_GT(r.actor->activeParticleCount(), floor);
}

TEST_F(RopeCursorTest, ShorterRestLengthPullsTheRopeTight) {
    // A free rope (no pins) shrinks in the air as its rest length goes down,
    // to the length it gathers itself to when nothing holds it out.
    solver->gravity = glm::vec3(0.0f);
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kBody, kEnd1, false);
    r.cursor->set_cursorMu(0.0f);
    EXPECT_EQ(r.cursor->cursorElementIndex(), 0);
    ASSERT_TRUE(r.cursor->ChangeLength(1.0f));
    Run(1.0f);
    EXPECT_NEAR(r.actor->CalculateLength(), 1.0f * (1.0f - RopeTuning::kGather), 0.02f);
}

TEST_F(RopeCursorTest, CursorOfAnUnloadedRopeRefuses) {
    GameObject* object = GameObject::Create("Loose");
    auto* cursor = object->AddComponent<RopeCursor>();
    EXPECT_FALSE(cursor->ChangeLength(1.0f));
    object->AddComponent<RopeActor>();  // no blueprint, no solver above
    EXPECT_FALSE(cursor->ChangeLength(1.0f));
}

class RopeTearTest : public RopeBoard {};

TEST_F(RopeTearTest, TearingAnElementSplitsTheRope) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const int elements = static_cast<int>(r.actor->elements().size());
    const float rest = r.actor->restLength();
    const int torn = elements / 2;
    const RopeElement cut = r.actor->elements()[static_cast<std::size_t>(torn)];
    ASSERT_TRUE(r.actor->Tear(torn));
    EXPECT_EQ(static_cast<int>(r.actor->elements().size()), elements - 1);
    EXPECT_NEAR(r.actor->restLength(), rest - cut.restLength, 1e-5f);
    EXPECT_FALSE(r.actor->Tear(-1));
    EXPECT_FALSE(r.actor->Tear(elements));
    // Both halves hang from their knots: the torn ends drop apart.
    Run(1.0f);
    EXPECT_LT(Position(cut.particle1).y, -0.5f);
    EXPECT_LT(Position(cut.particle2).y, -0.5f);
    EXPECT_GT(glm::distance(Position(cut.particle1), Position(cut.particle2)), 0.5f);
}

TEST_F(RopeTearTest, CursorBeyondATearKeepsItsElement) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const int cursor = r.cursor->cursorElementIndex();
    const RopeElement at = r.actor->elements()[static_cast<std::size_t>(cursor)];
    ASSERT_TRUE(r.actor->Tear(0));
    EXPECT_EQ(r.cursor->cursorElementIndex(), cursor - 1);
    EXPECT_EQ(r.actor->elements()[static_cast<std::size_t>(cursor - 1)].particle1, at.particle1);
    // Reeling in stops at the tear: nothing past it is absorbed.
    ASSERT_TRUE(r.actor->Tear(cursor + 1));
    ASSERT_TRUE(r.cursor->ChangeLength(0.0f));
    EXPECT_EQ(r.actor->elements()[static_cast<std::size_t>(cursor - 1)].particle2, at.particle2 + 1);
}

} // namespace
} // namespace rope_test
