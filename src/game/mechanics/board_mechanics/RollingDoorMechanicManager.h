#pragma once
// The rolling door of a classic level: the rows of smallest Z (door at the
// top) or the columns of smallest X (door at the left) are the door's
// stages, first stage first.

#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "mechanics/board_mechanics/ERollingDoor.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Map;

class RollingDoorMechanicManager : public engine::Component {
    COMPONENT(, RollingDoorMechanicManager)
public:
    // Holes whose Z differs by less than this lie in one row (board units).
    static constexpr float kRowTolerance = 0.01f;

    // The stages still to open, first stage first (one list for the game).
    static inline std::vector<std::vector<engine::Ref<Vornic::PinPoint>>> listRowsPinPoint;
    // The level's door (the map's scroll type as it is).
    ERollingDoor typeRolling = ERollingDoor::NONE;
    // The level has a door.
    bool isActiveEvent = false;
    // Stages opened in this level.
    int stageCurrent = 0;
    engine::Ref<Vornic::LevelController> levelController;

    // Prepares the level's door once the board is built: no door unless the
    // map has a scroll type and a stage count of at least 1.
    void SetupData(const DB_Map* dataMap, Vornic::LevelController* controller);

private:
    void SetListVisual(Vornic::LevelController* controller, int numberOpen);
};
