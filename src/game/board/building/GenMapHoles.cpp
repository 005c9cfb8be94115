/*
 * Supplies the layouts with numbered holes from the scene's shared pool; callers must handle a
 * null result.
 */
#include "board/building/GenMapHoles.h"

#include "board/building/PoolManager.h"
#include "engine/core/Log.h"

namespace Vornic {

PinPoint* TakeHole(engine::Transform* holder, int index) {
    PoolManager* pools = PoolManager::Instance();
    PoolPinPoint* pool = pools ? pools->poolPinPoint.get() : nullptr;
    if (!pool) {
        engine::Log::Error("GenerateMap: the scene has no hole pool");
        return nullptr;
    }
    PinPoint* hole = pool->Pool().Get();
    if (!hole) return nullptr;
    // Parented before the caller positions it, so a local position is relative to the holder.
    hole->transform()->SetParent(holder, false);
    hole->Initialize(index);
    return hole;
}

} // namespace Vornic
