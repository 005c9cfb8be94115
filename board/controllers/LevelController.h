#pragma once
// The level controller of the classic mode.

#include "board/controllers/AbsLevelController.h"

namespace Vornic {

class LevelController : public AbsLevelController {
    COMPONENT(Vornic, LevelController)
};

} // namespace Vornic
