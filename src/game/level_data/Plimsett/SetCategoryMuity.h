#pragma once
// Marks the scene object of the early map picker; it has no behaviour.

#include "engine/core/Component.h"

namespace Plimsett {

class SetCategoryMuity : public engine::Component {
    COMPONENT(Plimsett, SetCategoryMuity)
};

} // namespace Plimsett
