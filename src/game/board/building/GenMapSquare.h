#pragma once
// Square grids of holes 1.0 apart, centred on the hole holder, created row by
// row from the lowest Z up and each row from the lowest X. Shifted rows and
// the rolling door's extra rows or columns follow the level's map options.

#include <array>

#include "board/building/IGenerateMap.h"

namespace Vornic {

class GenMapSquare : public IGenerateMap {
public:
    // (map id, columns, rows) of every grid.
    std::array<std::array<int, 3>, 6> maps{{{1, 4, 6}, {2, 5, 7}, {3, 6, 8}, {4, 7, 9}, {5, 8, 10}, {30, 5, 8}}};

    bool CanGenerate(int mapId) override;
    std::vector<engine::Ref<PinPoint>> GenerateMap(const DB_Level& levelData, const engine::Prefab& pinPoint,
                                                   engine::Transform* holder, int& width, int& height) override;
    void Clear() override {}
    void Dispose() override {}

private:
    std::vector<engine::Ref<PinPoint>> GenRowHolderRollingDoor(int numberOpen, int w, int h,
                                                               engine::Transform* holder, int& index,
                                                               bool isAlternate);
    std::vector<engine::Ref<PinPoint>> GenColHolderRollingDoor(int numberOpen, int w, int h,
                                                               engine::Transform* holder, int& index,
                                                               bool isAlternate);
};

} // namespace Vornic
