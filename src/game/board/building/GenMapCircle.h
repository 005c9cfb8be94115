#pragma once
// One ring of holes around the board's centre: hole 0 straight up the board
// (+Z), the others following clockwise seen from above.

#include <vector>

#include "board/building/IGenerateMap.h"
#include "board/building/MapCriPoperties.h"

namespace Vornic {

class GenMapCircle : public IGenerateMap {
public:
    // How far a rope end reaches on a single-ring board, per unit of ring radius.
    static constexpr float kRopeRadiusPerRingRadius = 2.2f;

    std::vector<MapCriPoperties> listMaps{{6, 2.0f, 10},  {7, 2.0f, 12},  {8, 2.0f, 14},  {9, 2.0f, 16},
                                          {10, 2.0f, 18}, {11, 2.5f, 16}, {12, 2.5f, 18}, {13, 2.5f, 20},
                                          {14, 3.0f, 18}, {15, 3.0f, 22}, {16, 3.0f, 26}};
    // The layout found by the last CanGenerate.
    MapCriPoperties data;

    bool CanGenerate(int mapId) override;
    std::vector<engine::Ref<PinPoint>> GenerateMap(const DB_Level& levelData, const engine::Prefab& pinPoint,
                                                   engine::Transform* holder, int& width, int& height) override;
    void Clear() override {}
    void Dispose() override {}
};

// Appends a ring of holes numbered 0 .. count - 1 at the radius (world
// positions) and answers the board's side for that ring.
int GenerateRing(float radius, int count, engine::Transform* holder, std::vector<engine::Ref<PinPoint>>& holes);

} // namespace Vornic
