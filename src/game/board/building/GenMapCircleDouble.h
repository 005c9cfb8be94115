#pragma once
// Two concentric rings of holes: the outer ring first, then the inner one,
// each numbered from 0 and laid as a single ring is.

#include <vector>

#include "board/building/IGenerateMap.h"
#include "board/building/MapCriDoublePoperties.h"

namespace Vornic {

class GenMapCircleDouble : public IGenerateMap {
public:
    std::vector<MapCriDoublePoperties> listMap{
        {17, 2.0f, 16, 1.0f, 8},  {18, 2.0f, 16, 1.0f, 6},  {19, 2.0f, 16, 1.0f, 4},  {20, 2.0f, 18, 1.0f, 9},
        {21, 2.0f, 18, 1.0f, 8},  {22, 3.0f, 16, 1.0f, 6},  {23, 3.0f, 18, 1.0f, 8},  {24, 3.0f, 20, 1.0f, 8},
        {25, 3.0f, 20, 1.5f, 8},  {26, 3.0f, 20, 1.5f, 10}, {27, 3.0f, 20, 1.5f, 12}};
    // The layout found by the last CanGenerate.
    MapCriDoublePoperties data;

    bool CanGenerate(int mapId) override;
    std::vector<engine::Ref<PinPoint>> GenerateMap(const DB_Level& levelData, const engine::Prefab& pinPoint,
                                                   engine::Transform* holder, int& width, int& height) override;
    void Clear() override {}
    void Dispose() override {}
};

} // namespace Vornic
