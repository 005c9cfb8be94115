// The rope world takes no non-finite number from whoever drives it: a bad
// pin target, collider, gravity or rope placement is refused with one log
// line, and every particle stays finite and pinned where it was.
#include "RopeBoardFixture.h"

#include <cmath>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/rope/RopeWorld.h"

namespace rope_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const glm::vec3 kGravity(0.0f, -9.81f, 0.0f);

// Looks up position and velocity by slot for the particles listed in simplices(), so slots outside
// that list are not judged. Velocity counts too, since a NaN there would reach the position on a
// later step. An empty list gives true.
bool AllFinite(const RopeWorld& world) {
    for (const int particle : world.simplices()) {
        const glm::vec3 p = world.positions()[static_cast<std::size_t>(particle)];
        const glm::vec3 v = world.velocities()[static_cast<std::size_t>(particle)];
        for (const float f : {p.x, p.y, p.z, v.x, v.y, v.z})
            if (!std::isfinite(f)) return false;
    }
    return true;
}

// One rope from (-1, 0, 0) to (1, 0, 0), its first particle pinned to a
// target at the origin, above a sphere collider that it rests on.
struct SmallWorld {
    SmallWorld() {
        RopePathBlueprint bp;
        bp.thickness = kThickness;
        for (const glm::vec3 p : {glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f)}) {
            RopeControlPoint cp;
            cp.position = p;
            cp.filter = kBody;
            bp.AddControlPoint(cp);
        }
        EXPECT_TRUE(bp.Generate());
        blueprint = bp;
        rope = world.AddRope(bp, glm::mat4(1.0f), std::nullopt);
        pin = world.Attach(rope, {0}, glm::mat4(1.0f));
        collider = world.AddCollider(ColliderShape::Sphere({0.0f, -0.6f, 0.0f}, 0.5f), kGround, 0);
        Steps(30);
    }
    void Steps(int n, const glm::vec3& gravity = kGravity, float dt = kDt) {
        for (int i = 0; i < n; ++i) world.Step(dt, gravity);
    }
    glm::vec3 Pinned() const { return world.positions()[static_cast<std::size_t>(PinnedParticle())]; }
    // Attach takes indices counted within the rope, while positions() is indexed by world slot;
    // particleIndices translates from one to the other.
    int PinnedParticle() const { return world.particleIndices(rope)[0]; }

    RopeWorld world;
    RopePathBlueprint blueprint;
    RopeHandle rope;
    AttachmentHandle pin;
    ColliderHandle collider;
};

TEST(RopeNonFiniteTest, RefusedInputsLeaveEveryParticleFiniteWithOneLogLine) {
    // glm::translate multiplies whole columns by the move, so 0 * NaN spreads the NaN over the
    // entire translation column, x and z as well as y.
    const glm::mat4 nanMove = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, kNaN, 0.0f));
    const glm::mat4 infScale = glm::scale(glm::mat4(1.0f), glm::vec3(kInf));
    // Each entry of this matrix is finite, so a check of the entries alone would pass it. The
    // overflow comes when it is applied: the pinned particle sits at x = -1 from its target, which
    // gives -1 * 1e38 - 3e38 = -4e38, past the float limit of about 3.4e38, hence minus infinity.
    const glm::mat4 hugeMove = glm::translate(glm::mat4(1.0f), glm::vec3(-3e38f, 0.0f, 0.0f)) *
                               glm::scale(glm::mat4(1.0f), glm::vec3(1e38f));
    struct Case {
        const char* name;
        std::function<void(SmallWorld&)> feed;  // called before every step
        const char* line;
        glm::vec3 gravity = kGravity;  // of every step
        float dt = kDt;
    };
    const auto nothing = [](SmallWorld&) {};
    const Case cases[] = {
        {"target with a NaN move", [&](SmallWorld& w) { w.world.SetAttachmentTarget(w.pin, nanMove); },
         "non-finite target"},
        {"target scaled to infinity", [&](SmallWorld& w) { w.world.SetAttachmentTarget(w.pin, infScale); },
         "non-finite target"},
        {"target whose product overflows", [&](SmallWorld& w) { w.world.SetAttachmentTarget(w.pin, hugeMove); },
         "non-finite target"},
        {"collider at a NaN centre",
         [](SmallWorld& w) {
             w.world.SetCollider(w.collider, ColliderShape::Sphere({0.0f, kNaN, 0.0f}, 0.5f), kGround);
         },
         "non-finite shape"},
        {"collider of infinite radius",
         [](SmallWorld& w) {
             w.world.SetCollider(w.collider, ColliderShape::Sphere({0.0f, -0.6f, 0.0f}, kInf), kGround);
         },
         "non-finite shape"},
        {"NaN gravity", nothing, "non-finite time or gravity", {0.0f, kNaN, 0.0f}},
        {"infinite gravity", nothing, "non-finite time or gravity", {kInf, 0.0f, 0.0f}},
        {"infinite time step", nothing, "non-finite time or gravity", kGravity, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallWorld w;
        const glm::vec3 held = w.Pinned();
        LogCapture log;
        // The bad value is given again before each of the twenty steps, which is what lets the
        // count below tell one line per fault from one line per step. The capture starts after the
        // world is built, so set-up lines are not counted.
        for (int i = 0; i < 20; ++i) {
            c.feed(w);
            w.Steps(1, c.gravity, c.dt);
        }
        EXPECT_TRUE(AllFinite(w.world));
        // Compared exactly, not within a tolerance: a refused input must not shift the pinned
        // particle by even a rounding error.
        EXPECT_EQ(w.Pinned(), held) << "pinned where it was";
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line, not one a step";
        EXPECT_TRUE(log.Contains(c.line));

        // A finite input again is taken as before.
        w.world.SetAttachmentTarget(w.pin, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.5f, 0.0f)));
        w.world.SetCollider(w.collider, ColliderShape::Sphere({0.0f, -0.6f, 0.0f}, 0.5f), kGround);
        w.Steps(5);
        // The pin keeps the particle's offset from its target. The target rose from the origin to
        // y = 0.5, so the particle ends 0.5 above where it was held, not at the target itself.
        EXPECT_NEAR(glm::distance(w.Pinned(), held + glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f, 1e-5f);
        EXPECT_TRUE(AllFinite(w.world));
    }
}

