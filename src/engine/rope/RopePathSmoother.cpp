/*
 * Merges joined, collinear and similarly wide segments in one forward pass, compacting the vector
 * in place.
 */
#include "engine/rope/RopePathSmoother.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

void RopePathSmoother::Apply(std::vector<RopeWorldSegment>& segments) const {
    if (drawingState != kDropCollinear || segments.size() < 2) return;
    std::size_t kept = 0;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        RopeWorldSegment& last = segments[kept];
        const RopeWorldSegment& next = segments[i];
        const glm::vec3 along = last.b - last.a;
        const glm::vec3 onward = next.b - next.a;
        const float lengths = glm::length(along) * glm::length(onward);
        const bool joined = glm::length(next.a - last.b) <= kJointGap;
        // Scaling the cosine by both lengths avoids a division, and a zero-length segment never
        // counts as in line.
        const bool inLine = lengths > 0.0f && glm::dot(along, onward) >= kCollinearCos * lengths;
        const bool sameWidth = std::abs(next.radius - last.radius) <= kRadiusShare * last.radius;
        if (joined && inLine && sameWidth) {
            last.b = next.b;
        } else {
            // kept never passes i, so this write cannot overwrite a segment still to be read.
            segments[++kept] = next;
        }
    }
    segments.resize(kept + 1);
}

} // namespace engine
