#pragma once
// A triangle mesh as a renderer draws it: vertex positions, one UV set,
// per-vertex normals, triangles as index triples and an axis-aligned box
// around the vertices. Meshes are shared between holders by pointer.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Mesh {
public:
    std::vector<glm::vec3> vertices;
    // UVs by vertex index; may be shorter than the vertex list, in which case
    // the vertices past its end have no UV.
    std::vector<glm::vec2> uv;
    std::vector<glm::vec3> normals;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    // Box around the vertices (both corners 0 for an empty mesh).
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // Per-vertex normals: the normalised sum of the faces' area-weighted
    // normals around each vertex; triangles with an index out of range are
    // skipped.
    void RecalculateNormals();
    void RecalculateBounds();
};

} // namespace engine
