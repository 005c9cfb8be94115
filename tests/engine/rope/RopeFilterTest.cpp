#include "RopeBoardFixture.h"

#include "engine/physics/SphereCollider.h"

namespace rope_test {
namespace {

struct FilterCase {
    const char* name;
    std::uint32_t a, b;
    bool collide;
};

// The board's collision scheme: bodies meet bodies and ends, ends never meet
// ends, knot models stop bodies only, a rope being pulled meets nothing.
TEST(RopeFilterTable, BoardFiltersCollideAsTheBoardNeeds) {
    const FilterCase cases[] = {
        {"body-body", kBody, kBody, true},         {"body-end", kBody, kEnd1, true},
        {"end-end other strand", kEnd1, kEnd2, false}, {"end-end same strand", kEnd1, kEnd1, false},
        {"knot-body", kKnot, kBody, true},         {"knot-end", kKnot, kEnd1, false},
        {"knot-end strand 2", kKnot, kEnd2, false}, {"pulled-body", kPulled, kBody, false},
        {"pulled-end", kPulled, kEnd1, false},     {"pulled-knot", kPulled, kKnot, false},
        {"pulled-pulled", kPulled, kPulled, false}, {"ground-body", kGround, kBody, true},
        {"ground-end", kGround, kEnd1, true},      {"no filter", 0u, kBody, false},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(CollisionFilter::CanCollide(c.a, c.b), c.collide) << c.name;
        EXPECT_EQ(CollisionFilter::CanCollide(c.b, c.a), c.collide) << c.name << " (swapped)";
    }
    EXPECT_EQ(kKnot, 0xFFF90008u);
    EXPECT_EQ(kPulled, 0x00008000u);
    EXPECT_EQ(CollisionFilter::Mask(kBody), 0x7FFFu);
    EXPECT_EQ(CollisionFilter::Category(kEnd2), 0x0004u);
}

class RopeFilterTest : public RopeBoard {};

// A knot sphere in a rope's way stops its body but lets its ends through.
TEST_F(RopeFilterTest, KnotColliderStopsRopeBodiesButNotRopeEnds) {
    AddGround();
    auto* knot = GameObject::Create("Knot")->AddComponent<SphereCollider>();
    knot->radius = 0.3f;
    knot->filter = kKnot;
    knot->transform()->set_position({0.0f, 0.0f, 0.0f});
    // A free rope dropped onto the knot: its body rests on the sphere.
    TestRope body = AddRope("Body", {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, kBody, kBody, false);
    // A short rope made of end particles only, dropped beside it: falls through the knot.
    TestRope ends = AddRope("Ends", {-0.2f, 1.0f, 0.2f}, {0.2f, 1.0f, 0.2f}, kEnd1, kEnd1, false);
    Run(1.5f);
    const int bodyMiddle = NearestParticle(body, {0.0f, 0.0f, 0.0f});
    const int endsMiddle = NearestParticle(ends, {0.0f, 0.0f, 0.2f});
    EXPECT_GT(Position(bodyMiddle).y, 0.3f) << "rests on the knot";
    EXPECT_LT(Position(endsMiddle).y, 0.15f) << "passed through to the ground";
    EXPECT_GT(Position(endsMiddle).y, 0.05f) << "but the ground holds ends";
}

// Two ropes' end sections pass through each other; bodies do not.
TEST_F(RopeFilterTest, EndsOfDifferentRopesPassThroughEachOther) {
    AddGround();
    TestRope lower = AddRope("Lower", {-1.0f, kThickness, 0.0f}, {1.0f, kThickness, 0.0f}, kEnd1, kEnd1);
    TestRope upper = AddRope("Upper", {0.0f, 3.0f * kThickness, -1.0f}, {0.0f, 3.0f * kThickness, 1.0f}, kEnd2, kEnd2);
    // Slack enough to sag from its pins down to the ground.
    ASSERT_TRUE(upper.cursor->ChangeLength(upper.actor->restLength() / (1.0f - RopeTuning::kGather) + 0.3f));
    Run(1.0f);
    const int middle = NearestParticle(upper, {0.0f, 0.0f, 0.0f});
    EXPECT_LT(Position(middle).y, 1.5f * kThickness) << "sank through the other rope's ends";
    // Reported all the same: the ropes lie within the margin of each other.
    EXPECT_GT(ContactsBetween(lower, upper, 0.1f), 0);
}

} // namespace
} // namespace rope_test
