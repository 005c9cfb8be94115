#pragma once
// A coloured hole model: it takes a colour id and colour, and plays its wave
// when a knot of a rope of that colour is placed on its hole.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/fx/ParticleSystem.h"

namespace Vornic {

class KnotBase;
class PinPoint;

class ModelPoint : public engine::Component {
    COMPONENT(Vornic, ModelPoint)
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::ParticleSystem> waveFX;
    // The effects that take the model's colour.
    std::vector<engine::Ref<engine::ParticleSystem>> childrenColor;
    // The colour id a matching rope carries.
    int id = 0;
    engine::Ref<PinPoint> pinPoint;

    // Listens to the knots placed on the hole.
    void Initialize(PinPoint* hole);
    // Stores the id and paints the mesh and the effects.
    void SetColor(int colorId, const glm::vec4& color);
    // A knot was placed on the hole: the wave plays when its first rope has
    // the model's colour id.
    void OnMatchColor(KnotBase* knot);
    // Stops listening to the hole.
    void Dispose();

private:
    engine::EventToken placed_ = engine::kNoEventToken;
};

} // namespace Vornic
