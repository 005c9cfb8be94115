#pragma once
// The drawing of kinds counted in large amounts: no amount for a single one.

#include <vector>

#include "economy/VisualClaimBase.h"

class VisualClaimLargeAmount : public VisualClaimBase {
    COMPONENT(, VisualClaimLargeAmount)
public:
    std::vector<zentrik::sdk::RES_type> listRestype;

    void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
              int star) override;
    bool CanVisual(zentrik::sdk::RES_type type) override;
};
