#pragma once
// One single-ring hole layout: its map id, ring radius (board units) and
// hole count.

namespace Vornic {

struct MapCriPoperties {
    int id = 0;
    float radius = 0.0f;
    int numberHolder = 0;
};

} // namespace Vornic