TEST(RopeNonFiniteTest, ARopeOrAttachmentPlacedAtANonFinitePlaceDoesNotBringItIn) {
    SmallWorld w;
    const int slots = w.world.particleSlots();
    LogCapture log;
    const glm::mat4 nowhere = glm::translate(glm::mat4(1.0f), glm::vec3(kInf, 0.0f, 0.0f));
    EXPECT_FALSE(w.world.AddRope(w.blueprint, nowhere, std::nullopt)) << "the rope is not loaded";
    EXPECT_EQ(w.world.particleSlots(), slots);
    EXPECT_TRUE(log.Contains("non-finite position"));

    // Attached through a frame that is not finite: held where it is.
    const int last = w.world.particleIndices(w.rope)[static_cast<std::size_t>(w.blueprint.particleCount() - 1)];
    const glm::vec3 at = w.world.positions()[static_cast<std::size_t>(last)];
    const glm::mat4 nanFrame = glm::scale(glm::mat4(1.0f), glm::vec3(kNaN));
    // Unlike AddRope, Attach succeeds with a bad frame and pins the particle at its present
    // position. That position is read before the call and must match exactly after twenty steps of
    // gravity.
    ASSERT_TRUE(w.world.Attach(w.rope, {w.blueprint.particleCount() - 1}, nanFrame));
    w.Steps(20);
    EXPECT_EQ(w.world.positions()[static_cast<std::size_t>(last)], at);
    EXPECT_TRUE(AllFinite(w.world));

    // A cursor asked for a share that is no number stays where it was.
    w.world.SetCursor(w.rope, 0.5f);
    const int cursor = w.world.cursorElement(w.rope);
    // NaN fails every ordered comparison, so a plain clamp to a range can let it through; the
    // element found for 0.5 has to survive this call.
    w.world.SetCursor(w.rope, kNaN);
    EXPECT_EQ(w.world.cursorElement(w.rope), cursor);
    // Counted over the whole test: the rope, the frame and the cursor make three bad inputs but
    // two error lines, so at least one of them leaves no error line of its own.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Through the scene: a knot whose transform goes bad holds its rope end.
class RopeSceneNonFiniteTest : public RopeBoard {};

// Run carries the knot's position to the pin as its target, so the NaN is met again for as long as
// it stays on the knot, and still one error line is expected. A finite position then moves the end
// again without a new attachment.
TEST_F(RopeSceneNonFiniteTest, AKnotMovedToNaNHoldsItsRopeEndWhereItWas) {
    TestRope r = AddRope("R", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(0.2f);
    const int first = r.actor->elements().front().particle1;
    const glm::vec3 held = Position(first);
    LogCapture log;
    r.startKnot->set_position({kNaN, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_EQ(Position(first), held);
    EXPECT_TRUE(AllFinite(solver->world()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    r.startKnot->set_position({-1.0f, 1.0f, 0.0f});
    Run(0.2f);
    EXPECT_NEAR(glm::distance(Position(first), glm::vec3(-1.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
}

} // namespace
} // namespace rope_test
