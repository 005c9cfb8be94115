#pragma once
// The recipe of one rope, built at run time: settings (thickness, resolution,
// pooled particles) and a path of control points in the rope's local space.
// Generate turns the path into particles at once: one particle at each
// control point, in order, with particles between them spaced evenly along
// the curve at the resolution, and one particle group per control point.
// Particles between two control points take the mass, thickness and colour
// blended between them, and the collision filter of the nearer one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/rope/ParticleGroup.h"
#include "engine/rope/RopeControlPoint.h"
#include "engine/rope/RopeElement.h"
#include "engine/rope/RopeTuning.h"

namespace engine {

class RopePathBlueprint {
public:
    // Particle radius (units) at control-point thickness 1.
    float thickness = RopeTuning::kDefaultThickness;
    // Particles per rope diameter of length: the spacing of neighbouring
    // particles is 2 × thickness / resolution.
    float resolution = RopeTuning::kDefaultResolution;
    // Spare particles a length cursor may add to the rope.
    int pooledParticles = RopeTuning::kDefaultPooledParticles;

    void ClearPath();
    void AddControlPoint(const RopeControlPoint& point);
    const std::vector<RopeControlPoint>& controlPoints() const { return controlPoints_; }

    // Most particles one blueprint lays: bounds the memory and time a path
    // with a far or non-finite control point can take. A board rope lays
    // some tens.
    static constexpr int kMaxParticles = 1 << 16;

    // Builds the particles from the path; false (and no particles) for a
    // path of fewer than two control points, bad settings, a control point
    // or tangent that is not finite, or a path that would lay more than
    // kMaxParticles particles.
    bool Generate();
    bool generated() const { return generated_; }

    float interParticleDistance() const;
    int particleCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<float>& invMasses() const { return invMasses_; }
    const std::vector<float>& radii() const { return radii_; }
    const std::vector<std::uint32_t>& filters() const { return filters_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<ParticleGroup>& groups() const { return groups_; }
    // Links between consecutive particles, in path order (blueprint indices).
    const std::vector<RopeElement>& elements() const { return elements_; }
    float restLength() const { return restLength_; }

    // Bytes held by the path and the generated particles.
    std::size_t AllocatedBytes() const;

private:
    void AddParticle(const glm::vec3& position, float mass, float thicknessScale, std::uint32_t filter,
                     const glm::vec4& color);

    std::vector<RopeControlPoint> controlPoints_;
    bool generated_ = false;
    std::vector<glm::vec3> positions_;
    std::vector<float> invMasses_;
    std::vector<float> radii_;
    std::vector<std::uint32_t> filters_;
    std::vector<glm::vec4> colors_;
    std::vector<ParticleGroup> groups_;
    std::vector<RopeElement> elements_;
    float restLength_ = 0.0f;
};

} // namespace engine
