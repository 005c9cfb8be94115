#include "mechanics/board_mechanics/GrassPinManager.h"

#include "board/building/PinPoint.h"

void GrassPinManager::ClearAllGrass() {
    for (const engine::Ref<Vornic::PinPoint>& ref : pins) {
        Vornic::PinPoint* hole = ref.get();
        if (hole && hole->isGrass && hole->grass) hole->DespawnGrass();
    }
}
