/*
 * Checks how Generate turns a path of control points into particles: a named group for each point,
 * elements linking neighbours, and a mass, radius, colour and filter for each particle. The tests
 * fill a blueprint, call Generate and then read the arrays it produced. BoardPath supplies a
 * shared six-point path, which the failing cases spoil in one place; other tests build a two-point
 * path of their own. A refused path must return false, leave no particles and log a single line.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/RopePathBlueprint.h"

namespace {

using namespace engine;

// The board's path: an end point, a lift point above it, middle points, and
// the lift and end points of the other end.
RopePathBlueprint BoardPath() {
    RopePathBlueprint bp;
    bp.thickness = 0.1f;
    bp.resolution = 1.0f;
    const std::uint32_t ends = CollisionFilter::Make(0x0001, 1), body = CollisionFilter::Make(0x7FFF, 0);
    const glm::vec3 u(0.0f, 0.2f, 0.0f);
    const std::vector<std::pair<glm::vec3, std::uint32_t>> points = {
        {{0, 0, 0}, ends}, {glm::vec3(0, 0, 0) + u, ends}, {{1, 0, 0}, body},
        {{2, 0, 1}, body}, {glm::vec3(3, 0, 1) + u, ends}, {{3, 0, 1}, ends}};
    for (std::size_t n = 0; n < points.size(); ++n) {
        RopeControlPoint cp;
        cp.position = points[n].first;
        cp.filter = points[n].second;
        // Point 2 alone differs in mass, thickness and colour, so the stretch between points 1 and
        // 2 is where blending can be seen.
        cp.mass = n == 2 ? 0.3f : 0.1f;
        cp.thickness = n == 2 ? 2.0f : 1.0f;
        cp.color = n == 2 ? glm::vec4(1, 0, 0, 1) : glm::vec4(1);
        cp.name = "point_" + std::to_string(n);
        bp.AddControlPoint(cp);
    }
    return bp;
}

TEST(RopePathBlueprintTest, OneGroupPerControlPointInOrderWithEvenlySpacedParticles) {
    RopePathBlueprint bp = BoardPath();
    ASSERT_TRUE(bp.Generate());
    ASSERT_EQ(bp.groups().size(), bp.controlPoints().size());
    // Starts below the first valid index, so that particle 0 passes the strictly increasing check.
    int last = -1;
    for (std::size_t g = 0; g < bp.groups().size(); ++g) {
        const ParticleGroup& group = bp.groups()[g];
        EXPECT_EQ(group.name, "point_" + std::to_string(g));
        ASSERT_EQ(group.particleIndices.size(), 1u);
        const int p = group.particleIndices[0];
        EXPECT_GT(p, last);
        last = p;
        EXPECT_EQ(bp.positions()[static_cast<std::size_t>(p)], bp.controlPoints()[g].position);
        EXPECT_EQ(bp.filters()[static_cast<std::size_t>(p)], bp.controlPoints()[g].filter);
    }
    EXPECT_EQ(bp.groups().front().particleIndices[0], 0);
    EXPECT_EQ(bp.groups().back().particleIndices[0], bp.particleCount() - 1);
    // Elements link consecutive particles at about the spacing; the rest
    // length is their sum.
    ASSERT_EQ(static_cast<int>(bp.elements().size()), bp.particleCount() - 1);
    float sum = 0.0f;
    for (const RopeElement& e : bp.elements()) {
        EXPECT_EQ(e.particle2, e.particle1 + 1);
        // Control points lie exactly on particles, so each segment is cut into a whole number of
        // elements and their length can differ from the nominal spacing; the factor 1.5 leaves
        // room for that.
        EXPECT_LE(e.restLength, bp.interParticleDistance() * 1.5f);
        sum += e.restLength;
    }
    EXPECT_NEAR(bp.restLength(), sum, 1e-5f);
    // The two lifts add 0.2 each, the two slanted segments sqrt(1 + 0.2 * 0.2) each, and the
    // diagonal from (1, 0, 0) to (2, 0, 1) adds sqrt(2): about 3.854 in all. This holds because
    // zero tangents give straight segments.
    EXPECT_NEAR(bp.restLength(), 0.4f + 2.0f * std::sqrt(1.04f) + std::sqrt(2.0f), 1e-3f);
}

TEST(RopePathBlueprintTest, ParticlesBetweenPointsBlendMassThicknessColourAndTakeTheNearerFilter) {
    RopePathBlueprint bp = BoardPath();
    ASSERT_TRUE(bp.Generate());
    const int lift = bp.groups()[1].particleIndices[0], middle = bp.groups()[2].particleIndices[0];
    // A gap above 2 means at least two particles lie between the points, so the two neighbours
    // picked below are different particles and neither is a control point.
    ASSERT_GT(middle - lift, 2);
    const std::size_t nearLift = static_cast<std::size_t>(lift + 1), nearMiddle = static_cast<std::size_t>(middle - 1);
    EXPECT_EQ(bp.filters()[nearLift], bp.controlPoints()[1].filter);
    EXPECT_EQ(bp.filters()[nearMiddle], bp.controlPoints()[2].filter);
    EXPECT_GT(bp.radii()[nearMiddle], bp.radii()[nearLift]);
    // The radius is the blueprint's thickness times the point's own: 0.1 * 2 = 0.2. Likewise a
    // mass of 0.1 gives the inverse mass of 10 expected below.
    EXPECT_NEAR(bp.radii()[static_cast<std::size_t>(middle)], 0.2f, 1e-6f);
    EXPECT_LT(bp.invMasses()[nearMiddle], bp.invMasses()[nearLift]);
    EXPECT_NEAR(bp.invMasses()[0], 10.0f, 1e-4f);
    EXPECT_LT(bp.colors()[nearMiddle].g, bp.colors()[nearLift].g);
}

TEST(RopePathBlueprintTest, TangentsBendTheSegment) {
    RopePathBlueprint bp;
    RopeControlPoint a, b;
    a.position = {0, 0, 0};
    a.outTangent = {0, 0, 1};
    b.position = {2, 0, 0};
    b.inTangent = {0, 0, 1};
    bp.AddControlPoint(a);
    bp.AddControlPoint(b);
    ASSERT_TRUE(bp.Generate());
    float bulge = 0.0f;
    for (const glm::vec3& p : bp.positions()) bulge = std::max(bulge, p.z);
    EXPECT_NEAR(bulge, 0.75f, 0.02f);  // a cubic's middle lies at 3/4 of its handles
    EXPECT_GT(bp.restLength(), 2.5f);
}

TEST(RopePathBlueprintTest, TooShortPathsAndBadSettingsGiveNoParticles) {
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    RopePathBlueprint one;
    one.AddControlPoint({});
    EXPECT_FALSE(one.Generate());
    RopePathBlueprint thin = BoardPath();
    thin.thickness = 0.0f;
    EXPECT_FALSE(thin.Generate());
    EXPECT_FALSE(thin.generated());
    EXPECT_EQ(thin.particleCount(), 0);
    // The sink holds a reference to lines, so it has to go before lines does. The checks above are
    // EXPECT and not ASSERT, so a failure among them still reaches this call.
    Log::RemoveSink(sink);
    EXPECT_EQ(lines.size(), 2u);
}

// A control point or tangent that is not finite, or so far away that the
// path would lay more particles than a blueprint may, gives no particles
// (at once, without the memory such a path would take).
TEST(RopePathBlueprintTest, NonFiniteOrFarPathsGiveNoParticles) {
    // Each case replaces point 2 of the board path. The far ones are finite: at a spacing of 0.2,
    // a distance of 1e8 would ask for some 5e8 particles. At 1e30 even the squared length
    // overflows a float.
    const struct {
        const char* name;
        glm::vec3 position;
        glm::vec3 outTangent;
    } cases[] = {
        {"NaN position", {0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}, {}},
        {"infinite position", {std::numeric_limits<float>::infinity(), 0.0f, 0.0f}, {}},
        {"far position", {0.0f, 0.0f, 1e8f}, {}},
        {"far tangent", {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1e8f}},
        {"huge position", {0.0f, 0.0f, 1e30f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        RopePathBlueprint bp = BoardPath();
        RopeControlPoint far = bp.controlPoints()[2];
        far.position = c.position;
        far.outTangent = c.outTangent;
        RopePathBlueprint path;
        path.thickness = bp.thickness;
        path.resolution = bp.resolution;
        for (std::size_t n = 0; n < bp.controlPoints().size(); ++n)
            path.AddControlPoint(n == 2 ? far : bp.controlPoints()[n]);
        EXPECT_FALSE(path.Generate());
        EXPECT_EQ(path.particleCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // Just inside the bound: a straight path of about kMaxParticles particles.
    RopePathBlueprint straight;
    straight.thickness = 0.1f;
    straight.resolution = 1.0f;
    RopeControlPoint a, b;
    // At a spacing of 0.2 this length makes kMaxParticles - 10 elements and one more particle than
    // that, which leaves a margin of nine for rounding.
    b.position = {0.2f * (RopePathBlueprint::kMaxParticles - 10), 0.0f, 0.0f};
    straight.AddControlPoint(a);
    straight.AddControlPoint(b);
    EXPECT_TRUE(straight.Generate());
    EXPECT_LE(straight.particleCount(), RopePathBlueprint::kMaxParticles);
}

} // namespace
