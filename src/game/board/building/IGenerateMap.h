#pragma once
// A family of hole layouts. The board builder asks each layout in turn
// whether it serves the level's map id, and the first that does creates the
// holes under the board's hole holder, in its creation order: a hole's
// position in the returned list is the hole index the level file uses.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

namespace Vornic {

class PinPoint;

class IGenerateMap {
public:
    virtual ~IGenerateMap() = default;

    // Whether the layout serves the map id; it may remember the layout it
    // found for the following GenerateMap.
    virtual bool CanGenerate(int mapId) = 0;
    // Creates the level's holes from the hole pool under the holder and
    // reports the board's size in board units. The hole template is not
    // used by any layout.
    virtual std::vector<engine::Ref<PinPoint>> GenerateMap(const DB_Level& levelData, const engine::Prefab& pinPoint,
                                                           engine::Transform* holder, int& width, int& height) = 0;
    // Forgets the per-level state.
    virtual void Clear() = 0;
    // Releases what the layout created outside the hole list.
    virtual void Dispose() = 0;
};

} // namespace Vornic
