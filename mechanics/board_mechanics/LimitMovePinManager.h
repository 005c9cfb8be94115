#pragma once
// The limit-move regions of a level: groups of holes that fence the knots
// starting in them. The board builder hands it the level's groups once the
// holes exist.

#include <vector>

#include "board/building/PinPoint.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "level_data/DB_Level.pb.h"

class LimitMovePinManager : public Singleton<LimitMovePinManager> {
    COMPONENT(, LimitMovePinManager)
public:
    // The level's groups in file order; each holds its holes in the order
    // the group lists them.
    std::vector<std::vector<engine::Ref<Vornic::PinPoint>>> pinPointsMoveList;

    // One group per entry of the level's regions, made of the listed holes
    // of the hole list. An index outside the hole list is logged and left out.
    void SetListPinPointsMove(const DB_LimitMove& data, const std::vector<engine::Ref<Vornic::PinPoint>>& listPins);
};
