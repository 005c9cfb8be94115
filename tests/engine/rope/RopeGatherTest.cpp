// How a rope lies between its knots: rope given out beyond what reaches from
// knot to knot is gathered in (it shows as a length under the rest length
// instead of as loops), a rope shorter than that is pulled straight, and the
// particle next to a held end stays on its leash inside its knot's collider.

#include <algorithm>
#include <cmath>

#include "RopeBoardFixture.h"
#include "engine/physics/SphereCollider.h"

namespace rope_test {
namespace {

class RopeGatherTest : public RopeBoard {
protected:
    // The farthest any particle of the rope lies from the line between its knots.
    float LargestOffset(const TestRope& r) const {
        const glm::vec3 a = r.startKnot->position(), b = r.endKnot->position();
        const glm::vec3 axis = glm::normalize(b - a);
        float largest = 0.0f;
        for (const RopeElement& e : r.actor->elements()) {
            const glm::vec3 d = Position(e.particle2) - a;
            largest = std::max(largest, glm::length(d - axis * glm::dot(d, axis)));
        }
        return largest;
    }
};

TEST_F(RopeGatherTest, RopeBetweenTwoKnotsHangsGatheredOrStraight) {
    // Hung in the air between its knots, where nothing but its own pull
    // holds the rope against its weight.
    constexpr float kSpan = 2.0f;
    const struct {
        const char* name;
        float rest;           // rest length given to the rope
        float shortest;       // the physical length it settles at, at least
        float longest;        // and at most
        float largestOffset;  // how far it strays from the line between its knots
    } cases[] = {
        // Nothing to gather: pulled straight between the knots.
        {"as long as the span", kSpan, kSpan - 0.01f, kSpan + 0.03f, 0.05f},
        // A little slack: gathered in, still straight, measured short of its rest length.
        {"a tenth longer", kSpan * 1.1f, kSpan - 0.01f, kSpan + 0.03f, 0.05f},
        // Much slack: gathered in as far as it goes; the rest hangs in a bow.
        {"half again as long", kSpan * 1.5f, kSpan * 1.5f * (1.0f - RopeTuning::kGather), kSpan * 1.5f + 0.03f, 1.0f},
    };
    float z = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRope r = AddRope(c.name, {-1.0f, 0.0f, z}, {1.0f, 0.0f, z});
        ASSERT_TRUE(r.cursor->ChangeLength(c.rest));
        Run(3.0f);
        EXPECT_NEAR(r.actor->restLength(), c.rest, 1e-3f);
        EXPECT_GE(r.actor->CalculateLength(), c.shortest);
        EXPECT_LE(r.actor->CalculateLength(), c.longest);
        EXPECT_LT(LargestOffset(r), c.largestOffset) << LargestOffset(r);
        // At rest, and staying so.
        const float settled = r.actor->CalculateLength();
        Run(5.0f);
        EXPECT_NEAR(r.actor->CalculateLength(), settled, 0.005f);
        z += 2.0f;
    }
}

TEST_F(RopeGatherTest, TheParticleNextToAHeldEndStaysOnItsLeashInsideItsKnot) {
    AddGround(-kThickness);
    // Each knot's collider stops rope bodies and sits around the rope's end.
    for (float x : {-1.0f, 1.0f}) {
        auto* knot = GameObject::Create("Knot")->AddComponent<SphereCollider>();
        knot->radius = 0.35f;
        knot->filter = kKnot;
        knot->transform()->set_position({x, 0.0f, 0.0f});
    }
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(3.0f);
    for (const RopeElement& e : {r.actor->elements().front(), r.actor->elements().back()})
        EXPECT_LE(glm::distance(Position(e.particle1), Position(e.particle2)), e.restLength + 1e-4f);
    // The rope arches over the knots without being stretched much past its rest length.
    EXPECT_LT(r.actor->CalculateLength(), r.actor->restLength() + 0.1f);
}

} // namespace
} // namespace rope_test
