#pragma once
// The drawing of any kind: the amount after the prefix, or "New Skin" for a
// rope or pin skin.

#include <string>

#include "economy/VisualClaimBase.h"

class VisualClaimDefault : public VisualClaimBase {
    COMPONENT(, VisualClaimDefault)
public:
    static constexpr const char* kNewSkin = "New Skin";

    void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
              int star) override;

    // Whether the kind is a rope or a pin skin.
    static bool IsSkin(zentrik::sdk::RES_type type);
    // "New Skin" for a skin, else the prefix and the amount.
    static std::string AmountText(const std::string& prefix, const DataResource& data);
};
