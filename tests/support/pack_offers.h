#pragma once
// The offer popups the menu opens (at game start, on a new day, after a win)
// as a player meets them: the open ones, and closing each by its close
// button, the next queued one included.

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiTestDriver.h"
#include "shop/BasePack.h"

namespace pack_offers {

// The pack popups open now, in no particular order (the shop's cards, which
// have no close button, are not popups).
inline std::vector<BasePack*> Open() {
    std::vector<BasePack*> open;
    for (BasePack* pack : engine::FindObjectsOfType<BasePack>())
        if (pack && pack->btnClose && !pack->isDispose && pack->gameObject()->activeInHierarchy()) open.push_back(pack);
    return open;
}

// Taps the close button of every offer that opens, one after another; the
// number closed.
inline int CloseAll(engine::Engine& engine, float dt, int maxOffers = 8) {
    int closed = 0;
    for (int i = 0; i < maxOffers; ++i) {
        const std::vector<BasePack*> open = Open();
        if (open.empty() || !open.front()->btnClose) break;
        if (!engine::ui::Click(open.front()->btnClose->gameObject(), dt)) break;
        ++closed;
        engine.RunFrames(2, dt);
    }
    return closed;
}

} // namespace pack_offers
