/*
 * Drives a whole rope solver on a small board and checks what shows from outside: ray hits,
 * particle positions, contacts, step counts and which rope owns a particle. The fixture tests
 * build ropes with AddRope, advance the solver with Run, Step or the engine's frames, then read
 * the particles back. Positions are in solver space, so a check made in the world has to go
 * through the solver object's transform first. The determinism test stands apart: it builds its
 * own board twice and compares the raw results.
 */
#include "RopeBoardFixture.h"

#include <cstring>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rope/RopeStepper.h"
#include "tests/support/Sandbox.h"

namespace rope_test {
namespace {

class RopeSolverTest : public RopeBoard {};

TEST_F(RopeSolverTest, RayCastsHitTheNearestParticleTheFilterAllows) {
    solver->gravity = glm::vec3(0.0f);
    TestRope near = AddRope("Near", {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f});
    TestRope far = AddRope("Far", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const std::uint32_t scissors = CollisionFilter::Make(0xFFFF, 0);
    const Ray down{{0.05f, 5.0f, 0.0f}, {0.0f, -2.0f, 0.0f}};  // any length of direction
    RopeRayHit hit;
    ASSERT_TRUE(solver->Raycast(down, scissors, 500.0f, 0.1f, hit));
    // simplexIndex is a place in simplices(), not a particle; the particle has to be looked up
    // there before asking for its actor.
    const int particle = solver->simplices()[static_cast<std::size_t>(hit.simplexIndex)];
    EXPECT_EQ(solver->particleToActor(particle), near.actor);
    // The ray starts at y = 5 and the near rope lies at y = 1, so 4 units less the thickness of
    // rope and ray remain. The direction has length 2, yet the distance is expected in world
    // units, not in multiples of the direction.
    EXPECT_NEAR(hit.distance, 5.0f - 1.0f - (kThickness + 0.1f), 0.02f);
    int start = -1, size = 0;
    ASSERT_TRUE(solver->GetSimplexStartAndSize(hit.simplexIndex, start, size));
    EXPECT_EQ(size, 1);
    EXPECT_EQ(solver->simplices()[static_cast<std::size_t>(start)], particle);

    // Too short, or a rope whose filter does not meet the ray's.
    EXPECT_FALSE(solver->Raycast(down, scissors, 3.5f, 0.1f, hit));
    // No step runs between this change and the next cast, so the new filter has to count at once:
    // the ray passes the rope at y = 1 and finds the one at y = 0.
    near.actor->SetCollisionFilter(kPulled);
    ASSERT_TRUE(solver->Raycast(down, scissors, 500.0f, 0.1f, hit));
    EXPECT_EQ(solver->particleToActor(solver->simplices()[static_cast<std::size_t>(hit.simplexIndex)]), far.actor);
    EXPECT_FALSE(solver->Raycast(down, CollisionFilter::Make(0xFFFF, 15), 500.0f, 0.1f, hit))
        << "bodies' masks leave out category 15";

    // Thickness widens the ray: a ray passing 0.15 beside the rope hits only
    // when the ray is thicker than the 0.05 gap.
    const Ray beside{{0.05f, 5.0f, 0.25f}, {0.0f, -1.0f, 0.0f}};
    EXPECT_FALSE(solver->Raycast(beside, scissors, 500.0f, 0.1f, hit));
    EXPECT_TRUE(solver->Raycast(beside, scissors, 500.0f, 0.2f, hit));
}

TEST_F(RopeSolverTest, ParticlesMoveAndTurnWithTheSolver) {
    solver->gravity = glm::vec3(0.0f);
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(0.1f);
    // The far end of the rope is particle2 of the last element, here the particle near x = 1.
    const int last = r.actor->elements().back().particle2;
    const glm::vec3 local = Position(last);
    solverObject->transform()->set_position({0.0f, 2.0f, 0.0f});
    solverObject->transform()->set_eulerAngles({0.0f, 0.0f, 90.0f});
    Run(0.1f);
    EXPECT_NEAR(glm::distance(Position(last), local), 0.0f, 1e-5f) << "solver space is unchanged";
    // A quarter turn about Z takes the end from (1, 0, 0) to (0, 1, 0), and the shift by 2 lifts
    // it to (0, 3, 0).
    EXPECT_NEAR(glm::distance(solverObject->transform()->TransformPoint(Position(last)), glm::vec3(0.0f, 3.0f, 0.0f)),
                0.0f, 1e-4f);
}

// The flip board: the solver turns half a turn about Z over 1.5 s while
// gravity and the ground stay in the world. Seen from above, the rope that
// lay underneath ends up on top.
TEST_F(RopeSolverTest, TurningTheSolverHalfATurnAboutZInvertsWhichRopeLiesOnTop) {
    AddGround();
    TestRope lower = AddRope("Lower", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    // Two thicknesses above the lower rope's centre line, so the ropes start out just touching
    // where they cross.
    TestRope upper = AddRope("Upper", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    // Some slack, as the board's length control gives: the knots move in.
    lower.startKnot->set_position({-1.8f, kThickness, 0.0f});
    // Each rope was laid 4 long and now spans 3.6 between its knots, which leaves 0.4 for bending
    // over or under the other.
    lower.endKnot->set_position({1.8f, kThickness, 0.0f});
    upper.startKnot->set_position({0.0f, 3.0f * kThickness, -1.8f});
    upper.endKnot->set_position({0.0f, 3.0f * kThickness, 1.8f});
    Run(1.0f);
    // Whether `top`'s highest point lies over `bottom` there, in world space.
    auto liesOver = [&](const TestRope& top, const TestRope& bottom) {
        Transform* t = solverObject->transform();
        glm::vec3 peak(0.0f, -1e9f, 0.0f);
        for (const RopeElement& e : top.actor->elements()) {
            glm::vec3 w = t->TransformPoint(Position(e.particle1));
            if (w.y > peak.y) peak = w;
        }
        // The world peak is taken back to solver space to find the other rope's nearest particle;
        // the heights are then compared in the world, where up stays up while the solver turns.
        glm::vec3 under = t->TransformPoint(Position(NearestParticle(bottom, t->InverseTransformPoint(peak))));
        // Centres of touching ropes are two thicknesses apart when one lies on the other; asking
        // for 1.5 allows a little sinking in but fails for ropes side by side.
        return peak.y > under.y + 1.5f * kThickness;
    };
    ASSERT_TRUE(liesOver(upper, lower));
    const int frames = 90;
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 to 90 turns the solver two degrees before each step and ends at exactly
        // 180.
        solverObject->transform()->set_eulerAngles({0.0f, 0.0f, 180.0f * float(i) / frames});
        solver->Step(kDt);
    }
    Run(1.0f);
    EXPECT_TRUE(liesOver(lower, upper));
    // Each call looks at the peak of its own first rope, so the two checks may look at different
    // spots; both are needed to show that the order has swapped.
    EXPECT_FALSE(liesOver(upper, lower));
    EXPECT_GT(ContactsBetween(lower, upper, 0.1f), 0) << "still crossing";
}

// Returns the final particle positions followed by the contact distances. The Sandbox is local, so
// each call builds its board from nothing.
std::vector<float> RunBoard() {
    Sandbox sandbox;
    GameObject* solverObject = GameObject::Create("Solver");
    auto* solver = solverObject->AddComponent<RopeSolver>();
    auto* ground = GameObject::Create("Ground")->AddComponent<PlaneCollider>();
    ground->filter = kGround;
    auto* knot = GameObject::Create("Knot")->AddComponent<SphereCollider>();
    knot->filter = kKnot;
    knot->radius = 0.3f;
    for (int i = 0; i < 4; ++i) {
        GameObject* object = GameObject::Create("R" + std::to_string(i), solverObject->transform());
        auto* actor = object->AddComponent<RopeActor>();
        RopePathBlueprint bp;
        // Each rope is turned 0.7 radians from the one before and starts 0.25 higher, so the four
        // fall across each other and have contacts to solve.
        float angle = 0.7f * float(i);
        glm::vec3 dir(std::cos(angle), 0.0f, std::sin(angle));
        for (float t : {-1.5f, 0.0f, 1.5f}) {
            RopeControlPoint cp;
            cp.position = dir * t + glm::vec3(0.0f, 0.5f + 0.25f * float(i), 0.0f);
            cp.filter = kBody;
            bp.AddControlPoint(cp);
        }
        bp.Generate();
        actor->SetBlueprint(bp);
    }
    for (int s = 0; s < 120; ++s) solver->Step(kDt);
    std::vector<float> out;
    for (int i : solver->simplices())
        for (int k = 0; k < 3; ++k) out.push_back(solver->positions()[static_cast<std::size_t>(i)][k]);
    // With the contacts included, a different number of them shows up as a different length of the
    // result.
    for (const Contact& c : solver->particleContacts()) out.push_back(c.distance);
    return out;
}

TEST(RopeDeterminism, TwoRunsGiveBitForBitEqualPositions) {
    std::vector<float> first = RunBoard();
    std::vector<float> second = RunBoard();
    ASSERT_EQ(first.size(), second.size());
    // The sizes are asserted first because memcmp reads that many bytes from both. Comparing bytes
    // is stricter than ==, as 0.0 and -0.0 count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(RopeSolverTest, SimulationSwitchAndStepperControlStepping) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kBody, kEnd1, false);
    const int p = r.actor->elements().front().particle1;
    auto* stepper = solverObject->AddComponent<RopeStepper>();
    // With the fixed step equal to the frame time, one frame is expected to give one solver step,
    // so frames can be counted as steps below.
    engine_.mutableTime().fixedDeltaTime = kDt;
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(solver->stepCount(), 10);
    const float fallen = Position(p).y;
    EXPECT_LT(fallen, 0.0f);

    solver->set_simulate(false);
    engine_.RunFrames(5, kDt);
    EXPECT_EQ(solver->stepCount(), 10);
    // Exact equality is meant: with simulation off, not even rounding may touch a particle.
    EXPECT_EQ(Position(p).y, fallen);

    solver->set_simulate(true);
    stepper->set_enabled(false);
    engine_.RunFrames(5, kDt);
    EXPECT_EQ(solver->stepCount(), 10);
    stepper->set_enabled(true);
    engine_.RunFrames(5, kDt);
    // Ten plus five: the frames that passed while the stepper was off are not caught up.
    EXPECT_EQ(solver->stepCount(), 15);
}

TEST_F(RopeSolverTest, RopesLeaveTheSolverWhenDisabledAndComeBackFromTheirBlueprint) {
    TestRope a = AddRope("A", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    TestRope b = AddRope("B", {-1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f});
    // Both ropes are equally long and so have equally many simplices, which is why half of this
    // count stands for one rope.
    const std::size_t both = solver->simplices().size();
    a.object->SetActive(false);
    EXPECT_FALSE(a.actor->isLoaded());
    EXPECT_EQ(solver->simplices().size(), both / 2);
    for (int i : solver->simplices()) EXPECT_EQ(solver->particleToActor(i), b.actor);
    a.object->SetActive(true);
    EXPECT_TRUE(a.actor->isLoaded());
    EXPECT_TRUE(a.startPin->isBound());
    EXPECT_EQ(solver->simplices().size(), both);

    solverObject->SetActive(false);
    EXPECT_FALSE(a.actor->isLoaded());
    EXPECT_TRUE(solver->simplices().empty());
    solverObject->SetActive(true);
    EXPECT_TRUE(a.actor->isLoaded());
    EXPECT_TRUE(b.actor->isLoaded());
    Object::DestroyImmediate(b.object);
    EXPECT_EQ(solver->simplices().size(), both / 2);
    // One below the first slot and one past the last: both must be answered with null.
    EXPECT_EQ(solver->particleToActor(-1), nullptr);
    EXPECT_EQ(solver->particleToActor(solver->particleSlots()), nullptr);
}

struct ShapeCase {
    const char* name;
    ColliderType type;
};

// A rope dropped on each kind of collider rests on it; scaled colliders hold
// it higher; a collider whose object is inactive lets it through.
TEST_F(RopeSolverTest, RopesRestOnEveryKindOfColliderScaledWithItsTransform) {
    for (ShapeCase c : {ShapeCase{"sphere", ColliderType::Sphere}, ShapeCase{"box", ColliderType::Box},
                        ShapeCase{"capsule", ColliderType::Capsule}}) {
        for (float scale : {1.0f, 2.0f}) {
            GameObject* holder = GameObject::Create(c.name);
            holder->transform()->set_localScale(glm::vec3(scale));
            Collider* collider = nullptr;
            if (c.type == ColliderType::Sphere) {
                auto* s = holder->AddComponent<SphereCollider>();
                s->radius = 0.25f;
                collider = s;
            } else if (c.type == ColliderType::Box) {
                auto* b = holder->AddComponent<BoxCollider>();
                // Half the box's side, the sphere's radius and the capsule's radius all come to
                // 0.25, so one formula for the top serves the three shapes.
                b->size = glm::vec3(0.5f);
                collider = b;
            } else {
                auto* k = holder->AddComponent<CapsuleCollider>();
                k->radius = 0.25f;
                k->height = 2.0f;
                k->direction = 2;  // across the rope
                collider = k;
            }
            collider->filter = kKnot;
            TestRope r = AddRope("R", {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, kBody, kBody, false);
            Run(1.0f);
            // At scale 2 the collider's surface is at 0.5, and the rope's centre rests one
            // thickness above it.
            const float top = 0.25f * scale + kThickness;
            EXPECT_NEAR(Position(NearestParticle(r, {0.0f, 0.0f, 0.0f})).y, top, 0.03f) << c.name << " x" << scale;
            holder->SetActive(false);
            Run(0.3f);
            // Free fall over 0.3 s under 9.81 is about 0.44, so a rope that is let through gets
            // past the 0.3 asked for here.
            EXPECT_LT(Position(NearestParticle(r, {0.0f, 0.0f, 0.0f})).y, top - 0.3f) << c.name << " inactive";
            // Both go before the next case, or the next rope could land on this one.
            Object::DestroyImmediate(r.object);
            Object::DestroyImmediate(holder);
        }
    }
}

TEST_F(RopeSolverTest, AllocatedBytesCountTheBoard) {
    const std::size_t empty = solver->AllocatedBytes();
    AddRope("A", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(0.1f);
    // A lower bound rather than an exact size: 40 vectors of 12 bytes, 480 in all.
    EXPECT_GT(solver->AllocatedBytes(), empty + 40 * sizeof(glm::vec3));
}

} // namespace
} // namespace rope_test
