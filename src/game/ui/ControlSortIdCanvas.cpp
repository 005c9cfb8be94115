/*
 * Records the canvas's own sorting order on Awake, then on each enabling adds it to the root's
 * order: own order 5 under a root of 100 gives 105.
 */
#include "ui/ControlSortIdCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/SortIdParticleManager.h"

void ControlSortIdCanvas::Awake() {
    idxRoot = 0;
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Warning("ControlSortIdCanvas: no canvas on " + name());
        return;
    }
    defaultOrderInLayer = canvas->sortingOrder();
}

void ControlSortIdCanvas::OnEnable() {
    if (!canvas) return;
    const int root = SortIdParticleManager::Instance()->GetSortingOrder(canvas->transform());
    // A root order of 0 needs no write at first, as the canvas still has its own order.
    if (root == idxRoot) return;
    idxRoot = root;
    canvas->set_sortingOrder(root + defaultOrderInLayer);
}
