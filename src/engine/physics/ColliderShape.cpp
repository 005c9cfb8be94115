/*
 * Answers distance, sweep, overlap and bounds questions about one shape, keeping no state between
 * calls. The factories bring axes and rotations to unit length, and the tests rely on that without
 * checking again. SignedDistance is the base: sweeps use it to reject a start inside the shape and
 * to get the hit normal, and sphere overlaps compare it with a radius. A ray is a sweep of radius
 * 0. Sphere and capsule sweeps grow the shape by the swept radius and cast a ray at it, while a
 * box is approached step by step.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

namespace {

// A sweep is taken as touching once the swept sphere is this close to the
// surface (world units): well below any collider size on the board.
constexpr float kSphereCastTolerance = 1e-4f;
// Sphere tracing steps before a grazing sweep past a box counts as a miss.
constexpr int kSphereCastMaxSteps = 128;
// Closest-point passes between a capsule's segment and a box; alternating
// projections between two convex sets settle well within this many.
constexpr int kSegmentBoxPasses = 16;
// Below this squared length a direction is taken as zero (units squared).
constexpr float kTinySquared = 1e-12f;

// Projects p onto the line as a fraction t of ab and holds t to 0..1, so a point past either end
// gives that end.
glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A capsule without a straight part has both ends in one place; returning here avoids a
    // division by zero.
    if (len2 < kTinySquared) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Works in the box's own frame, where d tells how far p lies past the faces on each axis. With
// half (1, 1, 1) and local (4, 5, 0), d is (3, 4, -1), so the distance is 5 and the local normal
// (0.6, 0.8, 0).
float BoxDistance(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half, const glm::vec3& p,
                  glm::vec3* normal) {
    glm::vec3 local = glm::inverse(rotation) * (p - center);
    glm::vec3 d = glm::abs(local) - half;
    glm::vec3 outside = glm::max(d, glm::vec3(0.0f));
    float outsideLength = glm::length(outside);
    if (outsideLength > 0.0f) {
        if (normal) {
            glm::vec3 signedOut(std::copysign(outside.x, local.x), std::copysign(outside.y, local.y),
                                std::copysign(outside.z, local.z));
            *normal = rotation * (signedOut / outsideLength);
        }
        return outsideLength;
    }
    // Inside: the nearest face decides.
    int face = 0;
    // No entry of d is positive here, so the largest one belongs to the nearest face: local (0.9,
    // 0, 0) in half (1, 1, 1) gives d (-0.1, -1, -1), face 0 and distance -0.1. Ties keep the
    // lower axis.
    if (d.y > d[face]) face = 1;
    if (d.z > d[face]) face = 2;
    if (normal) {
        glm::vec3 n(0.0f);
        n[face] = local[face] >= 0.0f ? 1.0f : -1.0f;
        *normal = rotation * n;
    }
    return d[face];
}

// A point inside the box comes back as itself. The half extents must not be negative, since the
// clamp needs its low end below its high end.
glm::vec3 ClosestOnBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half, const glm::vec3& p) {
    glm::vec3 local = glm::inverse(rotation) * (p - center);
    return center + rotation * glm::clamp(local, -half, half);
}

// Takes the smaller root of t² + 2bt + cc = 0, which holds only for a unit d. From 5 units away,
// straight at a sphere of radius 1: b = -5, cc = 24, h = 1, so t = 4.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float cc = glm::dot(oc, oc) - r * r;
    if (cc < 0.0f) return false;  // starts inside
    float h = b * b - cc;
    if (h < 0.0f) return false;
    t = -b - std::sqrt(h);
    // A negative root means the sphere lies behind the origin.
    return t >= 0.0f;
}

// Tests the side of the cylinder between pa and pb, then the sphere at each end, and keeps the
// nearest entry. The terms stay multiplied by baba, so the axis needs no normalising.
bool RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& pa, const glm::vec3& pb, float r, float& t) {
    bool hit = false;
    float best = 0.0f;
    glm::vec3 ba = pb - pa;
    glm::vec3 oa = o - pa;
    float baba = glm::dot(ba, ba);
    float bard = glm::dot(ba, d);
    float baoa = glm::dot(ba, oa);
    // Falls to zero when the ray runs along the axis; the side is then skipped and only the caps
    // can be hit.
    float a = baba - bard * bard;
    if (baba > kTinySquared && a > kTinySquared) {
        float b = baba * glm::dot(d, oa) - baoa * bard;
        float c = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        if (h >= 0.0f) {
            float tb = (-b - std::sqrt(h)) / a;
            float y = baoa + tb * bard;
            // y is the position along the axis times its length, so 0 to baba spans the straight
            // part. A hit beyond it is on the endless cylinder, not on the capsule.
            if (tb >= 0.0f && y > 0.0f && y < baba) {
                best = tb;
                hit = true;
            }
        }
    }
    for (const glm::vec3& cap : {pa, pb}) {
        float tc = 0.0f;
        if (RaySphere(o, d, cap, r, tc) && (!hit || tc < best)) {
            best = tc;
            hit = true;
        }
    }
    t = best;
    return hit;
}

// Cuts the ray against the three pairs of faces in the box's frame and keeps the stretch that lies
// between all of them. With half 1, from x = -3 along +x, that axis gives 2 to 4, so the entry is
// at 2.
bool RayBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& center, const glm::quat& rotation,
            const glm::vec3& half, float& t) {
    glm::quat inv = glm::inverse(rotation);
    glm::vec3 lo = inv * (o - center);
    glm::vec3 ld = inv * d;
    // Starting at 0 rather than minus infinity leaves out everything behind the origin.
    float tmin = 0.0f;
    float tmax = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them; this also keeps the divisions below away from zero.
        if (std::fabs(ld[i]) < 1e-8f) {
            if (lo[i] < -half[i] || lo[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - lo[i]) / ld[i];
        float t2 = (half[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    t = tmin;
    return true;
}

// Projection radius of a box onto a unit axis.
float BoxProjection(const glm::mat3& axes, const glm::vec3& half, const glm::vec3& n) {
    return half.x * std::fabs(glm::dot(axes[0], n)) + half.y * std::fabs(glm::dot(axes[1], n)) +
           half.z * std::fabs(glm::dot(axes[2], n));
}

// Separating axis test: two boxes are apart exactly when a gap shows along one of their six face
// normals or the nine cross products of their edges. Boxes that just touch count as overlapping,
// because the comparison is strict.
bool BoxesOverlap(const glm::vec3& ca, const glm::quat& ra, const glm::vec3& ha, const glm::vec3& cb,
                  const glm::quat& rb, const glm::vec3& hb) {
    glm::mat3 A = glm::mat3_cast(ra);
    glm::mat3 B = glm::mat3_cast(rb);
    glm::vec3 delta = cb - ca;
    auto separated = [&](glm::vec3 n) {
        float len2 = glm::dot(n, n);
        if (len2 < 1e-10f) return false;  // parallel edges give no axis
        n /= std::sqrt(len2);
        return std::fabs(glm::dot(delta, n)) > BoxProjection(A, ha, n) + BoxProjection(B, hb, n);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(A[i]) || separated(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(A[i], B[j]))) return false;
    return true;
}

} // namespace

ColliderShape ColliderShape::Sphere(const glm::vec3& center, float radius) {
    ColliderShape s;
    s.type = ColliderType::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    ColliderShape s;
    s.type = ColliderType::Box;
    s.center = center;
    // The tests turn vectors with this rotation, and a quaternion that is not of unit length would
    // distort them.
    s.rotation = glm::normalize(rotation);
    s.halfExtents = halfExtents;
    return s;
}

ColliderShape ColliderShape::Capsule(const glm::vec3& center, const glm::vec3& axis, float halfHeight, float radius) {
    ColliderShape s;
    s.type = ColliderType::Capsule;
    s.center = center;
    // A zero axis cannot be normalised, so it becomes straight up.
    s.axis = glm::dot(axis, axis) > kTinySquared ? glm::normalize(axis) : glm::vec3(0.0f, 1.0f, 0.0f);
    s.halfHeight = std::max(halfHeight, 0.0f);
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Plane(const glm::vec3& point, const glm::vec3& normal) {
    ColliderShape s;
    s.type = ColliderType::Plane;
    s.center = point;
    s.axis = glm::dot(normal, normal) > kTinySquared ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
    return s;
}

// Sizes are copied unchanged, so the matrix must hold no scale. Normalising again keeps rounding
// from building up in the rotation and axis.
ColliderShape ColliderShape::Transformed(const glm::mat4& rigid) const {
    ColliderShape s = *this;
    glm::mat3 r(rigid);
    s.center = glm::vec3(rigid * glm::vec4(center, 1.0f));
    s.rotation = glm::normalize(glm::quat_cast(r) * rotation);
    s.axis = glm::normalize(r * axis);
    return s;
}

float ColliderShape::SignedDistance(const glm::vec3& p, glm::vec3* normal) const {
    switch (type) {
    case ColliderType::Sphere:
    case ColliderType::Capsule: {
        glm::vec3 core = center;
        if (type == ColliderType::Capsule)
            core = ClosestOnSegment(center - axis * halfHeight, center + axis * halfHeight, p);
        glm::vec3 d = p - core;
        float len = glm::length(d);
        // A point exactly on the centre or core segment has no outward direction; the axis stands
        // in and avoids dividing by zero.
        if (normal) *normal = len > 0.0f ? d / len : axis;
        return len - radius;
    }
    case ColliderType::Box:
        return BoxDistance(center, rotation, halfExtents, p, normal);
    case ColliderType::Plane:
        if (normal) *normal = axis;
        return glm::dot(p - center, axis);
    }
    return 0.0f;
}

bool ColliderShape::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                            glm::vec3& normal) const {
    return SphereCast(origin, 0.0f, direction, maxDistance, distance, normal);
}

bool ColliderShape::SphereCast(const glm::vec3& origin, float castRadius, const glm::vec3& direction,
                               float maxDistance, float& distance, glm::vec3& normal) const {
    // A gap of exactly 0 passes, so a sphere that only touches at its start can still hit.
    if (SignedDistance(origin) - castRadius < 0.0f) return false;
    float t = 0.0f;
    bool hit = false;
    switch (type) {
    case ColliderType::Sphere:
        hit = RaySphere(origin, direction, center, radius + castRadius, t);
        break;
    case ColliderType::Capsule:
        hit = RayCapsule(origin, direction, center - axis * halfHeight, center + axis * halfHeight,
                         radius + castRadius, t);
        break;
    case ColliderType::Plane: {
        // A sphere of radius 1 whose centre is 5 above the ground has height 4; moving straight
        // down, approach is -1 and t is 4. Moving level or away gives no hit.
        float height = glm::dot(origin - center, axis) - castRadius;
        float approach = glm::dot(direction, axis);
        if (approach < 0.0f) {
            t = -height / approach;
            hit = true;
        }
        break;
    }
    case ColliderType::Box:
        // A box grown by the radius has rounded edges and corners, which RayBox cannot represent,
        // so only a plain ray goes there.
        if (castRadius <= 0.0f) {
            hit = RayBox(origin, direction, center, rotation, halfExtents, t);
        } else {
            // Sphere tracing: the box's distance is exact, so each step is safe.
            for (int i = 0; i < kSphereCastMaxSteps && t <= maxDistance; ++i) {
                float gap = SignedDistance(origin + direction * t) - castRadius;
                if (gap < kSphereCastTolerance) {
                    hit = true;
                    break;
                }
                // Nothing of the box is nearer than the gap, so a step of that length along a unit
                // direction cannot jump through it.
                t += gap;
            }
        }
        break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    // Taken from the shape itself at the swept sphere's centre, so the normal points from the
    // surface to the sphere.
    SignedDistance(origin + direction * t, &normal);
    return true;
}

bool ColliderShape::OverlapsSphere(const glm::vec3& sphereCenter, float sphereRadius) const {
    return SignedDistance(sphereCenter) <= sphereRadius;
}

bool ColliderShape::OverlapsBox(const glm::vec3& boxCenter, const glm::vec3& boxHalf, const glm::quat& boxRotation) const {
    switch (type) {
    case ColliderType::Sphere:
        // The roles are swapped: the sphere's centre is measured against the queried box.
        return BoxDistance(boxCenter, boxRotation, boxHalf, center, nullptr) <= radius;
    case ColliderType::Box:
        return BoxesOverlap(center, rotation, halfExtents, boxCenter, boxRotation, boxHalf);
    case ColliderType::Capsule: {
        glm::vec3 a = center - axis * halfHeight;
        glm::vec3 b = center + axis * halfHeight;
        // Any point of the segment would do as a start. Each pass moves one point to the closest
        // place on the other shape, so their distance never grows.
        glm::vec3 onSegment = center;
        glm::vec3 onBox = ClosestOnBox(boxCenter, boxRotation, boxHalf, onSegment);
        for (int i = 0; i < kSegmentBoxPasses; ++i) {
            onSegment = ClosestOnSegment(a, b, onBox);
            onBox = ClosestOnBox(boxCenter, boxRotation, boxHalf, onSegment);
        }
        return glm::distance(onSegment, onBox) <= radius;
    }
    case ColliderType::Plane:
        // The box reaches the ground when its centre is no higher than its extent along the
        // normal: a level box of half height 1 does so at 0.8, and anywhere below.
        return glm::dot(boxCenter - center, axis) <= BoxProjection(glm::mat3_cast(boxRotation), boxHalf, axis);
    }
    return false;
}

// On false, min and max are left as they were.
bool ColliderShape::Bounds(glm::vec3& min, glm::vec3& max) const {
    glm::vec3 extent(0.0f);
    switch (type) {
    case ColliderType::Sphere:
        extent = glm::vec3(radius);
        break;
    case ColliderType::Capsule:
        // An upright capsule with halfHeight 0.5 and radius 0.5 gets the extent (0.5, 1, 0.5).
        extent = glm::abs(axis) * halfHeight + glm::vec3(radius);
        break;
    case ColliderType::Box: {
        glm::mat3 r = glm::mat3_cast(rotation);
        // r[column][row] is a box axis's share of world axis i. A cube of half 1 turned 45 degrees
        // about Y reaches about 1.414 along X and Z.
        for (int i = 0; i < 3; ++i)
            extent[i] = std::fabs(r[0][i]) * halfExtents.x + std::fabs(r[1][i]) * halfExtents.y +
                        std::fabs(r[2][i]) * halfExtents.z;
        break;
    }
    case ColliderType::Plane:
        return false;
    }
    min = center - extent;
    max = center + extent;
    return true;
}

} // namespace engine
