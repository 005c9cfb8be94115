#pragma once
// One content of the gift popup: the popup shows the first content that
// takes the kind of presentation asked for.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "economy/ETypeReceiveGiftt.h"
#include "engine/core/Component.h"

class AbsVisualShowGift : public engine::Component {
    COMPONENT(, AbsVisualShowGift)
public:
    virtual bool CanVisual(ETypeReceiveGiftt kind) = 0;
    virtual void Show(std::function<void()> onClose, const std::vector<DataResource>& gifts) = 0;
    virtual void Hide() = 0;

protected:
    AbsVisualShowGift() = default;
};
