/*
 * Builds a smaller mesh from the triangles near a point and puts it on the target filter each
 * frame. Update checks the references and hands the shared source mesh to Extract, which reads it
 * without changing it and returns a new mesh with its own compact vertex list.
 */
#include "core/ExtractMeshNearPosition.h"

#include <cstddef>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

std::shared_ptr<engine::Mesh> ExtractMeshNearPosition::Extract(const engine::Mesh& source, const glm::vec3& point,
                                                               float radius, int& badTriangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    const std::size_t vertexCount = source.vertices.size();
    // New index of each source vertex once it is taken over, -1 before.
    std::vector<int> newIndex(vertexCount, -1);
    badTriangles = 0;

    // Three indices make one triangle; one or two left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < source.triangles.size(); i += 3) {
        const int corners[3] = {source.triangles[i], source.triangles[i + 1], source.triangles[i + 2]};
        bool valid = true;
        for (int c : corners)
            if (c < 0 || static_cast<std::size_t>(c) >= vertexCount) valid = false;
        // This check comes before the distance test because that test reads the vertices by these
        // indices.
        if (!valid) {
            ++badTriangles;
            continue;
        }
        bool near = false;
        for (int c : corners)
            if (glm::distance(source.vertices[static_cast<std::size_t>(c)], point) <= radius) near = true;
        if (!near) continue;

        for (int c : corners) {
            const std::size_t s = static_cast<std::size_t>(c);
            // A vertex shared by several triangles is copied once. Kept triangles 5,7,9 and 9,7,8
            // become 0,1,2 and 2,1,3, with four vertices.
            if (newIndex[s] < 0) {
                newIndex[s] = static_cast<int>(mesh->vertices.size());
                mesh->vertices.push_back(source.vertices[s]);
                if (s < source.uv.size()) mesh->uv.push_back(source.uv[s]);
            }
            mesh->triangles.push_back(newIndex[s]);
        }
    }
    // Normals are not copied from the source, so they are computed from the kept triangles.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void ExtractMeshNearPosition::Update() {
    engine::MeshFilter* source = sourceMeshFilter.get();
    engine::MeshFilter* target = targetMeshFilter.get();
    engine::Transform* point = targetPosition.get();
    // Until all three references are set, the target keeps the mesh it has.
    if (!source || !target || !point) return;
    if (!source->sharedMesh) return;

    int badTriangles = 0;
    // The previous frame's cut is released when the target lets go of it.
    target->sharedMesh = Extract(*source->sharedMesh, point->position(), radius, badTriangles);
    if (badTriangles > 0 && !warnedBadMesh_) {
        warnedBadMesh_ = true;
        engine::Log::Warning("ExtractMeshNearPosition on " + name() + ": the source mesh has " +
                             std::to_string(badTriangles) + " triangles with an index outside its vertices; skipped");
    }
}
