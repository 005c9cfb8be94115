#pragma once
// Grows a UI element on screens taller than 16:9 and shrinks it on wider
// ones: at creation its size is multiplied by 1 + (height / width - 16/9).

#include "engine/core/Component.h"

class ScalerUI : public engine::Component {
    COMPONENT(, ScalerUI)
protected:
    void Awake() override;
};
