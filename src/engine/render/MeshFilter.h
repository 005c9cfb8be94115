#pragma once
// Holds the mesh a scene object shows.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    COMPONENT(engine, MeshFilter)
public:
    // The mesh, shared with whoever else holds it; null when none is set.
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace engine
