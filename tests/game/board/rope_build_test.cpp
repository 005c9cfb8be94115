/*
 * Builds ropes in a test world and checks what Initialize leaves behind. A level record of
 * particles becomes a path of control points with a lift point added at both ends; the path
 * becomes an actor with one particle group per point, whose particles carry the points' filters
 * into the solver. The knots are given to the rope before Initialize, which ties the rope's ends
 * to them. A record too short for a path leaves the rope inactive and unloaded.
 */
#include "tests/support/rope_world.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/ParticleAttachment.h"

namespace {

using engine::CollisionFilter;

// Filter of the free body: mask 0x7FFF, category 0. The ends use mask 0x0001 with the strand's
// number as category.
const std::uint32_t kBody = CollisionFilter::Make(0x7FFF, 0);

class RopeBuildTest : public RopeWorld {};

TEST_F(RopeBuildTest, PathHasEndAndLiftPointsAroundTheParticlesWithTheirFilters) {
    const glm::vec3 a(-1.0f, 0.0f, 0.0f), b(1.0f, 0.0f, 0.0f);
    Strung s = String("R", a, b, 1, 0, 3);  // five particles
    Vornic::Rope* rope = s.rope;
    ASSERT_TRUE(rope->IsActive());

    const auto& points = rope->currentBlueprint().controlPoints();
    ASSERT_EQ(points.size(), 7u) << "particle count + 2";
    const std::uint32_t end = CollisionFilter::Make(0x0001, 1);
    // The body within a unit of either end is its neck.
    const std::uint32_t neck = CollisionFilter::Make(0x7FFF, Vornic::Rope::kNeckCategory);
    // In path order: end, lift, three body points, lift, end. A lift shares the filter of its end.
    const std::uint32_t expected[] = {end, end, neck, kBody, neck, end, end};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].name, "point_" + std::to_string(i));
        EXPECT_EQ(points[i].filter, expected[i]) << "point " << i;
        EXPECT_FLOAT_EQ(points[i].mass, 0.1f);
    }
    EXPECT_NEAR(points[1].position.y - points[0].position.y, 0.2f, 1e-6f) << "the lift point sits above the end";
    EXPECT_NEAR(points[5].position.y - points[6].position.y, 0.2f, 1e-6f);

    engine::RopeActor* actor = rope->PhysicsRope();
    ASSERT_TRUE(actor->isLoaded());
    ASSERT_EQ(actor->particleGroups().size(), 7u) << "one particle group per control point";
    EXPECT_FLOAT_EQ(rope->RestLengthDefault(), actor->restLength());
    EXPECT_FLOAT_EQ(rope->LastLength(), actor->restLength());
    // The path plus the two lifts, up to the particle spacing.
    EXPECT_GE(actor->restLength(), 2.0f + 2 * 0.2f - 1e-4f);
    // Two units of path and two lifts of 0.2 make 2.4, and the result must stay below 2.5.
    EXPECT_LT(actor->restLength(), 2.0f + 2 * 0.2f + 0.1f);
    // The solver particles carry the filters of their control points.
    const auto& groups = actor->particleGroups();
    const auto& own = actor->solverIndices();
    // Goes from the group's first particle, an index within the actor, through solverIndices to
    // the slot in the solver where its filter is stored.
    auto filterOf = [&](std::size_t group) {
        return solver->filters()[static_cast<std::size_t>(own[static_cast<std::size_t>(groups[group].particleIndices[0])])];
    };
    EXPECT_EQ(filterOf(0), end);
    EXPECT_EQ(filterOf(3), kBody);
    EXPECT_EQ(filterOf(6), end);

    // Each end hangs on its knot twice (end and lift), and the knot sits in its hole.
    ASSERT_EQ(rope->ListAttachments().size(), 2u);
    EXPECT_EQ(rope->ListAttachments()[0].get(), s.first->transform());
    EXPECT_EQ(rope->ListAttachments()[1].get(), s.second->transform());
    ASSERT_EQ(rope->endAttachments().size(), 4u);
    for (const auto& pin : rope->endAttachments()) EXPECT_TRUE(pin->isBound());
    ASSERT_EQ(s.first->ListPinPoint.size(), 1u);
    EXPECT_EQ(s.first->ListPinPoint[0]->position(), a);
    ASSERT_EQ(s.first->Ropes().size(), 1u);
    EXPECT_EQ(s.first->Ropes()[0].get(), rope);
    EXPECT_EQ(rope->ColorIndex(), 2);
    EXPECT_EQ(rope->IDSkinRope, 4);
}

TEST_F(RopeBuildTest, StrandEndsTakeTheirStrandCategory) {
    AddHole({0.0f, 0.0f, 0.0f});
    AddHole({2.0f, 0.0f, 0.0f});
    Vornic::Rope* rope = MakeRope("Strand");
    // SubIndex 1 gives ropeNum 2, which becomes the category of the ends. It is set before
    // Initialize because the filters are made there.
    rope->SubIndex = 1;
    rope->SetRopeProperty(AddKnot("k1", {0.0f, 0.0f, 0.0f}), AddKnot("k2", {2.0f, 0.0f, 0.0f}));
    rope->Initialize(1, controller, Record({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), nullptr, glm::vec4(1.0f));
    EXPECT_EQ(rope->ropeNum(), 2);
    const auto& points = rope->currentBlueprint().controlPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front().filter, CollisionFilter::Make(0x0001, 2));
    // The middle particle lies one unit from both ends and is already body, so the neck stops
    // short of a full unit.
    EXPECT_EQ(points[2].filter, kBody);
}

TEST_F(RopeBuildTest, BadLevelRecordsAreSkippedWithALogLine) {
    struct Case {
        const char* name;
        DB_Rope data;
    } cases[] = {{"no list", DB_Rope{}}, {"one particle", Record({{0, 0, 0}})}};
    for (auto& c : cases) {
        // A new capture for each case, so a warning from the first record is not counted again for
        // the second.
        engine::LogCapture log;
        Vornic::Rope* rope = MakeRope(c.name);
        rope->Initialize(3, controller, c.data, nullptr, glm::vec4(1.0f));
        EXPECT_FALSE(rope->IsActive()) << c.name;
        EXPECT_FALSE(rope->PhysicsRope()->isLoaded()) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
        rope->PullBack();  // an unbuilt rope is never pulled
    }
}

TEST_F(RopeBuildTest, ElementQueriesClampTheIndex) {
    Strung s = String("R", {-1, 0, 0}, {1, 0, 0});
    engine::RopeActor* actor = s.rope->PhysicsRope();
    const auto& e = actor->elements();
    const auto& pos = solver->positions();
    EXPECT_EQ(s.rope->GetParticlePosition(-5), pos[static_cast<std::size_t>(e.front().particle1)]);
    // Both clamped lookups read particle1 of their element, at the far end too.
    EXPECT_EQ(s.rope->GetParticlePosition(10000), pos[static_cast<std::size_t>(e.back().particle1)]);
    // Without an index the middle element is used, size / 2 rounded down: 5 for 11 elements.
    EXPECT_EQ(s.rope->GetParticle(), pos[static_cast<std::size_t>(e[e.size() / 2].particle1)]);
}

} // namespace
