#pragma once
// Keeps UI particle effects above the root canvas they are shown under: each
// effect's sorting order becomes the root's order plus the order it was made
// with.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

class ControlSortIdParticle : public engine::Component {
    COMPONENT(, ControlSortIdParticle)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> fx;
    // Each effect renderer's order at creation, by the effect's place in fx.
    std::vector<int> defaultOrderInLayer;
    // The root order last applied.
    int idxRoot = 0;

protected:
    void Awake() override;
    void OnEnable() override;
};
