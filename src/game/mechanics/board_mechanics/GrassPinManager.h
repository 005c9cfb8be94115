#pragma once
// The grass mechanic of the classic board: the board builder hands it the
// new level's grass seeds, and a revive after a loss by grass clears every
// grass of the board at once.

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {
class PinPoint;
}

class GrassPinManager : public Singleton<GrassPinManager> {
    COMPONENT(, GrassPinManager)
public:
    // An empty level record; only its GrassData is used: the seed holes of
    // the level being built (indices into the controller's hole list).
    DB_Level db_level;
    // The board's holes that grass may cover.
    std::vector<engine::Ref<Vornic::PinPoint>> pins;

    // Clears the grass of every hole of pins that has grass.
    void ClearAllGrass();
};
