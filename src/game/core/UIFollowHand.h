#pragma once
// Puts one UI box where another is each time it is enabled: the tutorial
// hand takes the placement of the control it points at.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class UIFollowHand : public engine::Component {
    COMPONENT(, UIFollowHand)
public:
    engine::Ref<engine::RectTransform> rectSet;       // copied from
    engine::Ref<engine::RectTransform> rectTransform; // changed

protected:
    void OnEnable() override;
};
