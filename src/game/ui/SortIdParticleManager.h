#pragma once
// Knows the scene's root canvases, so that nested canvases and UI particle
// effects can sort themselves above the root they are shown under.

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

class SortIdParticleManager : public Singleton<SortIdParticleManager> {
    COMPONENT(, SortIdParticleManager)
public:
    std::vector<engine::Ref<engine::Canvas>> roots;

    // The sorting order of the first root (in list order) that is `child`
    // or one of its parents; 0 when none is.
    int GetSortingOrder(const engine::Transform* child) const;
};
