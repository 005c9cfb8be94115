#pragma once
// The booster card of the booster purchase popup: the base pack view and the
// booster it sells.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"

class PackMiniBooster : public BasePack {
    COMPONENT(, PackMiniBooster)
public:
    engine::Ref<engine::Image> imgBooster;
    engine::Ref<engine::Text> txtValueBooster;

    void ReInitialize() override;
    void Hide(bool hasShowOutAnim) override;
};
