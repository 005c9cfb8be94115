#pragma once
// Every frame, shows on the target the part of the source mesh near a point:
// the triangles with at least one corner within `radius` of the point.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ExtractMeshNearPosition : public engine::Component {
    COMPONENT(, ExtractMeshNearPosition)
public:
    engine::Ref<engine::MeshFilter> sourceMeshFilter;
    engine::Ref<engine::MeshFilter> targetMeshFilter;
    engine::Ref<engine::Transform> targetPosition;
    float radius = 1.0f;

    // The cut of `source` near `point` (vertices compared in the mesh's own
    // coordinates). Triangles with an index outside the vertex list are left
    // out and counted in `badTriangles`.
    static std::shared_ptr<engine::Mesh> Extract(const engine::Mesh& source, const glm::vec3& point, float radius,
                                                 int& badTriangles);

protected:
    void Update() override;

private:
    bool warnedBadMesh_ = false; // the bad-index warning is logged once
};
