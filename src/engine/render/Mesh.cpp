#include "engine/render/Mesh.h"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/common.hpp>

namespace engine {

namespace {
// Below this length (in squared units) a summed normal is treated as zero
// rather than normalised into noise.
constexpr float kMinNormalLengthSq = 1e-24f;
} // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0) continue;
        const auto a = static_cast<std::size_t>(ia), b = static_cast<std::size_t>(ib), c = static_cast<std::size_t>(ic);
        if (a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the face area: larger faces weigh more.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) {
        const float lengthSq = glm::dot(n, n);
        n = lengthSq > kMinNormalLengthSq ? n / glm::sqrt(lengthSq) : glm::vec3(0.0f);
    }
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    boundsMin = boundsMax = vertices.front();
    for (const glm::vec3& v : vertices) {
        boundsMin = glm::min(boundsMin, v);
        boundsMax = glm::max(boundsMax, v);
    }
}

} // namespace engine
