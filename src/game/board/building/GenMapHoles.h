#pragma once
// Holes for the layouts: each is taken from the hole pool, placed under the
// hole holder and numbered.

#include "board/building/PinPoint.h"
#include "engine/core/Transform.h"

namespace Vornic {

// A hole from the scene's hole pool under the holder, prepared with the
// number; null, with one error line, when the scene has no hole pool.
PinPoint* TakeHole(engine::Transform* holder, int index);

} // namespace Vornic
