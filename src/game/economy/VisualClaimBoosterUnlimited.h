#pragma once
// The drawing of unlimited boosters: a duration, drawn as the unlimited
// hearts are.

#include <vector>

#include "economy/VisualClaimBase.h"

class VisualClaimBoosterUnlimited : public VisualClaimBase {
    COMPONENT(, VisualClaimBoosterUnlimited)
public:
    std::vector<zentrik::sdk::RES_type> listRestype;

    void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
              int star) override;
    bool CanVisual(zentrik::sdk::RES_type type) override;
};
