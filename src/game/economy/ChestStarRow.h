#pragma once
// One chest of the star shop: its prizes and its price in stars. Buying it
// grants the prizes, shows them, and once that closes opens the unopened
// card packs one after another.

#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ResUI;

class ChestStarRow : public engine::Component {
    COMPONENT(, ChestStarRow)
public:
    static constexpr const char* kToastNotEnough = "Not enough star";

    std::vector<DataResource> dataResourcesPrize;
    std::vector<engine::Ref<ResUI>> resUis;
    std::int32_t price = 0;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::RectTransform> holderRow1;
    engine::Ref<engine::RectTransform> holderRow2;

    void OnGetPrize();

protected:
    void Start() override;
};
