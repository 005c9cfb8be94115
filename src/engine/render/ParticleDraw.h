#pragma once
// Adds a particle effect's live particles to the draw list, in the blend the
// effect asks for: a point as a disc as wide as the particle, a quad as a
// square of that side turned by the particle's rotation. `place` gives a
// particle's position (as the effect keeps it) on the surface and the
// pixels one unit of size spans there; false leaves the particle out.
//
// Nothing is allocated: the shapes go straight into the list's buffers.

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawList.h"

namespace engine {

// Particles narrower than this many pixels are left out (they would cover
// no pixel centre, or a lone one).
inline constexpr float kMinParticlePixels = 0.5f;

template <typename Place>
void AddParticles(const ParticleSystem& system, float alpha, Place&& place, DrawList& out) {
    constexpr float kDegToRad = 0.0174532925f;
    const int count = system.particleCount();
    if (count == 0 || alpha <= 0.0f) return;
    out.SetBlend(system.blend == ParticleBlend::Additive ? DrawBlend::Additive : DrawBlend::Alpha);
    for (int i = 0; i < count; ++i) {
        const ParticleSystem::Shown p = system.ParticleAt(i);
        glm::vec2 centre(0.0f);
        float pixelsPerUnit = 0.0f;
        if (!place(p.position, centre, pixelsPerUnit)) continue;
        const float half = p.size * pixelsPerUnit * 0.5f;
        if (!(half * 2.0f >= kMinParticlePixels)) continue;
        const glm::vec4 color(glm::vec3(p.color), p.color.a * alpha);
        if (system.renderMode == ParticleRenderMode::Point) {
            out.AddDisc(centre, half, color);
            continue;
        }
        // The surface's y runs down: a turn anticlockwise in the object is
        // clockwise here.
        const float angle = -p.rotation * kDegToRad;
        const glm::vec2 u = glm::vec2(std::cos(angle), std::sin(angle)) * half;
        const glm::vec2 v(-u.y, u.x);
        const glm::vec2 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
        out.AddConvexPolygon(corners, 4, color);
    }
    out.SetBlend(DrawBlend::Alpha);
}

} // namespace engine
