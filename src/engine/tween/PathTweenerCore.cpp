/*
 * Moves a vec3 along a path at even speed. Startup turns the waypoints into cubic segments of four
 * control points and measures them into a running table of lengths. ApplyFraction then asks
 * PointAtLength, which looks a distance up in that table, turns it into a segment and a curve
 * parameter, and evaluates the curve there.
 */
#include "engine/tween/PathTweenerCore.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::detail {

namespace {
// Samples per segment of the table that maps length to curve parameter; at
// 32 the speed along a UI-sized Bezier stays even to well under a percent.
constexpr int kSamplesPerSegment = 32;
} // namespace

bool PathTweenerCore::Startup() {
    if (!getter || !setter) return false;
    const glm::vec3 start = getter();
    controls_.clear();
    glm::vec3 from = start;
    if (pathType == PathType::CubicBezier) {
        // A trailing group of one or two points is ignored: 7 points give 2 segments. The end
        // point comes first in each group but is stored last.
        for (std::size_t i = 0; i + 2 < waypoints.size(); i += 3) {
            controls_.insert(controls_.end(), {from, waypoints[i + 1], waypoints[i + 2], waypoints[i]});
            from = waypoints[i];
        }
    } else {
        for (const glm::vec3& p : waypoints) {
            // As a cubic this line isn't even in u (u = 0.25 is only about 0.156 of the way),
            // which the length table corrects.
            controls_.insert(controls_.end(), {from, from, p, p});
            from = p;
        }
    }
    // Without a segment the path is a single point, so the target stays at its start.
    if (controls_.empty()) controls_.insert(controls_.end(), {start, start, start, start});

    const std::size_t segments = controls_.size() / 4;
    // Entry 0 is the start at length 0; with 2 segments there are 65 entries, and entry 40 is
    // segment 1 at u = 0.25.
    lengths_.assign(segments * kSamplesPerSegment + 1, 0.0f);
    float total = 0.0f;
    glm::vec3 prev = controls_[0];
    for (std::size_t s = 0; s < segments; ++s) {
        for (int j = 1; j <= kSamplesPerSegment; ++j) {
            const glm::vec3 p = PointOnSegment(s, static_cast<float>(j) / kSamplesPerSegment);
            total += glm::length(p - prev);
            prev = p;
            lengths_[s * kSamplesPerSegment + static_cast<std::size_t>(j)] = total;
        }
    }
    return true;
}

glm::vec3 PathTweenerCore::PointOnSegment(std::size_t segment, float u) const {
    const glm::vec3* c = &controls_[segment * 4];
    const float v = 1.0f - u;
    return v * v * v * c[0] + 3.0f * v * v * u * c[1] + 3.0f * v * u * u * c[2] + u * u * u * c[3];
}

glm::vec3 PathTweenerCore::PointAtLength(float fraction) const {
    if (controls_.empty()) return glm::vec3(0.0f);
    const std::size_t segments = controls_.size() / 4;
    if (fraction <= 0.0f) return controls_.front();
    if (fraction >= 1.0f) return controls_.back();
    const float total = Length();
    if (total <= 0.0f) return controls_.back();
    const float along = fraction * total;
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), along);
    std::size_t k = static_cast<std::size_t>(it - lengths_.begin());
    if (k == 0) k = 1;
    const float l0 = lengths_[k - 1];
    const float l1 = lengths_[k];
    const float w = l1 > l0 ? (along - l0) / (l1 - l0) : 0.0f;
    // k = 41 and w = 0.5 give sample 40.5, which is segment 1 at u = 0.265625.
    const float sample = static_cast<float>(k - 1) + w;
    std::size_t segment = static_cast<std::size_t>(sample / kSamplesPerSegment);
    // The last sample would fall into a segment past the end; here it becomes u = 1 of the last
    // one.
    if (segment >= segments) segment = segments - 1;
    const float u = sample / kSamplesPerSegment - static_cast<float>(segment);
    return PointOnSegment(segment, std::clamp(u, 0.0f, 1.0f));
}

void PathTweenerCore::ApplyFraction(float f, float) { setter(PointAtLength(f)); }

} // namespace engine::detail
