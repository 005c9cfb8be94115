#pragma once
// The description of a map-stage board: the coloured sprite pieces drawn on
// the board plane with their hole masks, the hole positions and the board's
// size for the camera.
//
// Each description is a JSON text resource "DataMap/DataMap/Data/ID_Map_{0}"
// (with the map id), keys as the field names:
//
//   {
//     "ID": 31,
//     "listSprite": [
//       { "ID": 2, "IDConcept": "Forest", "color": "FF0000",
//         "position": {"x": "0", "y": "0", "z": "1.5"},
//         "rotation": {"x": "90", "y": "0", "z": "0"},
//         "scale":    {"x": "1", "y": "1", "z": "1"},
//         "listHolderMaskAdd": [ {"x": "0.5", "y": "0", "z": "0"} ],
//         "listHolderRemove": [] }
//     ],
//     "listHolder": [ {"x": "-1", "y": "0", "z": "0"}, {"x": "1", "y": "0", "z": "0"} ],
//     "scaleMap": {"x": "1", "y": "1", "z": "1"},
//     "widthScreen": 5,
//     "heightScreen": 6
//   }
//
// Point values are texts with a point as decimal separator (plain numbers
// are read as well). A missing key keeps its default (no pieces, no holes,
// scale 1, size 0). A point of a piece (its position, rotation, scale or a
// mask) that does not read keeps its default, with one log line for the
// piece; any other key of the wrong kind, or a hole or board point whose
// text is not a number, makes the whole description unreadable. Map ids 111
// and 112 are mini-game boards.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/building/DataSpriteMap.h"
#include "board/building/Vector3Map.h"

namespace Vornic {

struct MapStageSelection {
    static constexpr int kMiniGameMapFirst = 111;
    static constexpr int kMiniGameMapSecond = 112;

    int ID = 0;
    std::vector<DataSpriteMap> listSprite;
    // Hole positions relative to the board's hole parent.
    std::vector<Vector3Map> listHolder;
    Vector3Map scaleMap{1.0f, 1.0f, 1.0f};
    int widthScreen = 0;
    int heightScreen = 0;

    bool IsMiniGame() const { return ID == kMiniGameMapFirst || ID == kMiniGameMapSecond; }

    // The description in the JSON value; none, with the reason in error,
    // when it does not read as one.
    static std::optional<MapStageSelection> FromJson(const nlohmann::json& value, std::string& error);
};

} // namespace Vornic
