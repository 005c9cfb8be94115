#pragma once
// An outline around the graphic on its object: four shadow copies moved
// by (+-x, +-y) of effectDistance.

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
    COMPONENT(engine, Outline)
};

} // namespace engine
