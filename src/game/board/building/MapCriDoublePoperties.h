#pragma once
// One two-ring hole layout: its map id, the outer ring (radius in board
// units, hole count) and the inner ring.

namespace Vornic {

struct MapCriDoublePoperties {
    int id = 0;
    float radius = 0.0f;
    int numberHolder = 0;
    float radius2 = 0.0f;
    int numberHolder2 = 0;
};

} // namespace Vornic
