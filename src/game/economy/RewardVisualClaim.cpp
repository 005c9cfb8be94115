#include "economy/RewardVisualClaim.h"

#include "economy/VisualClaimBase.h"
#include "engine/core/GameObject.h"

void RewardVisualClaim::Initialize(const ::DataResource& data) {
    if (visualDefault) visualDefault->gameObject()->SetActive(false);
    for (const auto& visual : listVisual) {
        if (visual) visual->gameObject()->SetActive(false);
    }
    dataResource = data;
    if (VisualClaimBase* visual = GetVisual(data.resType)) {
        visual->gameObject()->SetActive(true);
        visual->Init(data, nullptr, nullptr, 0);
    }
}

VisualClaimBase* RewardVisualClaim::GetVisual(zentrik::sdk::RES_type type) const {
    for (const auto& visual : listVisual) {
        if (visual && visual->CanVisual(type)) return visual.get();
    }
    return visualDefault.get();
}
