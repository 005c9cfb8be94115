/*
 * Turns a path of control points into parallel particle arrays, groups and elements. Generate
 * clears earlier results, checks the settings and size, lays particles segment by segment through
 * AddParticle, then links neighbours. Editing the path clears the generated flag, so Generate must
 * run again before a rope actor accepts the blueprint.
 */
#include "engine/rope/RopePathBlueprint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Cubic Bezier point in Bernstein form. The weights sum to 1; at t = 0.5 they are 0.125, 0.375,
// 0.375 and 0.125.
glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

} // namespace

void RopePathBlueprint::ClearPath() {
    controlPoints_.clear();
    generated_ = false;
}

void RopePathBlueprint::AddControlPoint(const RopeControlPoint& point) {
    controlPoints_.push_back(point);
    generated_ = false;
}

// Counts capacity rather than size, because cleared vectors keep their storage.
std::size_t RopePathBlueprint::AllocatedBytes() const {
    std::size_t bytes = controlPoints_.capacity() * sizeof(RopeControlPoint) +
                        positions_.capacity() * sizeof(glm::vec3) + invMasses_.capacity() * sizeof(float) +
                        radii_.capacity() * sizeof(float) + filters_.capacity() * sizeof(std::uint32_t) +
                        colors_.capacity() * sizeof(glm::vec4) + groups_.capacity() * sizeof(ParticleGroup) +
                        elements_.capacity() * sizeof(RopeElement);
    for (const ParticleGroup& group : groups_) bytes += group.particleIndices.capacity() * sizeof(int);
    return bytes;
}

float RopePathBlueprint::interParticleDistance() const { return 2.0f * thickness / resolution; }

// Appends to all five arrays together, so one index names the same particle in each. A mass of
// zero or below is stored as inverse mass 0, which avoids the division.
void RopePathBlueprint::AddParticle(const glm::vec3& position, float mass, float thicknessScale,
                                    std::uint32_t filter, const glm::vec4& color) {
    positions_.push_back(position);
    invMasses_.push_back(mass > 0.0f ? 1.0f / mass : 0.0f);
    radii_.push_back(thickness * thicknessScale);
    filters_.push_back(filter);
    colors_.push_back(color);
}

bool RopePathBlueprint::Generate() {
    positions_.clear();
    invMasses_.clear();
    radii_.clear();
    filters_.clear();
    colors_.clear();
    groups_.clear();
    elements_.clear();
    restLength_ = 0.0f;
    generated_ = false;
    if (controlPoints_.size() < 2) {
        Log::Error("Rope blueprint: a path needs at least two control points");
        return false;
    }
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
    if (!(thickness > 0.0f) || !(resolution > 0.0f) || pooledParticles < 0) {
        Log::Error("Rope blueprint: thickness and resolution must be above 0 and pooled particles not negative");
        return false;
    }
    const float spacing = interParticleDistance();
    // A segment's curve is no longer than its control polygon, so the
    // polygon bounds the particles laid; it is not finite when a point is not.
    double reach = 0.0;
    for (std::size_t s = 0; s + 1 < controlPoints_.size(); ++s) {
        const RopeControlPoint& a = controlPoints_[s];
        const RopeControlPoint& b = controlPoints_[s + 1];
        reach += static_cast<double>(glm::length(a.outTangent)) +
                 glm::distance(a.position + a.outTangent, b.position + b.inTangent) + glm::length(b.inTangent);
    }
    // Each segment lays at most length / spacing + 1 particles, and the first point adds one more,
    // hence the control point count. Three points with a reach of 10 at spacing 0.5 give a bound
    // of 23.
    const double bound = reach / spacing + static_cast<double>(controlPoints_.size());
    // Written as a negation so that a NaN bound fails too. Passing it also keeps the link counts
    // below within int range.
    if (!(bound <= kMaxParticles)) {
        Log::Error("Rope blueprint: the path is not finite or would lay more than " + std::to_string(kMaxParticles) +
                   " particles");
        return false;
    }

    // Takes the last particle laid, so it must be called straight after the control point's own
    // AddParticle.
    auto addGroup = [this](const RopeControlPoint& cp) {
        groups_.push_back({cp.name, {particleCount() - 1}});
    };
    const RopeControlPoint& first = controlPoints_.front();
    AddParticle(first.position, first.mass, first.thickness, first.filter, first.color);
    addGroup(first);

    // Each pass lays the particles strictly between a and b, then b itself. The start was laid by
    // the previous pass or before the loop, so shared control points are not doubled.
    for (std::size_t s = 0; s + 1 < controlPoints_.size(); ++s) {
        const RopeControlPoint& a = controlPoints_[s];
        const RopeControlPoint& b = controlPoints_[s + 1];
        const glm::vec3 p0 = a.position, p1 = a.position + a.outTangent, p2 = b.position + b.inTangent,
                        p3 = b.position;
        // The segment as a fine polyline; particles go at even shares of its
        // length, on the polyline (exact spacing on straight segments).
        glm::vec3 samples[RopeTuning::kArcLengthSamples + 1];
        float lengths[RopeTuning::kArcLengthSamples + 1];
        samples[0] = p0;
        lengths[0] = 0.0f;
        for (int i = 1; i <= RopeTuning::kArcLengthSamples; ++i) {
            samples[i] = Bezier(p0, p1, p2, p3, float(i) / RopeTuning::kArcLengthSamples);
            lengths[i] = lengths[i - 1] + glm::distance(samples[i - 1], samples[i]);
        }
        const float length = lengths[RopeTuning::kArcLengthSamples];
        // Rounds to whole links, so the real spacing may differ a little: length 1.0 at spacing
        // 0.3 gives 3 links of about 0.333 and two inner particles. The minimum of 1 still links
        // control points that coincide.
        const int links = std::max(1, static_cast<int>(std::lround(length / spacing)));
        for (int j = 1; j < links; ++j) {
            const float target = length * float(j) / float(links);
            // Finds the first sample at or past the target. Starting at 1 keeps i - 1 valid, and
            // the loop's cap keeps i inside the arrays.
            int i = 1;
            while (i < RopeTuning::kArcLengthSamples && lengths[i] < target) ++i;
            const float span = lengths[i] - lengths[i - 1];
            // Fraction of the way through the sample interval: target 0.5 between lengths 0.4 and
            // 0.6 gives 0.5. A zero-length interval uses its start instead of dividing by zero.
            const float f = span > 0.0f ? (target - lengths[i - 1]) / span : 0.0f;
            const float share = float(j) / float(links);
            // Filters can't be blended, so one end is picked; the exact middle goes to a, as with
            // j = 2 of 4 links.
            const RopeControlPoint& nearer = share <= 0.5f ? a : b;
            AddParticle(samples[i - 1] + (samples[i] - samples[i - 1]) * f, a.mass + (b.mass - a.mass) * share,
                        a.thickness + (b.thickness - a.thickness) * share, nearer.filter,
                        a.color + (b.color - a.color) * share);
        }
        AddParticle(b.position, b.mass, b.thickness, b.filter, b.color);
        addGroup(b);
    }

    // Rest lengths are straight distances between laid particles, not arc lengths, so the elements
    // start unstretched and the total on a curve falls slightly short of the curve's length.
    for (int i = 0; i + 1 < particleCount(); ++i) {
        float rest = glm::distance(positions_[static_cast<std::size_t>(i)], positions_[static_cast<std::size_t>(i + 1)]);
        elements_.push_back({i, i + 1, rest});
        restLength_ += rest;
    }
    generated_ = true;
    return true;
}

} // namespace engine
