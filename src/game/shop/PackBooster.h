#pragma once
// The booster offer popup: the base pack view and the booster it sells.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"

class PackBooster : public BasePack {
    COMPONENT(, PackBooster)
public:
    engine::Ref<engine::Image> imgBooster;
    engine::Ref<engine::Text> txtValueBooster;

    void ReInitialize() override;
};
