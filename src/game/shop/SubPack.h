#pragma once
// The popup of the subscription pack, with its privacy-policy and
// terms-of-use buttons.

#include "shop/BasePack.h"

class SubPack : public BasePack {
    COMPONENT(, SubPack)
public:
    engine::Ref<engine::Button> btnPolicy;
    engine::Ref<engine::Button> btnTermOfUs;
    engine::Ref<engine::GameObject> desPolicy;

    void Setup() override;

private:
    bool isSetupLinks_ = false;
};
