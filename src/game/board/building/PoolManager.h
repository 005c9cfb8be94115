#pragma once
// The scene's pools of board objects: the hole pool.

#include "board/building/PoolPinPoint.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace Vornic {

class PoolManager : public master::Singleton<PoolManager> {
    COMPONENT(Vornic, PoolManager)
public:
    // Set in the scene.
    engine::Ref<PoolPinPoint> poolPinPoint;
};

} // namespace Vornic
