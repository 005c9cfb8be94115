#pragma once
// A marker on a level's scene object; it carries nothing and does nothing.

#include "engine/core/Component.h"

namespace Vornic {

class GeneralLevel : public engine::Component {
    COMPONENT(Vornic, GeneralLevel)
};

} // namespace Vornic
