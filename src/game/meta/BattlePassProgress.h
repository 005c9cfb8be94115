#pragma once
// A tier's progress in the pass screen's list: its number and its bar.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIImage.h"

class BattlePassProgress : public engine::Component {
    COMPONENT(, BattlePassProgress)
public:
    engine::Ref<engine::Text> txt;
    engine::Ref<UIImage> imgFill;
    engine::Ref<engine::GameObject> objStar;

    // Shows tier index + 1 and the bar's fill.
    void Init(std::int16_t index, float fill);
};
