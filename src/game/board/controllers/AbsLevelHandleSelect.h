#pragma once
// The base of a controller's touch input, which picks and drags knots.

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"

namespace Vornic {

class AbsLevelHandleSelect : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, AbsLevelHandleSelect)
public:
    void Setup() override {}
    void Clear() override {}
    void Dispose() override {}

protected:
    AbsLevelHandleSelect() = default;
};

} // namespace Vornic
