#pragma once
// A claim item: shows one reward line through the drawing that handles its
// kind, chosen among its own drawings, else its default one.

#include <vector>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VisualClaimBase;

class RewardVisualClaim : public engine::Component {
    COMPONENT(, RewardVisualClaim)
public:
    // Draws a line no listed drawing accepts.
    engine::Ref<VisualClaimBase> visualDefault;
    // Tried in order.
    std::vector<engine::Ref<VisualClaimBase>> listVisual;
    ::DataResource dataResource;

    const ::DataResource& DataResource() const { return dataResource; }

    // Hides every drawing, keeps the line, then shows and draws it with the
    // drawing GetVisual chooses (no sprites given, star count 0).
    void Initialize(const ::DataResource& data);
    // The first listed drawing that handles the kind, else visualDefault.
    VisualClaimBase* GetVisual(zentrik::sdk::RES_type type) const;
};
