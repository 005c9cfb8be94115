/*
 * Rebuilds pinPointsMoveList from a level's groups, turning each hole index into a ref taken from
 * the given hole list.
 */
#include "mechanics/board_mechanics/LimitMovePinManager.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

void LimitMovePinManager::SetListPinPointsMove(const DB_LimitMove& data,
                                               const std::vector<engine::Ref<Vornic::PinPoint>>& listPins) {
    // A copy: the caller's list may change while the groups are built.
    const std::vector<engine::Ref<Vornic::PinPoint>> pins = listPins;
    // Groups of an earlier call are dropped, so calling again replaces the regions.
    pinPointsMoveList.clear();
    for (int g = 0; g < data.listgroups_size(); ++g) {
        // Added before its indexes are checked, so a group left with no holes still keeps its
        // place and entry g matches group g of the data.
        std::vector<engine::Ref<Vornic::PinPoint>>& group = pinPointsMoveList.emplace_back();
        for (const int index : data.listgroups(g).listindexs()) {
            if (index < 0 || static_cast<std::size_t>(index) >= pins.size()) {
                engine::Log::Error(engine::Format(
                    "LimitMovePinManager: region {0} names hole {1} of {2}; left out", g, index, pins.size()));
                // With 5 holes, a group listing 0, 9, 2 ends up holding holes 0 and 2.
                continue;
            }
            group.push_back(pins[static_cast<std::size_t>(index)]);
        }
    }
}
