/*
 * Builds a board of two concentric rings by calling GenerateRing twice into the same list. As with
 * the single ring, GenerateMap uses the layout stored by the last successful CanGenerate.
 */
#include "board/building/GenMapCircleDouble.h"

#include "board/building/GenMapCircle.h"

namespace Vornic {

bool GenMapCircleDouble::CanGenerate(int mapId) {
    for (const MapCriDoublePoperties& map : listMap) {
        if (map.id == mapId) {
            data = map;
            return true;
        }
    }
    return false;
}

std::vector<engine::Ref<PinPoint>> GenMapCircleDouble::GenerateMap(const DB_Level&, const engine::Prefab&,
                                                                   engine::Transform* holder, int& width,
                                                                   int& height) {
    std::vector<engine::Ref<PinPoint>> holes;
    width = height = GenerateRing(data.radius, data.numberHolder, holder, holes);
    // The side returned for the inner ring is dropped, because the outer ring, larger in every
    // listed layout, already sets the board's size.
    if (data.numberHolder2 > 0) GenerateRing(data.radius2, data.numberHolder2, holder, holes);
    return holes;
}

} // namespace Vornic
