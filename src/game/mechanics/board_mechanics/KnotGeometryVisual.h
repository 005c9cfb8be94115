#pragma once
// The look and the points of one knot shape: where rope ends attach, the
// points that must each lie over a hole, its colliders, its lock and unlock
// art and the renderers that take the rope's colour.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Vornic {
class ModelKnot;
}

class KnotGeometryVisual : public engine::Component {
    COMPONENT(, KnotGeometryVisual)
public:
    int ID = 0;
    // While a rope with a knot of this shape is on the board the flip board is off.
    bool IsDeActiveBoosterShuffe = false;
    engine::Ref<engine::Transform> visualModel;
    std::vector<engine::Ref<engine::Transform>> attRopes;
    std::vector<engine::Ref<engine::Transform>> attSeletions;
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::GameObject>> _objsLock;
    std::vector<engine::Ref<engine::GameObject>> _objUnlock;
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;
    engine::Ref<Vornic::ModelKnot> modelKnot;

    void ChangeLockVisual(bool isLock);
    // Tints the model and every renderer's materials; nothing without a model.
    void ChangeColor(const glm::vec4& color);
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }
};
