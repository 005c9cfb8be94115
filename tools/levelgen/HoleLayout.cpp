#include "tools/levelgen/HoleLayout.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "board/building/GenMapCircle.h"
#include "board/building/GenMapCircleDouble.h"
#include "board/building/GenMapSquare.h"
#include "board/building/GenMapStage.h"
#include "board/building/MapModel.h"

namespace {

constexpr float kFullTurnDegrees = 360.0f;

// One ring laid the way the board lays it: the angle summed hole by hole in
// single precision, hole 0 at +Z, clockwise seen from above.
void AppendRing(float radius, int count, std::vector<glm::vec2>& holes) {
    float angle = 0.0f;
    const float step = count > 0 ? kFullTurnDegrees / static_cast<float>(count) : 0.0f;
    for (int k = 0; k < count; ++k) {
        const float theta = glm::radians(angle);
        holes.emplace_back(radius * std::sin(theta), radius * std::cos(theta));
        angle += step;
    }
}

// A grid centred on the board, row by row from the lowest Z, each row from the lowest X.
void AppendGrid(int w, int h, std::vector<glm::vec2>& holes) {
    const int hw = w / 2;
    const int hh = h / 2;
    const float ox = w % 2 == 0 ? 0.5f : 0.0f;
    const float oz = h % 2 == 0 ? 0.5f : 0.0f;
    for (int r = 0; r < h; ++r)
        for (int j = 0; j < w; ++j)
            holes.emplace_back(static_cast<float>(j - hw) + ox, static_cast<float>(r - hh) + oz);
}

} // namespace

std::optional<HoleLayout> HoleLayout::Of(int mapId) {
    HoleLayout layout;
    layout.mapId = mapId;
    for (const auto& map : Vornic::GenMapSquare{}.maps) {
        if (map[0] == mapId) {
            AppendGrid(map[1], map[2], layout.holes);
            return layout;
        }
    }
    for (const auto& map : Vornic::GenMapCircle{}.listMaps) {
        if (map.id == mapId) {
            AppendRing(map.radius, map.numberHolder, layout.holes);
            layout.ropeRadius = map.radius * Vornic::GenMapCircle::kRopeRadiusPerRingRadius;
            return layout;
        }
    }
    for (const auto& map : Vornic::GenMapCircleDouble{}.listMap) {
        if (map.id == mapId) {
            AppendRing(map.radius, map.numberHolder, layout.holes);
            if (map.numberHolder2 > 0) AppendRing(map.radius2, map.numberHolder2, layout.holes);
            return layout;
        }
    }
    // A map-stage board: the holes of its description, at their positions
    // (the hole parent lies at the board's centre, unturned).
    if (const std::optional<Vornic::MapStageSelection> map = Vornic::GenMapStage::LoadDescription(mapId)) {
        for (const Vornic::Vector3Map& hole : map->listHolder) {
            const glm::vec3 at = hole.ToVector().value_or(glm::vec3(0.0f));
            layout.holes.emplace_back(at.x, at.z);
        }
        if (map->IsMiniGame()) layout.ropeRadius = Vornic::MapModel::kMiniRadius;
        return layout;
    }
    return std::nullopt;
}

std::vector<int> HoleLayout::AllMapIds() {
    std::vector<int> ids;
    for (const auto& map : Vornic::GenMapSquare{}.maps) ids.push_back(map[0]);
    for (const auto& map : Vornic::GenMapCircle{}.listMaps) ids.push_back(map.id);
    for (const auto& map : Vornic::GenMapCircleDouble{}.listMap) ids.push_back(map.id);
    return ids;
}

int HoleLayout::FindHole(float x, float z, float tolerance) const {
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (std::abs(holes[i].x - x) <= tolerance && std::abs(holes[i].y - z) <= tolerance) return static_cast<int>(i);
    return -1;
}
